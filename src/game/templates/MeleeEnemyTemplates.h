#pragma once
// The templates of the melee enemies, all in "EnemyPool": the blade soldiers
// "BladeEnemy" and "BladeEnemyHard", the berserker "Berseker", the feral girl
// "FeralGirl" (with her wake-up volume) and the reaper "Death".

namespace engine {
class Runtime;
}

namespace game {

class TemplateCatalog;

void RegisterMeleeEnemyTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
