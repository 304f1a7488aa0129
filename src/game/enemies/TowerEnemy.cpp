/*
 * A timer in Update starts the shot animation, and the animation's events do the rest: OnEvent
 * fires the shell, drops the bomb and goes back to idle. TakeDamage lowers the health and, on the
 * killing hit, sets stDie, which stops the timer and the attack events. It also starts the death
 * animation, whose last event completes the mission if asked to and switches the tower off. The
 * skeleton must therefore carry the configured event names for attacks and death to run through.
 */
#include "game/enemies/TowerEnemy.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/art/Palette.h"
#include "game/base/GameUtil.h"
#include "game/base/PoolGroups.h"
#include "game/enemies/BulletTowerBoss.h"
#include "game/enemies/DamageAmount.h"
#include "game/enemies/DifficultyScale.h"
#include "game/enemies/EnemyRewards.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/KillReport.h"
#include "game/enemies/LevelPlayer.h"
#include "game/enemies/SalivaPools.h"
#include "game/enemies/TowerPools.h"
#include "game/level/StateControl.h"
#include "game/progress/GameContext.h"

namespace game {

namespace {
// How long a hit keeps the tint; another hit within this time starts it over.
constexpr float kTintSeconds = 0.2f;
}

TowerEnemy::TowerEnemy() {
  Receive("TakeDamage", [this](const engine::MessageArg& amount) { TakeDamage(WholeDamage(amount)); });
  DeclareMethod("RestoreTint", [this] { RestoreTint(); });
}

void TowerEnemy::Awake() {
  if (!skeAnim) skeAnim = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
  // The scaled value is kept twice: healthEnemy goes down, while healthEnemyStart stays as the
  // full length of the health bar.
  healthEnemy = healthEnemyStart = DifficultyScale::Health(startHealth);
}

void TowerEnemy::Start() {
  if (skeAnim && skeAnim->state())
    skeAnim->state()->OnEvent(
        [this](const engine::TrackEntry&, const engine::EventKey& e) { OnEvent(e.name()); });
}

void TowerEnemy::Update() {
  // The timer does not advance in these states, so a pause neither uses up the wait nor causes a
  // shot on resuming.
  if (stDie || !stStart || GameContext::isPause || GameContext::playerDie) return;
  if ((timeFire += time().deltaTime()) < timeRate) return;
  // Reset as the animation starts, so timeRate runs from one attack's start to the next and
  // includes the animation's own length.
  timeFire = 0;
  Play(shotSpine, false);
}

void TowerEnemy::Play(const std::string& animation, bool loop) {
  if (!skeAnim) return;
  skeAnim->SetLoop(loop);
  skeAnim->SetAnimationName(animation);
}

void TowerEnemy::OnEvent(const std::string& name) {
  // Tested before the stDie check, because stDie is already set when the death animation ends.
  if (name == endDie) {
    if (stWinStage && StateControl::current) StateControl::current->MissionComplete();
    object().SetActive(false);
    return;
  }
  if (stDie) return;
  if (name == endShot)
    Play(idleSpine, true);
  else if (name == shot)
    Shell();
  else if (name == shotBom)
    Bomb();
}

void TowerEnemy::Shell() {
  engine::Vec2 at = posbulletTower ? posbulletTower->transform().position() : transform().position();
  engine::Object* o = SalivaPools::Take(TowerPools::Get(scene()).bullet, at);
  if (!o) return;
  if (auto* shell = o->GetComponent<BulletTowerBoss>()) {
    shell->stFollowPlayer = stBulletFollow;
    // The two modes fill different fields: an aimed shell gets the muzzle's x and the tower's
    // signed scale, a sprayed one the throw's range, its height and a side taken from the sign of
    // that scale.
    if (stBulletFollow) {
      shell->xPosBullet = at.x;
      shell->xTower = transform().localScale().x;
    } else {
      shell->XmaxRandom = maxX;
      shell->XminRandom = minX;
      shell->yRamdom = yBullet;
      shell->isLeft = transform().localScale().x > 0;
    }
  }
  // Activated after its fields are set, so it does not start with the values of an earlier shot.
  o->SetActive(true);
  EnemySounds::Play(&AudioClips::canonShot);
}

void TowerEnemy::Bomb() {
  engine::Vec2 at = posbulletTower ? posbulletTower->transform().position() : transform().position();
  PoolTowerBullet& pools = TowerPools::Get(scene());
  // The sign of the scale picks the pool: a tower at a positive scale drops the left bomb, as its
  // sprayed shells also go left.
  SalivaPools::Show(transform().localScale().x > 0 ? pools.bomtowerLeft : pools.bomtowerRight, at);
}

void TowerEnemy::TakeDamage(int d) {
  if (parenthealthBar) parenthealthBar->SetActive(true);
  // Later hits during the death animation stop here, so the coins, the kill and the end-of-way
  // check happen once.
  if (healthEnemy <= 0) return;
  if (skeAnim) {
    skeAnim->SetFlash(Palette::hurtTint);
    CancelInvoke("RestoreTint");
    Invoke("RestoreTint", kTintSeconds);
  }
  // Negative damage counts as 0 and so cannot heal, and the health stops at 0: with 20 left, a hit
  // of 50 gives 0, not -30.
  healthEnemy = std::max(0.0f, healthEnemy - static_cast<float>(std::max(0, d)));
  if (healthBar) {
    engine::Transform& bar = healthBar->transform();
    // With 300 at the start, a hit of 75 leaves 225 and a bar at 0.75. The floor of 1 avoids a
    // division by zero when the starting health is 0.
    bar.SetLocalScale({healthEnemy / std::max(1.0f, healthEnemyStart), bar.localScale().y});
  }
  if (healthEnemy > 0) return;
  if (stSpawCoin) EnemyRewards::DropCoins(scene(), transform().position(), numberCoin, nbPercent);
  EnemySounds::Play(&AudioClips::grenadeHit);
  KillReport::AddKill();
  stDie = true;
  // The target marker goes off before the search for the next target, so the search runs with this
  // tower's marker already inactive.
  if (targetEnemy) targetEnemy->SetActive(false);
  LevelPlayer::FindNextTargetNow(scene());
  Play(dieSpine, false);
  if (checkEndWayEnemy && StateControl::current) StateControl::current->CheckEndWay();
  // The way opens at the moment of death, while the death animation is still playing.
  if (boudary) boudary->SetEnabled(false);
  if (engine::Object* blast =
          GameUtil::objectPoolSpawn(scene(), expDie, transform().position() + engine::Vec2{0, 1.5f}, 0))
    blast->transform().SetLocalScale({2, 2});
}

void TowerEnemy::RestoreTint() {
  if (skeAnim) skeAnim->SetFlash({0, 0, 0, 0});
}

const FieldTable<TowerEnemy>& TowerEnemy::Fields() {
  // Built on the first call and shared by all towers afterwards.
  static const auto table = FieldTable<TowerEnemy>()
                                .Add("timeRate", &TowerEnemy::timeRate)
                                .Add("startHealth", &TowerEnemy::startHealth)
                                .Add("checkEndWayEnemy", &TowerEnemy::checkEndWayEnemy)
                                .Add("stBulletFollow", &TowerEnemy::stBulletFollow)
                                .Add("maxX", &TowerEnemy::maxX)
                                .Add("minX", &TowerEnemy::minX)
                                .Add("yBullet", &TowerEnemy::yBullet)
                                .Add("stSpawCoin", &TowerEnemy::stSpawCoin)
                                .Add("numberCoin", &TowerEnemy::numberCoin)
                                .Add("nbPercent", &TowerEnemy::nbPercent)
                                .Add("stWinStage", &TowerEnemy::stWinStage);
  return table;
}

}  // namespace game
