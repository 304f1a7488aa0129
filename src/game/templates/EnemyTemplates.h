#pragma once
// The templates of the data-driven enemies and their bullet: the soldiers
// "EnemyShooter1" and "EnemyShooter2", the spiders "EnemySpider" and
// "EnemySpiderCave" (all in "EnemyPool") and "Bullet enemy normal" (in
// "BulletEnemyPool"); with them the melee and flying kinds of their own files.

namespace engine {
class Runtime;
}

namespace game {

class TemplateCatalog;

void RegisterEnemyTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
