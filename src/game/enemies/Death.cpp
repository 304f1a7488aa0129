/*
 * Drives a ground enemy through flags that Update reads each frame: it settles a landing, probes
 * for walls, steps the motor and lets Move choose the next speed or start a blow. `isJumping`,
 * `isAttacking`, `isFreezing` and `isDie` decide which of these steps act. Awake must save the
 * base health before Start loads the record and scales it. Die only begins the death; DestroyObj
 * ends it by undoing those changes and returning the object to its pool.
 */
#include "game/enemies/Death.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "game/base/EventDispatcher.h"
#include "game/data/SaveDataEnemy.h"
#include "game/enemies/BoxDameEnemyDeath.h"
#include "game/enemies/DamageAmount.h"
#include "game/enemies/DamageEnemy.h"
#include "game/enemies/DifficultyScale.h"
#include "game/enemies/EnemyPool.h"
#include "game/enemies/EnemyProbe.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/GroundMotion.h"
#include "game/enemies/LevelPlayer.h"
#include "game/enemies/SpineAnimEnemyDeath.h"
#include "game/level/StateControl.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"

namespace game {

Death::Death() {
  Receive("TakeDamage", [this](const engine::MessageArg& amount) { TakeDamage(WholeDamage(amount)); });
  Receive("TakeFreezing",
          [this](const engine::MessageArg& seconds) { TakeFreezing(engine::MessageArgAs<float>(seconds)); });
}

void Death::Awake() {
  if (!myBox) myBox = GetComponent<engine::BoxCollider>();
  controller_ = GetComponent<engine::CharacterMotor>();
  if (!spineAnim) spineAnim = object().GetComponentInChildren<SpineAnimEnemyDeath>(true);
  if (spineAnim) spineAnim->death = this;
  if (boxDame && !colliderBoxDamage) colliderBoxDamage = boxDame->GetComponent<engine::Collider>();
  if (positionObj) positionObj->SetName(object().name());
  // The unscaled template health, kept as the base in case LoadData finds no record for `enemyID`.
  baseHealth_ = health;
  // A ChangeData event kills the reaper; Die's own guard ignores it while the object is inactive
  // or already dying.
  EventDispatcher::Instance().RegisterListener(EventID::ChangeData, object(),
                                               [this](engine::Object*, const engine::MessageArg&) { Die(); });
}

void Death::Start() {
  startHealth = health;
  transformPlayer = Player();
  SetDirection();
  LoadData();
  ShowAttackBox(false);
}

engine::Object* Death::Player() {
  if (!transformPlayer) transformPlayer = LevelPlayer::Find(scene());
  return transformPlayer.get();
}

// ---- data and health ----

void Death::LoadData() {
  EnemyContainer& records = SaveDataEnemy::enemyContainer;
  // The records are loaded on first need. If none matches, the template's own health, speed and
  // damage stay in use.
  if (records.enemys.empty() && CacheGame::bound()) SaveDataEnemy::LoadDataEnemys(log());
  if (const EnemyData* record = FindEnemy(records, enemyID)) {
    nameEnemy = record->NameEnemy;
    baseHealth_ = record->HealthEnemy;
    runSpeed = record->SpeedEnemy;
    recordDamage_ = record->DamageEnemy;
  } else {
    recordDamage_ = damage;
  }
  // Must be raised before the next call, which otherwise only stores the percentage. A share
  // handed over before the data was loaded takes effect here.
  dataLoaded_ = true;
  SetHPFollowPercent(percentHP);
  damage = DifficultyScale::Damage(recordDamage_);
  // The two hurters get different values: this one the scaled damage, `damageEnemy` the raw one,
  // because DamageEnemy scales its base at each hit and would otherwise scale twice.
  if (boxDame) boxDame->damage = damage;
  if (damageEnemy) damageEnemy->damageStart = recordDamage_;
}

// Works from the unscaled `baseHealth_`, so repeated calls do not compound, and refills the
// health: a base of 100 at 0.5 passes 50 to the difficulty scaling.
void Death::SetHPFollowPercent(float percent) {
  percentHP = percent;
  if (dataLoaded_) health = startHealth = DifficultyScale::Health(baseHealth_ * percentHP);
}

// A negative amount counts as 0 and health stops at exactly 0, which is what makes the equality
// test below reliable. With 5 left, a hit of 8 leaves 0 and calls Die; later hits return at once.
void Death::TakeDamage(int amount) {
  if (health <= 0) return;
  health = std::max(0.0f, health - static_cast<float>(std::max(0, amount)));
  ShowHealth();
  if (spineAnim) spineAnim->HurtFlash();
  if (health == 0) Die();
}

void Death::ShowHealth() {
  if (healthBG) healthBG->SetActive(true);
  if (healBar) {
    engine::Transform& bar = healBar->transform();
    // The scale is the share left, so 30 of 120 gives 0.25; a start health of 0 gives 0 instead of
    // a division by zero.
    bar.SetLocalScale({startHealth > 0 ? health / startHealth : 0.0f, bar.localScale().y});
  }
}

// Update returns early while `isFreezing` is set, which holds the reaper still; TakeDamage does
// not test the flag, so a frozen reaper can still be hurt.
void Death::TakeFreezing(float) {
  if (spineAnim) spineAnim->ActiveFreezing();
  isFreezing = true;
  if (objFreezing) objFreezing->SetActive(true);
  StartRoutine("TimeFreezing", TimeFreezing());
}

engine::Routine Death::TimeFreezing() {
  co_await engine::WaitSeconds(kFreezeSeconds);
  if (objFreezing) objFreezing->SetActive(false);
  isFreezing = false;
  if (spineAnim) spineAnim->DisableFreezing();
}

// ---- each frame ----

void Death::Update() {
  if (isFreezing || isDie || GameContext::isPause || !controller_) return;
  const bool grounded = controller_->isGrounded();
  if (!grounded) {
    // Arms Land for the next grounded frame. The flag also starts out true, so the first grounded
    // frame counts as a landing.
    needUpdate = true;
    if (spineAnim) spineAnim->SetAnimation(velocity_.y > 0 ? spineAnim->jumpUpAnim : spineAnim->jumpDownAnim);
  } else if (needUpdate) {
    Land();
  }
  // The wall check precedes the step so that a jump's launch speed moves the body in this same
  // frame. Move follows it, so the speed it picks is used by the next frame's step.
  CheckWall();
  GroundMotion{groundDamping, inAirDamping, gravity}.Step(
      *controller_, velocity_, normalizedHorizontalSpeed * runSpeed, time().deltaTime());
  Move();
}

void Death::Land() {
  // Move and CheckWall's jump both wait for this flag to clear; left set, the reaper would neither
  // steer nor jump again.
  isJumping = false;
  velocity_.y = 0;
  normalizedHorizontalSpeed = 0;
  needUpdate = false;
}

void Death::CheckWall() {
  // The probe starts at the collider's offset in world space, or at the object's position when
  // there is no box.
  engine::Vec2 start = myBox ? transform().TransformPoint(myBox->offset()) : transform().position();
  std::string tag = EnemyProbe::Tag(EnemyProbe::Cast(object(), start, posCheckWall, layerWall));
  if (tag == "CanJump") {
    if (!isJumping && controller_->isGrounded()) {
      // A jump cancels a blow in progress, so its hurt box has to be hidden too.
      isAttacking = false;
      ShowAttackBox(false);
      Jump();
    }
  } else if (tag == "CanotJump") {
    // Holds the reaper at the wall until SetDirection sees the player on the other side and lets
    // it walk again.
    canMove = false;
  }
}

void Death::Jump() {
  // Launch speed for the wanted height: height 3 and gravity -25 give sqrt(150), about 12.2.
  // `gravity` must stay negative, or the root is undefined for a positive height.
  velocity_.y = std::sqrt(2.0f * jumpHeight * -gravity);
  normalizedHorizontalSpeed = faceIsLeft ? -1.0f : 1.0f;
  isJumping = true;
}

void Death::Move() {
  if (isJumping) return;
  if (!isAttacking) {
    normalizedHorizontalSpeed = canMove ? (faceIsLeft ? -1.0f : 1.0f) : 0.0f;
    SetDirection();
  }
  engine::Object* player = Player();
  if (!player) return;
  // Only the horizontal distance counts, so a player directly overhead is in reach.
  if (std::fabs(player->transform().position().x - transform().position().x) <= distanceAttack) {
    normalizedHorizontalSpeed = 0;
    if (!isAttacking) Attack();
  }
}

void Death::SetDirection() {
  if (spineAnim && !isAttacking) spineAnim->SetAnimation(spineAnim->runAnim);
  engine::Object* player = Player();
  if (!player) return;
  faceIsLeft = transform().position().x > player->transform().position().x;
  curDirection = faceIsLeft ? Direction::Left : Direction::Right;
  // `direction` starts as Infinity, which matches neither side, so the first call that finds a
  // player flips. Equal x counts as right.
  if (curDirection != direction) {
    canMove = true;
    Flip();
  }
}

void Death::Flip() {
  direction = faceIsLeft ? Direction::Left : Direction::Right;
  // The probe and the blow stay in front.
  for (engine::Object* ahead : {posCheckWall, boxDamage}) {
    if (!ahead) continue;
    engine::Vec2 p = ahead->transform().localPosition();
    // Only an object on the wrong side is mirrored, so repeated calls do no harm: facing left, x
    // 1.5 becomes -1.5 and then stays.
    if ((faceIsLeft && p.x > 0) || (!faceIsLeft && p.x < 0)) ahead->transform().SetLocalPosition({-p.x, p.y});
  }
  if (spineAnim) spineAnim->CheckFlip(faceIsLeft);
}

void Death::Attack() {
  isAttacking = true;
  bool heavy = runtime().random().Range(0, 4) == 0;
  lastSkill_ = heavy ? 1 : 2;
  // Set from the record for each blow, so doubling does not build up: a record of 10 gives 20 for
  // a heavy blow and 10 again for the next plain one.
  if (damageEnemy) damageEnemy->damageStart = heavy ? recordDamage_ * 2 : recordDamage_;
  if (spineAnim) spineAnim->SetAnimation(heavy ? spineAnim->attackAnim1 : spineAnim->attackAnim2, false);
}

void Death::ShowAttackBox(bool on) {
  if (boxDamage) boxDamage->SetActive(on);
  // Only showing the box makes the sound; the hiding calls from Start, CheckWall and Die stay
  // silent.
  if (on) EnemySounds::Play(&AudioClips::reaperScythe);
}

// ---- death and return ----

void Death::Die() {
  if (isDie || !object().activeInHierarchy()) return;
  if (positionObj) positionObj->SetActive(false);
  // The colliders go off at once, while the death animation still has to play; DestroyObj turns
  // them on again.
  if (myBox) myBox->SetEnabled(false);
  if (colliderBoxDamage) colliderBoxDamage->SetEnabled(false);
  ShowAttackBox(false);
  if (StateControl* state = StateControl::current) state->CheckEndWay();
  isDie = true;
  isAttacking = false;
  if (spineAnim) spineAnim->SetAnimation(spineAnim->dieAnim, false);
  EnemySounds::Play(&AudioClips::creatureDead);
}

// Takes effect only after Die has set `isDie`; a call on a living reaper does nothing.
void Death::DestroyObj() {
  if (!object().activeInHierarchy() || !isDie) return;
  if (positionObj) positionObj->SetActive(true);
  if (colliderBoxDamage) colliderBoxDamage->SetEnabled(true);
  if (myBox) myBox->SetEnabled(true);
  isDie = isAttacking = isJumping = false;
  canMove = true;
  health = startHealth;
  if (healBar) healBar->transform().SetLocalScale({1, healBar->transform().localScale().y});
  if (healthBG) healthBG->SetActive(false);
  velocity_ = {};
  // Forces a flip at the next SetDirection, whichever side the player is on.
  direction = Direction::Infinity;
  // A stopped routine never reaches its own clean-up, so the lines below end the freeze by hand.
  StopRoutine("TimeFreezing");
  isFreezing = false;
  if (objFreezing) objFreezing->SetActive(false);
  if (spineAnim) spineAnim->DisableFreezing();
  if (spineAnim) spineAnim->SetAnimation(spineAnim->idleAnim);
  EnemyPool::Return(object());
}

}  // namespace game
