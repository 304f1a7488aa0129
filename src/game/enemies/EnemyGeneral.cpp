/*
 * Runs the shared life of ground enemies: walking and jumping, facing, health, death and being
 * made ready for reuse. A kind's own update is expected to call the movement steps, while damage
 * comes in by message and flows through TakeDamage and SetHealthBar to Die. Facing is stored in
 * the sign of the horizontal scale, and several methods derive speed or jump direction from it.
 * Wave health may be given before or after Start, and `started_` decides when it is applied.
 * `stmoveleft` and `stmoveright` link the wall probe, which closes a direction, with
 * CheckPlayerSide, which opens it again.
 */
#include "game/enemies/EnemyGeneral.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "game/art/Palette.h"
#include "game/base/GameUtil.h"
#include "game/enemies/ActionAnimation.h"
#include "game/enemies/DamageAmount.h"
#include "game/enemies/DifficultyScale.h"
#include "game/enemies/EnemyPool.h"
#include "game/enemies/EnemyProbe.h"
#include "game/enemies/EnemyRewards.h"
#include "game/enemies/GroundMotion.h"
#include "game/enemies/KillReport.h"
#include "game/enemies/LevelPlayer.h"
#include "game/enemies/PoseHold.h"
#include "game/level/StateControl.h"
#include "game/progress/GameContext.h"

