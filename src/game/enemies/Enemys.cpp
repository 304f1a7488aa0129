/*
 * Runs the shared life of a ground enemy, from loading its record through damage, freezing,
 * movement and shooting to death and reuse. Start loads the values, and the kinds then drive
 * UpdateCharacter and Fire from their own update. Fire only picks the pose; bullets leave on the
 * "SpawBullet" message, and the last of a burst starts a timed rest. Die switches the enemy off
 * but leaves the corpse, until "TakeDie" leads to DeSpawEnemy, which destroys it or restores it
 * for another spawn. The flags isFire, isDie and isActive tie these stages together.
 */
#include "game/enemies/Enemys.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "game/base/EventDispatcher.h"
#include "game/base/GameUtil.h"
#include "game/data/SaveDataEnemy.h"
#include "game/enemies/BulletEnemyNormal.h"
#include "game/enemies/DamageAmount.h"
#include "game/enemies/DamageEnemy.h"
#include "game/enemies/DifficultyScale.h"
#include "game/enemies/EnemyProbe.h"
#include "game/enemies/EnemyRewards.h"
#include "game/enemies/GroundMotion.h"
#include "game/enemies/KillReport.h"
#include "game/enemies/LevelPlayer.h"
#include "game/enemies/PoseHold.h"
#include "game/enemies/SpineAnimationEnemy.h"
#include "game/level/StateControl.h"
#include "game/progress/CacheGame.h"

