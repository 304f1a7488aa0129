#pragma once
// The shielded bombers ("Bomber", "BomberHard") in "EnemyPool" and their
// bomb ("BomBomber") in "BulletEnemyPool".

namespace engine {
class Runtime;
}

namespace game {

class TemplateCatalog;

void RegisterBomberTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
