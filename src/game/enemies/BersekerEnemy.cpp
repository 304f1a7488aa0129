/*
 * Runs a patrol, rage and charge sequence held in the flags stReturn, runAngry and checkIdle. The
 * first hit calls ChangeAgry, which stops the enemy, and the endAngry skeleton event then starts
 * the charge. The sequence depends on those events: without endAngry it stays standing, and
 * without enddie it isn't re-armed or pooled.
 */
#include "game/enemies/BersekerEnemy.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/art/Palette.h"
#include "game/enemies/EnemyProbe.h"
#include "game/enemies/EnemySounds.h"
#include "game/progress/GameContext.h"

namespace game {

BersekerEnemy::BersekerEnemy() {
  DeclareMethod("DelayAttack", [this] { DelayAttack(); });
}

void BersekerEnemy::Start() {
  EnemyGeneral::Start();
  // patrolSpeed_ is kept apart because speedStart is overwritten by the rage and by each wall met
  // while charging.
  speedStart = patrolSpeed_ = speed;
  if (targetEnemy) targetEnemy->SetActive(false);  // targetable once seen
  if (damageObj) damageObj->SetActive(false);
}

void BersekerEnemy::Update() {
  if (die || GameContext::isPause) return;
  UpdateCharacter();
  CheckWallBerseker();
  if (!stReturn)
    Move();
  else if (runAngry && !checkIdle)
    MoveAngry();
}

void BersekerEnemy::CheckWallBerseker() {
  engine::Vec2 start = box ? transform().TransformPoint(box->offset()) : transform().position();
  if (!EnemyProbe::Cast(object(), start, posCheckWall, layerWall)) return;
  if (!stReturn) {
    speed = -speed;
    Mirror();
  } else if (runAngry && !checkIdle) {
    // The probe can keep hitting the same wall during the pause; this flag stops it from storing a
    // speed of 0 and scheduling DelayAttack again.
    checkIdle = true;
    speedStart = speed;
    speed = 0;
    SetIdleSpine();
    Invoke("DelayAttack", delayTime);
  }
}

void BersekerEnemy::DelayAttack() {
  if (die) return;
  Mirror();
  checkIdle = false;
  // speedStart holds the signed speed it met the wall with, so a charge at 5 resumes at -5,
  // matching the mirrored body.
  speed = -speedStart;
}

void BersekerEnemy::MoveAngry() {
  if (skeAnimGeneral) skeAnimGeneral->SetAnimationName(runSpine);
  if (GameContext::playerDie) return;
  transform().Translate(direction * (speed * time().deltaTime()));
}

void BersekerEnemy::TakeDamage(int amount) {
  if (!die && !stfistDamage) {
    stfistDamage = true;
    if (damageObj) damageObj->SetActive(true);
    SetBaseTint(Palette::hurtFlash);
    ChangeAgry();
  } else if (!die) {
    HurtFlash();
  }
  SetHealthBar(amount);
}

void BersekerEnemy::ChangeAgry() {
  // Only the first call stores the speed; a repeated one would find it already 0 and leave nothing
  // to charge with.
  if (!patrolSpeedKept_) {
    speedStart = speed;
    patrolSpeedKept_ = true;
  }
  stReturn = true;
  if (skeAnimGeneral) skeAnimGeneral->SetAnimationName(agrySpine);
  speed = 0;
  EnemySounds::Play(&AudioClips::berserkerRage);
}

void BersekerEnemy::OnSpineEvent(const std::string& name) {
  // The runAngry test lets the event start the charge once per life. The sign of the patrol speed
  // carries over: -2 becomes -5 at the default factor of 2.5.
  if (name == endAngry && !die && stReturn && !runAngry) {
    speed = speedStart * xSpeed;
    if (skeAnimGeneral) skeAnimGeneral->SetAnimationName(runSpine);
    runAngry = true;
  } else if (name == startdieBerseker) {
    speed = 0;
    if (damageObj) damageObj->SetActive(false);
  } else if (name == enddie && die) {
    // A pooled berserker goes back to its pool, so that a spawner can use it
    // again; one placed by a map is hidden.
    Rearm();
    ReturnToPool();
  }
}

void BersekerEnemy::Rearm() {
  RearmGeneral();
  // A pause cut off by death leaves this call pending, and it would turn the enemy round in its
  // next life.
  CancelInvoke("DelayAttack");
  stReturn = stfistDamage = runAngry = checkIdle = patrolSpeedKept_ = false;
  speed = speedStart = patrolSpeed_;
  SetBaseTint({1, 1, 1, 1});
  if (damageObj) damageObj->SetActive(false);
  if (targetEnemy) targetEnemy->SetActive(false);
  SetIdleSpine();
}

void BersekerEnemy::OnBecameVisible() {
  if (targetEnemy && !die) targetEnemy->SetActive(true);
}

}  // namespace game