namespace game {

namespace {
constexpr const char* kEnemyPool = "EnemyPool";
constexpr const char* kCoinPool = "Coin";
constexpr const char* kEnemyBullet = "Bullet enemy normal";
}  // namespace

// The handlers call virtual methods when a message arrives, so a kind's overrides of TakeDamage,
// TargetNow or TakeDie are the ones that run.
Enemys::Enemys() {
  Receive("TakeDamage", [this](const engine::MessageArg& amount) { TakeDamage(WholeDamage(amount)); });
  Receive("TakeFreezing",
          [this](const engine::MessageArg& seconds) { TakeFreezing(engine::MessageArgAs<float>(seconds)); });
  Receive("TargetNow", [this](const engine::MessageArg&) { TargetNow(); });
  Receive("SpawBullet", [this](const engine::MessageArg&) { SpawBullet(); });
  Receive("TakeDie", [this](const engine::MessageArg&) { TakeDie(); });
}

void Enemys::Awake() {
  if (!myBox) myBox = GetComponent<engine::BoxCollider>();
  controller_ = GetComponent<engine::CharacterMotor>();
  if (!spineAnimationEnemy) spineAnimationEnemy = object().GetComponentInChildren<SpineAnimationEnemy>(true);
  if (!damageEnemy) damageEnemy = object().GetComponentInChildren<DamageEnemy>(true);
  if (positionObj) positionObj->SetName(object().name());
  // Keeps the template's health as the base for scaling, for when no record matches enemyID.
  baseHealth_ = health;
}

void Enemys::Start() {
  // Lets one DestroyEnemy event kill every enemy that has started; Die itself ignores those
  // inactive or already dead.
  EventDispatcher::Instance().RegisterListener(EventID::DestroyEnemy, object(),
                                               [this](engine::Object*, const engine::MessageArg&) { Die(); });
  LoadData();
}

// ---- data and health ----

void Enemys::LoadData() {
  EnemyContainer& records = SaveDataEnemy::enemyContainer;
  // The records are shared, so an enemy that finds them filled skips the load.
  if (records.enemys.empty() && CacheGame::bound()) SaveDataEnemy::LoadDataEnemys(log());
  // Must be set before SetHPFollowPercent below, which otherwise only stores the share.
  dataLoaded_ = true;
  if (records.enemys.empty()) {
    // No records at all: the template's values stand as they are.
    startHealth = health;
    return;
  }
  // An unknown enemyID keeps the template's values, but its health is still scaled below.
  if (const EnemyData* record = FindEnemy(records, enemyID)) {
    nameEnemy = record->NameEnemy;
    baseHealth_ = record->HealthEnemy;
    runSpeed = record->SpeedEnemy;
    damage = record->DamageEnemy;
    damageBullet = record->DamageBullet;
    speedBullet = record->SpeedBullet;
  }
  SetHPFollowPercent(percentHP);
  SetBoxDamage();
}

void Enemys::SetHPFollowPercent(float percent) {
  percentHP = percent;
  if (!dataLoaded_) return;  // the data load applies it
  // Always starts from baseHealth_, so repeated calls do not compound: base 100 at a share of 0.5
  // passes 50 to the difficulty scale each time.
  health = startHealth = DifficultyScale::Health(baseHealth_ * percentHP);
}

void Enemys::TakeDamage(int amount) {
  // An enemy that is not yet active takes no damage, and one at zero health cannot be killed again
  // by a later hit.
  if (!isActive || health <= 0) return;
  if (spineAnimationEnemy) {
    spineAnimationEnemy->SetAnimation(spineAnimationEnemy->hurtAnimation);
    spineAnimationEnemy->HurtFlash();
  }
  // Negative amounts count as 0 and the result stops at 0, so the exact comparison below is
  // reliable: 10 health less 15 damage gives 0 and kills.
  health = std::max(0.0f, health - static_cast<float>(std::max(0, amount)));
  ShowHealth();
  if (health == 0) Die();
}

void Enemys::ShowHealth() {
  if (healthBG && !healthBG->activeSelf()) healthBG->SetActive(true);
  if (healthBar) {
    engine::Transform& bar = healthBar->transform();
    // 30 health left of 120 scales the bar to 0.25; a starting health of 0 shows an empty bar
    // instead of dividing by zero.
    float fraction = startHealth > 0 ? health / startHealth : 0.0f;
    bar.SetLocalScale({fraction, bar.localScale().y});
  }
}

void Enemys::TakeFreezing(float seconds) {
  if (spineAnimationEnemy) spineAnimationEnemy->ActiveFreezing();
  // Only a flag: the kinds must test it in their own update to stand still.
  isFreezing = true;
  if (objFreezing) objFreezing->SetActive(true);
  StartRoutine("TimeFreezing", TimeFreezing(seconds));
}

engine::Routine Enemys::TimeFreezing(float seconds) {
  co_await engine::WaitSeconds(seconds);
  EndFreeze();
}

void Enemys::EndFreeze() {
  if (objFreezing) objFreezing->SetActive(false);
  isFreezing = false;
  if (spineAnimationEnemy) spineAnimationEnemy->DisableFreezing();
}

// ---- motion ----

void Enemys::UpdateCharacter() {
  if (!canMove || !controller_) return;
  const float dt = time().deltaTime();
  const bool grounded = controller_->isGrounded();
  const float y = transform().position().y;
  // Follows the footing while grounded and keeps the last height in the air. The first frame of a
  // life counts as footing even when airborne, so there is a height to compare with.
  if (grounded || !lastGroundY_) lastGroundY_ = y;
  // With the default depth of 25, an enemy that last stood at y 2 dies below -23.
  if (y < *lastGroundY_ - fallOutDepth) {
    Die();
    return;
  }
  SpineAnimationEnemy* anim = spineAnimationEnemy;
  if (!grounded) {
    isJumping = true;
    needUpdate = true;
    // isJump2 is armed by a landing and used up by the first airborne frame, where Jump2 replaces
    // the vertical speed.
    if (isJump2) Jump2();
    if (anim && velocity_.y > 0) anim->SetAnimation(anim->jumpUpAnimation);
    if (anim && velocity_.y < 0) anim->SetAnimation(anim->jumpDownAnimation);
  } else if (needUpdate) {
    needUpdate = false;
    isJumping = false;
    velocity_.y = 0;
    if (anim) anim->SetAnimation(anim->runAnimation);
    isJump2 = true;
  }
  // Comes before the step so that a jump or a stop decided by the probe moves the body in this
  // same frame.
  CheckJump();
  GroundMotion{groundDamping, inAirDamping, gravity}.Step(*controller_, velocity_,
                                                          normalizedHorizontalSpeed * runSpeed, dt);
}

void Enemys::Jump() {
  // Launch speed for a rise of jumpHeight: height 3 and gravity -25 give the root of 150, about
  // 12.2. Gravity must stay negative, or the root has no real value.
  velocity_.y = std::sqrt(2.0f * jumpHeight * -gravity);
  normalizedHorizontalSpeed = faceIsLeft ? -1.0f : 1.0f;
}

void Enemys::Jump2() {
  // Without the factor 2 this speed reaches half of jumpHeight: about 8.7 for the default values,
  // a rise of 1.5.
  velocity_.y = std::sqrt(jumpHeight * -gravity);
  isJump2 = false;
}

std::string Enemys::ProbeTag(engine::Object* end, std::uint32_t mask) const {
  // The box offset is local, so it is transformed to give the box's centre in the world; without a
  // box the probe starts at the object's position.
  engine::Vec2 start = myBox ? transform().TransformPoint(myBox->offset()) : transform().position();
  return EnemyProbe::Tag(EnemyProbe::Cast(object(), start, end, mask));
}

// ---- shooting ----

void Enemys::Fire() {
  double now = time().time();
  // Callers may ask every frame; with the default fireRate of 0.3, a shot at 10.0 blocks further
  // ones until after 10.3.
  if (now <= nextFire) return;
  nextFire = static_cast<float>(now + fireRate);
  SetFireAnimationFollowAngle(angle);
}

void Enemys::SpawBullet() {
  if (isDie) return;
  // The bullet that completes the count is still fired below. With 3 per burst, the third call
  // clears isFire, resets the count and starts the rest, then spawns its own bullet.
  if (++countSpawBullet >= numberBulletSpaw) {
    if (effectSpawBullet) effectSpawBullet->SetActive(false);
    isFire = false;
    countSpawBullet = 0;
    StartRoutine("DelayFire", DelayFire());
  }
  if (effectSpawBullet) {
    // Re-showing restarts the flash.
    effectSpawBullet->SetActive(false);
    effectSpawBullet->SetActive(true);
  }
  engine::Transform& muzzle = posSpawBullet ? posSpawBullet->transform() : transform();
  engine::Object* bullet =
      GameUtil::objectPoolSpawnBulletEnemy(scene(), kEnemyBullet, muzzle.position(), muzzle.rotation());
  if (bullet) CheckMoveBullet(*bullet);
}

void Enemys::CheckMoveBullet(engine::Object& bullet) {
  // Damage, speed and facing are written at every shot, as they depend on this shooter and on the
  // difficulty.
  auto* b = bullet.GetComponent<BulletEnemyNormal>();
  if (!b) return;
  b->SetFlipBullet(faceIsLeft);
  b->damage = DifficultyScale::Damage(damageBullet);
  b->speedMove = DifficultyScale::Speed(speedBullet);
}

engine::Routine Enemys::DelayFire() {
  // With the default values the rest lasts 2.5 seconds in all: 0.5 before the idle aim and 2 after
  // it.
  co_await engine::WaitSeconds(kBurstEndPause);
  SetIdleFireAnimationFollowAngle(angle);
  co_await engine::WaitSeconds(timeDelayShoot);
  // Set before FireComplete, since a kind's override may read isFire to choose its pose.
  isFire = true;
  FireComplete();
}

// ---- death and return ----

void Enemys::Die() {
  // Damage, a long fall and the DestroyEnemy event can all end here; the guard lets a life pay its
  // coin and count its kill only once.
  if (!object().activeInHierarchy() || isDie) return;
  if (StateControl* state = StateControl::current) state->CheckEndWay();
  // A rest still running would otherwise put the corpse back into an aiming pose and allow firing
  // again.
  StopRoutine("DelayFire");
  isTargeting = false;
  SendMesengerToPlayer();
  if (positionObj) positionObj->SetActive(false);
  countSpawBullet = 0;
  // Stays off while the corpse lies there; DeSpawEnemy turns it on again for the next life.
  if (myBox) myBox->SetEnabled(false);
  DisableBoxDame();
  isActive = false;
  SetKillAchievement();
  isDie = true;
  deathLine_ = transform().position().y;
  if (engine::SkeletonAnimation* skeleton =
          spineAnimationEnemy ? spineAnimationEnemy->skeletonAnimation : nullptr)
    skeletonRest_ = skeleton->transform().localPosition();
  if (spawnCoin) SpawCoin();
  if (spineAnimationEnemy) {
    // The blow lands: the pose it caught the enemy in holds for a few frames
    // over the burst, then the fall plays on and ends when it always did.
    spineAnimationEnemy->SetAnimation(spineAnimationEnemy->dieAnimation, false);
    spineAnimationEnemy->HoldThenCatchUp(spineAnimationEnemy->dieAnimation, PoseHold::kDeathSeconds);
  }
  engine::Vec2 at = transform().position();
  if (engine::Object* blast = GameUtil::objectPoolSpawn(scene(), "Explosion1", at + engine::Vec2{0, 0.4f}, 0))
    blast->transform().SetLocalScale({0.7f, 0.7f});
  // The blast is heard as well as seen, as every other enemy's death is.
  EnemyRewards::PlayDeathSound();
  if (effectSpawBullet) effectSpawBullet->SetActive(false);
  if (healthBG) healthBG->SetActive(false);
}

void Enemys::SpawCoin() {
  // A rate of 50 drops a coin for draws below 50; a rate of 0 never drops one.
  if (runtime().random().Range(0.0f, 100.0f) >= rateSpawCoin) return;
  scene().pools().Spawn(kCoinPool, "Coin", transform().position() + engine::Vec2{0, 0.5f});
}

void Enemys::SetKillAchievement() { KillReport::AddKill(); }

void Enemys::DeSpawEnemy() {
  // Without pooling there is no next life, so none of the state below needs restoring.
  if (!needPool) {
    scene().Destroy(object());
    return;
  }
  EnableBoxDame();
  if (myBox) myBox->SetEnabled(true);
  isDie = false;
  if (positionObj) positionObj->SetActive(true);
  if (spineAnimationEnemy) spineAnimationEnemy->SetAnimation(spineAnimationEnemy->runAnimation);
  if (healthBar) healthBar->transform().SetLocalScale({1, 1});
  if (healthBG) healthBG->SetActive(false);
  // Restores the last scaled health; OnSpawned recomputes it if the next spawn brings another
  // share.
  health = startHealth;
  // Die stopped the rest that would have set this, so without it an enemy killed between bursts
  // would come back unable to fire.
  isFire = true;
  // A freeze or a burst rest cut short by the death must not carry over into the next life.
  EndFreeze();
  countSpawBullet = 0;
  isTargeting = false;
  velocity_ = {};
  lastGroundY_.reset();
  // deathLine_ is set only by Die, so it also tells whether skeletonRest_ holds a position worth
  // restoring.
  if (deathLine_ && spineAnimationEnemy && spineAnimationEnemy->skeletonAnimation)
    spineAnimationEnemy->skeletonAnimation->transform().SetLocalPosition(skeletonRest_);
  deathLine_.reset();
  // Comes last, when the state is ready for reuse; an object already inactive is not returned
  // again.
  if (object().activeInHierarchy()) scene().pools().Despawn(kEnemyPool, object());
}

void Enemys::LateUpdate() {
  // Checked after each frame's updates, because the lowest point changes as the death animation
  // plays.
  if (isDie) KeepCorpseAboveLine();
}

void Enemys::KeepCorpseAboveLine() {
  // A die pose that turns the figure over or lays it down may swing parts
  // under its feet: the whole figure is lifted so none goes into the ground.
  engine::SkeletonAnimation* skeleton =
      spineAnimationEnemy ? spineAnimationEnemy->skeletonAnimation : nullptr;
  if (!deathLine_ || !skeleton || !skeleton->valid()) return;
  // Died at y 2 with the lowest part now at 1.7: 2 - 0.04 - 1.7 gives a lift of 0.26, which puts
  // that part at 1.96. The figure is only ever raised, never pulled down.
  float below = *deathLine_ - kCorpseSlack - skeleton->WorldBounds().min.y;
  if (below > 0) skeleton->transform().SetPosition(skeleton->transform().position() + engine::Vec2{0, below});
}

void Enemys::AcceptTargetWhenVisible() {
  isTargeting = isVisible;
  if (!isVisible) LevelPlayer::FindNextTargetNow(scene());
}

void Enemys::LeaveView() {
  isVisible = false;
  // Only the enemy being aimed at asks for a new target; others leave the view without disturbing
  // the aim.
  if (!isTargeting) return;
  LevelPlayer::FindNextTargetNow(scene());
  isTargeting = false;
}

void Enemys::KeepOnFacingSide(engine::Object* marker) const {
  if (!marker) return;
  engine::Transform& t = marker->transform();
  engine::Vec2 p = t.localPosition();
  // Facing left, a marker at x 0.6 moves to -0.6; one already in front stays, so repeated calls
  // are harmless.
  if ((faceIsLeft && p.x > 0) || (!faceIsLeft && p.x < 0)) t.SetLocalPosition({-p.x, p.y});
}

void Enemys::OnSpawned(const SpawEnemy::SpawnInfo& info) {
  // Before Start has loaded the data this only stores the share, and LoadData applies it; on later
  // spawns it refills the health at once.
  SetHPFollowPercent(info.percentHP);
  lastGroundY_.reset();  // a new life starts its footing where it was spawned
}

engine::Object* Enemys::Player() const { return LevelPlayer::Find(scene()); }

}  // namespace game
