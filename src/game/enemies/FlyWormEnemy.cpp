/*
 * Stays idle until `die` is set, then bursts, re-arms and goes back to the pool.
 */
#include "game/enemies/FlyWormEnemy.h"

#include "game/enemies/LevelPlayer.h"

namespace game {

void FlyWormEnemy::Start() {
  if (healthEnemyStart <= 0) SetWaveHealth(1);
}

void FlyWormEnemy::Update() {
  if (!die) return;
  SplashDeadWorm();
  LevelPlayer::FindNextTargetNow(scene());
  RearmFly();
  ReturnToPool();
}

}  // namespace game
