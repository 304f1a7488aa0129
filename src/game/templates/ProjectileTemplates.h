#pragma once
// The templates of the player's projectiles and combat effects: the shots of
// every gun, the missiles, the grenade, Meii's skill shot, burst and field,
// the hit spark and the explosions. All of them live in "ObjectPool".

namespace engine {
class Runtime;
}

namespace game {

class TemplateCatalog;

void RegisterProjectileTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
