/*
 * Computes the flight position from elapsed time and keeps health, death and re-arming for the
 * flyers built on it. Damage arrives through TakeDamage, which calls Die at zero health; Die only
 * sets `die` and plays the effects. The derived Update has to notice the flag, call RearmFrame and
 * return the object to its pool.
 */
#include "game/enemies/FlyFrameGeneral.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/base/GameUtil.h"
#include "game/enemies/ActionAnimation.h"
#include "game/enemies/DamageAmount.h"
#include "game/enemies/DifficultyScale.h"
#include "game/enemies/EnemyPool.h"
#include "game/enemies/EnemyRewards.h"
#include "game/enemies/FlyerWreck.h"
#include "game/enemies/KillReport.h"
#include "game/enemies/LevelPlayer.h"
#include "game/level/StateControl.h"

namespace game {

FlyFrameGeneral::FlyFrameGeneral() {
  Receive("TakeDamage", [this](const engine::MessageArg& amount) { TakeDamage(WholeDamage(amount)); });
  Receive("TargetNow", [this](const engine::MessageArg&) { TargetNow(); });
}

void FlyFrameGeneral::Awake() { actions_ = ActionAnimation::Of(object()); }

void FlyFrameGeneral::Start() {
  tranformPlayer = LevelPlayer::Find(scene());
  firstPos = transform().position();
  // The speed is scaled in place, so running this twice would compound the factor.
  if (checkSpeedStart) dxfTime = DifficultyScale::Speed(dxfTime);
  started_ = true;
  SetWaveHealth(wavePercent_);
}

void FlyFrameGeneral::SetWaveHealth(float percent) {
  wavePercent_ = percent;
  // Before Start only the percentage is kept, and Start applies it. A scaled health of 10 at
  // percent 1.5 gives 15.
  if (started_) healthEnemy = healthEnemyStart = DifficultyScale::Health(startHealth) * percent;
}

void FlyFrameGeneral::MoveSin() {
  fTime += time().deltaTime();
  float t = fTime * dxfTime;
  float x = transform().localScale().x > 0 ? firstPos.x - t : firstPos.x + t;
  // With the default values, 0.5 s gives t = 1.5: x is 1.5 from firstPos and y is 1.2 × sin(1.8),
  // about 1.17 above it. Since t also drives the wave, a faster flyer bobs faster but traces the
  // same curve.
  transform().SetPosition({x, dySin * std::sin(t * sinDx) + firstPos.y});
}

void FlyFrameGeneral::TakeDamage(int hel) {
  if (parentBar) parentBar->SetActive(true);
  if (healthEnemy <= 0) return;
  // Negative damage counts as zero and health stops at zero: 4 left and a hit of 7 gives 0, not
  // -3.
  healthEnemy = std::max(0.0f, healthEnemy - static_cast<float>(std::max(0, hel)));
  if (healthBar) {
    engine::Transform& bar = healthBar->transform();
    bar.SetLocalScale({healthEnemyStart > 0 ? healthEnemy / healthEnemyStart : 0.0f, bar.localScale().y});
  }
  if (healthEnemy > 0) {
    if (actions_) actions_->Hurt();
    return;
  }
  Die();
  if (!setEndway && StateControl::current) StateControl::current->CheckEndWay();
}

void FlyFrameGeneral::Die() {
  // The explosion and the wreck use the current position, so this must run before RearmFrame moves
  // the flyer to firstPos.
  if (die) return;
  SetKillAchievement();
  EnemyRewards::PlayDeathSound();
  if (stSpawCoin) EnemyRewards::DropCoins(scene(), transform().position(), numberCoin, nbPercent);
  die = true;
  GameUtil::ObjectPoolSpawn(scene(), "Explosion C", transform().position(), 0);
  FlyerWreck::FallFrom(object());
  LevelPlayer::FindNextTargetNow(scene());
}

void FlyFrameGeneral::SetKillAchievement() { KillReport::AddKill(); }

// ---- what the kinds share ----

void FlyFrameGeneral::SetPathStart(engine::Vec2 spawn, bool leftPlayer) {
  firstPos = spawn;
  yObj = spawn.y;
  fTime = 0;
  engine::Vec2 s = transform().localScale();
  // Taking the absolute value first makes the side independent of how the flyer faced in its last
  // life.
  transform().SetLocalScale({leftPlayer ? -std::fabs(s.x) : std::fabs(s.x), s.y});
}

bool FlyFrameGeneral::FlyingAwayFromPlayer() {
  engine::Object* player = LevelPlayer::Find(scene());
  if (!player) return false;
  float x = transform().position().x, px = player->transform().position().x;
  return (x < px && FlyingLeft()) || (x > px && !FlyingLeft());
}

void FlyFrameGeneral::TurnBack() {
  fTime = 0;
  // The height goes back to yObj before it becomes the new firstPos; otherwise a turn at the top
  // of a wave would raise the whole path.
  transform().SetPosition({transform().position().x, yObj});
  firstPos = transform().position();
  Mirror();
}

void FlyFrameGeneral::Mirror() {
  engine::Vec2 s = transform().localScale();
  transform().SetLocalScale({-s.x, s.y});
}

void FlyFrameGeneral::RearmFrame() {
  fTime = 0;
  die = false;
  healthEnemy = healthEnemyStart;
  if (healthBar) healthBar->transform().SetLocalScale({1, healthBar->transform().localScale().y});
  if (parentBar) parentBar->SetActive(false);
  isTargeting = false;
  transform().SetPosition(firstPos);
}

}  // namespace game
