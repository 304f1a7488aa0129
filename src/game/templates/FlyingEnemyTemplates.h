#pragma once
// The templates of the flying enemies, all in "EnemyPool": the bat
// "FlyWorm", the homing worm "WormFlyFollow", the drone "DroneOne", the
// gunship "FlyShooterRocket", the bomb carrier "FlyBomber" and the plain
// "FlyWormEnemy"; with them the gunship's "BulletFlyShooter" (in
// "BulletEnemyPool"), the drone's pattern shot and the "DeadWorm" burst (in
// "EffectPool").

namespace engine {
class Runtime;
}

namespace game {

class TemplateCatalog;

void RegisterFlyingEnemyTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