namespace game {

namespace {
// Sets the default animation, skipping names the template left empty.
void SetDefault(engine::SkeletonAnimation* skeleton, const std::string& name) {
  if (skeleton && !name.empty()) skeleton->SetAnimationName(name);
}
}  // namespace

EnemyGeneral::EnemyGeneral() {
  Receive("TakeDamage", [this](const engine::MessageArg& amount) { TakeDamage(WholeDamage(amount)); });
  Receive("TargetNow", [this](const engine::MessageArg&) { TargetNow(); });
  Receive("DamagePlayer", [this](const engine::MessageArg&) { DamagePlayer(); });
  // These two are declared by name because the timers below start and cancel them through Invoke
  // and CancelInvoke with the same strings.
  DeclareMethod("SetDamagePlayer", [this] { SetDamagePlayer(); });
  DeclareMethod("RestoreTint", [this] { RestoreTint(); });
}

void EnemyGeneral::Awake() {
  // A box already assigned is kept; the lookup is just the fallback.
  if (!box) box = GetComponent<engine::BoxCollider>();
  controller_ = GetComponent<engine::CharacterMotor>();
  if (!skeAnimGeneral) skeAnimGeneral = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
  SubscribeSpineEvents();
}

void EnemyGeneral::Start() {
  tranformPlayer = Player();
  if (checkSpeedStart) speed = DifficultyScale::Speed(speed);
  // Must come before SetWaveHealth, which otherwise would store the percentage and leave the
  // health at its old value.
  started_ = true;
  SetWaveHealth(wavePercent_);
  SubscribeSpineEvents();
}

// At the build when the skeleton already has its state (a pooled instance's
// first spawn then costs nothing), else at the start.
void EnemyGeneral::SubscribeSpineEvents() {
  // Called from both Awake and Start, so the flag prevents a second subscription that would
  // deliver each event twice.
  if (subscribed_ || !skeAnimGeneral || !skeAnimGeneral->state()) return;
  skeAnimGeneral->state()->OnEvent(
      [this](const engine::TrackEntry&, const engine::EventKey& e) { OnSpineEvent(e.name()); });
  subscribed_ = true;
}

void EnemyGeneral::SetWaveHealth(float percent) {
  wavePercent_ = percent;
  // Before Start just the percentage is remembered, and Start applies it. A reused enemy has
  // already started, so its new health takes effect at once.
  if (started_) healthEnemy = healthEnemyStart = DifficultyScale::Health(startHealth) * percent;
}

void EnemyGeneral::OnSpawned(const SpawEnemy::SpawnInfo& info) {
  using K = SpawEnemy::EnemySpaw::NameEnemy;
  switch (info.kind) {
    case K::Bomber:
    case K::BomberHard:
    case K::BladeEnemy:
    case K::BladeEnemyHard:
      // Sets the direction for the walking kinds listed here; the others leave this method
      // unchanged and rely on their own overrides.
      SetDirStart(info.isLeft);
      SetWaveHealth(info.percentHP);
      break;
    default:
      break;
  }
}

engine::Object* EnemyGeneral::Player() {
  // The player is looked up again whenever the stored reference is empty, so callers must still
  // handle null.
  if (!tranformPlayer) tranformPlayer = LevelPlayer::Find(scene());
  return tranformPlayer.get();
}

// ---- walking ----

void EnemyGeneral::Move() {
  // An enemy without a motor counts as grounded. In the air the walk animation is not set, so the
  // jump pose stays, except for kinds with `hellHowler`.
  bool grounded = !controller_ || controller_->isGrounded();
  if (grounded || hellHowler) SetDefault(skeAnimGeneral, walkSpine);
  // Checked after the animation is set: once the player is dead the enemy keeps its walk animation
  // but stops advancing.
  if (GameContext::playerDie) return;
  transform().Translate(direction * (speed * time().deltaTime()));
}

void EnemyGeneral::SetMove() {
  engine::Object* player = Player();
  stRight = player && player->transform().position().x < transform().position().x;
  // The player's side selects which permission applies, but Move still follows the sign of
  // `speed`, so facing and speed must be set to match beforehand. Without a player, `stRight` is
  // false and `stmoveright` decides.
  if (stRight ? stmoveleft : stmoveright)
    Move();
  else
    SetIdleSpine();
}

void EnemyGeneral::UpdateCharacter() {
  if (!controller_) return;
  const float dt = time().deltaTime();
  // Landing clears the fall speed and the drift of the last jump. This has to precede CheckJump,
  // or it would wipe out the velocity a new jump has just set.
  if (controller_->isGrounded()) {
    isJumping = false;
    velocity_.y = 0;
    normalizedHorizontalSpeed = 0;
  }
  if (stCanJump) CheckJump();
  // In the air `normalizedHorizontalSpeed` keeps the value from the jump. With the defaults 1.5
  // and 8, the target speed is 12.
  GroundMotion{groundDamping, inAirDamping, gravity}.Step(*controller_, velocity_,
                                                          normalizedHorizontalSpeed * runSpeed, dt);
}

void EnemyGeneral::CheckJump() {
  // The probe starts at the body box's centre, converted to world space, and falls back to the
  // object's origin when there is no box.
  engine::Vec2 start = box ? transform().TransformPoint(box->offset()) : transform().position();
  engine::RaycastHit hit = EnemyProbe::Cast(object(), start, posCheckWall, layerWall);
  std::string tag = EnemyProbe::Tag(hit);
  if (tag == "CanJump") {
    // The flag uses up one "CanJump" result without jumping; the next one found on the ground does
    // start a jump.
    if (sttDestroyObj)
      sttDestroyObj = false;
    else if (!controller_ || controller_->isGrounded())
      Jump();
  } else if (tag == "CanotJump") {
    // Closes just the direction in which the marker lies, so the enemy can still walk away from
    // it.
    if (hit.point.x < transform().position().x)
      stmoveleft = false;
    else
      stmoveright = false;
  }
}

void EnemyGeneral::Jump() {
  if (isJumping) return;
  JumpSpider();
}

void EnemyGeneral::JumpSpider() {
  // Drift away from the facing side (positive scale faces left); feral jumpers mirror it.
  bool driftLeft = FacingLeft() != feralObject;
  // A normal enemy facing left gets -1.5 with the default `norSpeed`, and a feral one facing left
  // gets +1.5.
  normalizedHorizontalSpeed = driftLeft ? -norSpeed : norSpeed;
  // The launch speed that reaches `jumpHeight` under constant gravity, from v² = 2gh. With height
  // 3 and gravity -25 it is the root of 150, about 12.2. `gravity` must be negative, or the root
  // has no real value.
  velocity_.y = std::sqrt(2.0f * jumpHeight * -gravity);
  isJumping = true;
  SetDefault(skeAnimGeneral, jumpSpine);
}

// ---- facing ----

void EnemyGeneral::SetDir() {
  engine::Object* player = Player();
  if (!player) return;
  float x = transform().position().x, px = player->transform().position().x;
  float sx = transform().localScale().x;
  // Flips when the facing disagrees with the player's side. Equal x positions count as the player
  // being on the left, so the result does not waver there.
  if ((x < px && sx > 0) || (x >= px && sx < 0)) ChangeLocalScale();
}

void EnemyGeneral::ChangeLocalScale() {
  engine::Vec2 s = transform().localScale();
  transform().SetLocalScale({-s.x, s.y});
}

void EnemyGeneral::SetSpeed() { speed = FacingLeft() ? -std::fabs(speed) : std::fabs(speed); }

void EnemyGeneral::SetDirStart(bool isLeft) {
  engine::Vec2 s = transform().localScale();
  // From the left side the enemy walks right, away from the spawn side.
  transform().SetLocalScale({isLeft ? -std::fabs(s.x) : std::fabs(s.x), s.y});
  // Sets the sign of `speed` together with the scale, since Move reads the speed and not the
  // facing.
  speed = isLeft ? std::fabs(speed) : -std::fabs(speed);
}

void EnemyGeneral::SetIdleSpine() { SetDefault(skeAnimGeneral, idleSpine); }

void EnemyGeneral::DamagePlayer() {
  damagePlayer = true;
  // A new hit restarts the window instead of letting the old timer end it early: hits at 0 s and
  // 0.6 s keep the flag set until 1.6 s.
  CancelInvoke("SetDamagePlayer");
  Invoke("SetDamagePlayer", kDamagePlayerSeconds);
}

// ---- health and death ----

void EnemyGeneral::SetHealthBar(int hel) {
  if (!boss && parenthealthBar) parenthealthBar->SetActive(true);
  // An enemy without health ignores further hits, so Die and the level check below run once per
  // life.
  if (healthEnemy <= 0) return;
  healthEnemy = std::max(0.0f, healthEnemy - static_cast<float>(std::max(0, hel)));
  float fraction = healthEnemyStart > 0 ? healthEnemy / healthEnemyStart : 0.0f;
  if (boss) {
    SetHealthBoss(fraction);
  } else if (healthBar) {
    engine::Transform& bar = healthBar->transform();
    bar.SetLocalScale({fraction, bar.localScale().y});
  }
  if (healthEnemy > 0) return;
  // Switched off before Die, because Die searches for the player's next target and this enemy
  // should no longer be found.
  if (targetEnemy) targetEnemy->SetActive(false);
  Die();
  // Runs after Die, so the kill is already counted when the level flow checks its state.
  if (checkEndWayEnemy && StateControl::current) StateControl::current->CheckEndWay();
}

void EnemyGeneral::SetHealthBoss(float percentHealth) {
  const float n = static_cast<float>(listHealthBoss.size());
  for (std::size_t i = 0; i < listHealthBoss.size(); ++i) {
    engine::Object* segment = listHealthBoss[i];
    // Segment i goes out once the health fraction falls to i / n or below. With four segments at
    // 0.5, segments 2 and 3 go out while 0 and 1 stay. At zero even the first goes out. Segments
    // are not lit again here, and an empty list skips the loop, so n = 0 never divides.
    if (segment && segment->activeSelf() && static_cast<float>(i) / n >= percentHealth)
      segment->SetActive(false);
  }
}

void EnemyGeneral::SpawCoins() {
  // The chance is drawn once for the whole drop, so either all the coins appear or none do.
  if (!stSpawCoin || !EnemyRewards::DrawCoinChance(scene(), nbPercent)) return;
  engine::Vec2 at = posCoin ? posCoin->transform().position() : transform().position();
  for (int i = 0; i < numberCoin; ++i) {
    // With both sides enabled each pass spawns two coins, so `numberCoin` = 3 gives six. The plain
    // coin ignores `posCoin` and appears at the enemy itself.
    if (insCoinLeft) {
      EnemyRewards::SpawnCoin(scene(), "CoinLeft", at);
      if (insCoinRight) EnemyRewards::SpawnCoin(scene(), "CoinRight", at);
    } else if (insCoinRight) {
      EnemyRewards::SpawnCoin(scene(), "CoinRight", at);
    } else {
      EnemyRewards::SpawnCoin(scene(), "Coin", transform().position());
    }
  }
}

void EnemyGeneral::Die() {
  if (die) return;
  SpawCoins();
  die = true;
  // The body stops colliding at once, although the death animation still has to play.
  if (box) box->SetEnabled(false);
  SetDefault(skeAnimGeneral, dieSpine);
  // The pose the blow caught it in holds over the burst; the fall then plays
  // on and ends when it always did.
  PoseHold::Start(*this, skeAnimGeneral, 0, dieSpine, PoseHold::kDeathSeconds);
  LevelPlayer::FindNextTargetNow(scene());
  SetKillAchievement();
  EnemyRewards::PlayDeathSound();
}

void EnemyGeneral::SetKillAchievement() { KillReport::AddKill(); }

// ---- what the kinds share ----

void EnemyGeneral::HurtFlash() {
  if (!skeAnimGeneral) return;
  // The recoil is optional; a skeleton without the component just flashes.
  if (auto* actions = skeAnimGeneral->object().GetComponent<ActionAnimation>()) actions->Recoil();
  skeAnimGeneral->SetFlash(Palette::hurtTint);
  // Restarts the countdown, so quick hits extend the flash and an older timer cannot cut it short.
  CancelInvoke("RestoreTint");
  Invoke("RestoreTint", kHurtFlashSeconds);
}

void EnemyGeneral::SetBaseTint(engine::Color tint) {
  baseTint_ = tint;
  // Drops any pending restore, because the new tint is applied right away and ends a running
  // flash.
  CancelInvoke("RestoreTint");
  RestoreTint();
}

void EnemyGeneral::RestoreTint() {
  if (!skeAnimGeneral) return;
  skeAnimGeneral->SetColor(baseTint_);
  skeAnimGeneral->SetFlash({0, 0, 0, 0});
}

void EnemyGeneral::RearmGeneral() {
  die = false;
  // Uses the maximum left by the last SetWaveHealth. Facing and `speed` are not reset here, so a
  // new spawn has to set them itself.
  healthEnemy = healthEnemyStart;
  if (healthBar) healthBar->transform().SetLocalScale({1, healthBar->transform().localScale().y});
  if (parenthealthBar) parenthealthBar->SetActive(false);
  if (box) box->SetEnabled(true);
  stmoveleft = stmoveright = true;
  isTargeting = false;
  isJumping = false;
  damagePlayer = false;
  velocity_ = {};
  normalizedHorizontalSpeed = 0;
}

float EnemyGeneral::CheckPlayerSide() {
  engine::Object* player = Player();
  // Infinity makes any "closer than" test fail, so callers need no separate check for a missing
  // player.
  if (!player) return std::numeric_limits<float>::infinity();
  float x = transform().position().x, px = player->transform().position().x;
  stRight = px < x;
  // Reopens a direction just when the enemy faces away from the player. A marker ahead of an enemy
  // already facing the player keeps blocking it.
  if (stRight && !FacingLeft()) stmoveleft = true;
  if (!stRight && FacingLeft()) stmoveright = true;
  return std::fabs(px - x);
}

void EnemyGeneral::DeathBlast() {
  // The pool may return nothing, in which case the blast is skipped.
  if (engine::Object* blast =
          GameUtil::objectPoolSpawn(scene(), "Explosion1", transform().position() + engine::Vec2{0, 0.4f}, 0))
    blast->transform().SetLocalScale({0.7f, 0.7f});
}

}  // namespace game
