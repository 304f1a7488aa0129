/*
 * Steers a flying enemy at a point beside the player each frame, and on death plays the effects,
 * re-arms it and returns it to its pool within one Update.
 */
#include "game/enemies/BatFollowEnemy.h"

#include "engine/core/Time.h"
#include "game/enemies/ActionAnimation.h"
#include "game/enemies/DamageEnemyBone.h"
#include "game/enemies/DifficultyScale.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/LevelPlayer.h"
#include "game/progress/GameContext.h"

namespace game {

void BatFollowEnemy::Start() {
  if (objDamage)
    if (auto* hurter = objDamage->GetComponent<DamageEnemyBone>()) hurter->damageStart = damage;
  if (checkSpeedStart) speed = DifficultyScale::Speed(speed);
  if (healthEnemyStart <= 0) SetWaveHealth(1);
  tranformPlayer = Player();
}

void BatFollowEnemy::Update() {
  if (GameContext::isPause) return;
  if (die) {
    if (checkdie) return;
    checkdie = true;
    SplashDeadWorm();
    EnemySounds::Play(&AudioClips::creatureDead);
    LevelPlayer::FindNextTargetNow(scene());
    RearmFly();
    // Cleared after re-arming, since a pooled object comes back with its old fields and the next
    // death must get past the check above.
    checkdie = false;
    ReturnToPool();
    return;
  }
  FacePlayer(0.5f);
  // One unit past the player: it flies through and turns back at it.
  engine::Vec2 target = PlayerAimPoint() + engine::Vec2{transform().localScale().x > 0 ? -1.0f : 1.0f, 0};
  // The vector points from the target to the worm, so a negative speed is what brings it closer.
  direction = transform().position() - target;
  Move();
  ShowBite();
}

void BatFollowEnemy::ShowBite() {
  if (!actions()) return;
  if ((PlayerAimPoint() - transform().position()).Length() < kBiteReach)
    actions()->LoopAttack();
  else if (actions()->Attacking())
    actions()->ClearAttack();
}

}  // namespace game
