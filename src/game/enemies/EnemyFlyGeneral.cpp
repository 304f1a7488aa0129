/*
 * Gives flying enemies their shared health, death, facing and movement. Damage arrives as a
 * "TakeDamage" message, passes through the virtual TakeDamage and by default reaches SetHealthBar,
 * which calls Die when the health runs out. Die then drops coins, starts the wreck and reports to
 * the level flow. A pooled flyer goes through RearmFly before its next life, which relies on
 * `healthEnemyStart` having been set by then.
 */
#include "game/enemies/EnemyFlyGeneral.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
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

namespace {
constexpr const char* kEffectPool = "EffectPool";
}  // namespace

EnemyFlyGeneral::EnemyFlyGeneral() {
  // The handlers call virtual methods, so a kind changes its reaction by overriding them and need
  // not register again.
  Receive("TakeDamage", [this](const engine::MessageArg& amount) { TakeDamage(WholeDamage(amount)); });
  Receive("TargetNow", [this](const engine::MessageArg&) { TargetNow(); });
}

void EnemyFlyGeneral::Awake() {
  if (!box) box = GetComponent<engine::BoxCollider>();
  actions_ = ActionAnimation::Of(object());
}

void EnemyFlyGeneral::Move() { transform().Translate(direction * (speed * time().deltaTime())); }

void EnemyFlyGeneral::SetSpeed() {
  // Taking the absolute value first makes repeated calls harmless: the sign follows the facing and
  // never toggles.
  speed = transform().localScale().x > 0 ? -std::fabs(speed) : std::fabs(speed);
}

void EnemyFlyGeneral::SetWaveHealth(float percent) {
  // Computed from `startHealth`, which stays unchanged, so setting a new wave's health does not
  // compound the previous one.
  healthEnemy = healthEnemyStart = DifficultyScale::Health(startHealth) * percent;
}

void EnemyFlyGeneral::OnSpawned(const SpawEnemy::SpawnInfo& info) {
  using K = SpawEnemy::EnemySpaw::NameEnemy;
  if (info.kind == K::FlyWorm || info.kind == K::WormFlyFollow) SetWaveHealth(info.percentHP);
}

void EnemyFlyGeneral::SetHealthBar(int hel) {
  if (healthEnemy <= 0) return;
  if (parentHealth) parentHealth->SetActive(true);
  // Negative damage counts as zero and health stops at zero, which is why the exact comparison
  // with 0 below works. With 30 of 30 health, a hit of 12 leaves 18 and scales the bar to 0.6.
  healthEnemy = std::max(0.0f, healthEnemy - static_cast<float>(std::max(0, hel)));
  if (healthBar) {
    engine::Transform& bar = healthBar->transform();
    bar.SetLocalScale({healthEnemyStart > 0 ? healthEnemy / healthEnemyStart : 0.0f, bar.localScale().y});
  }
  if (healthEnemy == 0)
    Die();
  else if (actions_)
    actions_->Hurt();
}

void EnemyFlyGeneral::Die() {
  // Keeps a second call from paying coins or counting the kill twice.
  if (die) return;
  if (stSpawCoin) EnemyRewards::DropCoins(scene(), transform().position(), numberCoin, nbPercent);
  die = true;
  FlyerWreck::FallFrom(object());
  // Flyers with this flag off still drop coins and fall, but count neither as a kill nor towards
  // the level's end.
  if (!checkEndWay) return;
  SetKillAchievement();
  if (StateControl::current) StateControl::current->CheckEndWay();
}

void EnemyFlyGeneral::SetKillAchievement() { KillReport::AddKill(); }

// ---- what the kinds share ----

engine::Object* EnemyFlyGeneral::Player() const { return LevelPlayer::Find(scene()); }

engine::Vec2 EnemyFlyGeneral::PlayerAimPoint() const {
  engine::Object* player = Player();
  // Without a player the aim point is the flyer's own position, so a direction computed from it
  // has zero length; check before normalising.
  if (!player) return transform().position();
  engine::Object* marker = player->FindDeep("PositionPlayer");
  return (marker ? marker : player)->transform().position();
}

void EnemyFlyGeneral::FacePlayer(float deadZone) {
  engine::Object* player = Player();
  if (!player) return;
  float dx = transform().position().x - player->transform().position().x;
  // Inside the dead zone the old facing stays, which stops a flyer right above the player from
  // flipping back and forth.
  if (std::fabs(dx) <= deadZone) return;
  engine::Vec2 s = transform().localScale();
  transform().SetLocalScale({dx > 0 ? std::fabs(s.x) : -std::fabs(s.x), s.y});
}

void EnemyFlyGeneral::RearmFly() {
  die = false;
  // Refills to the last wave's maximum; `speed` and `direction` are left as they were.
  healthEnemy = healthEnemyStart;
  if (healthBar) healthBar->transform().SetLocalScale({1, healthBar->transform().localScale().y});
  if (parentHealth) parentHealth->SetActive(false);
  if (box) box->SetEnabled(true);
  isTargeting = false;
}

void EnemyFlyGeneral::SplashDeadWorm() {
  GameUtil::ObjectPoolSpawn(scene(), kEffectPool, "DeadWorm", transform().position(), 0);
}

}  // namespace game
