/*
 * Runs a spawn timer and a zone check side by side, and sends out a worm when both hold in the
 * same frame. Damage comes in as a "TakeDamage" message and shrinks the health bar until health
 * reaches 0. From there the death animation takes over: its events, hooked up in Start, spawn the
 * dead worm and then switch the nest off. The `die` flag stops the spawning as soon as health is
 * gone, while that animation still plays.
 */
#include "game/enemies/LairWormEnemy.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/base/GameUtil.h"
#include "game/enemies/DamageAmount.h"
#include "game/enemies/KillReport.h"
#include "game/enemies/LevelPlayer.h"
#include "game/progress/GameContext.h"

namespace game {

LairWormEnemy::LairWormEnemy() {
  Receive("TakeDamage", [this](const engine::MessageArg& amount) { TakeDamage(WholeDamage(amount)); });
}

void LairWormEnemy::Awake() {
  if (!skeAnim) skeAnim = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void LairWormEnemy::Start() {
  healthEnemy = startHealth;  // a nest is as tough in every mode
  if (skeAnim && skeAnim->state())
    skeAnim->state()->OnEvent(
        [this](const engine::TrackEntry&, const engine::EventKey& e) { OnEvent(e.name()); });
}

bool LairWormEnemy::InZone(engine::Vec2 p) const {
  // With a marker missing the zone counts as empty, so the nest sends out nothing.
  if (!posBelow || !posUpper || !posLeft || !posRight) return false;
  return p.x > posLeft->transform().position().x && p.x < posRight->transform().position().x &&
         p.y > posBelow->transform().position().y && p.y < posUpper->transform().position().y;
}

void LairWormEnemy::Update() {
  if (die || GameContext::isPause) return;
  if (!transformPlayer) transformPlayer = LevelPlayer::Find(scene());
  engine::Object* player = transformPlayer.get();
  if ((timeFire += time().deltaTime()) >= timeRate) {
    // The timer restarts from 0 and drops any overshoot: with a rate of 2, a frame that brings it
    // to 2.1 still leaves a full 2 seconds to the next spawn.
    timeFire = 0;
    isPool = true;
  }
  isSpaw = player && InZone(player->transform().position());
  if (!isPool) return;
  isPool = false;  // used up, whether or not the player is there to meet it
  if (!isSpaw) return;
  // The upper bound is left out of the draw, so this gives 1 or 2; without `stUp` it is 1, the
  // floor worm.
  i = stUp ? scene().runtime().random().Range(1, 3) : 1;
  scene().pools().Spawn("EnemyPool", i == 2 ? "SmallWorm2" : "SmallWorm", transform().position());
}

void LairWormEnemy::TakeDamage(int hel) {
  // Hits that land during the death animation stop here, so the kill is counted once.
  if (healthEnemy <= 0) return;
  if (parentHealth) parentHealth->SetActive(true);
  // Negative damage counts as 0 and health stops at 0: a hit of 45 on 30 health leaves 0, which
  // keeps the bar's scale from turning negative.
  healthEnemy = std::max(0, healthEnemy - std::max(0, hel));
  if (healthBar) {
    engine::Transform& bar = healthBar->transform();
    // The cast keeps the fraction that whole-number division would lose: 75 of 100 health gives a
    // bar scale of 0.75.
    bar.SetLocalScale(
        {static_cast<float>(healthEnemy) / static_cast<float>(startHealth), bar.localScale().y});
  }
  if (healthEnemy > 0) return;
  KillReport::AddKill();
  if (targetEnemy) targetEnemy->SetActive(false);
  die = true;
  // Asked for after this nest's own target object is hidden and `die` is set.
  LevelPlayer::FindNextTargetNow(scene());
  if (skeAnim) {
    skeAnim->SetLoop(false);
    skeAnim->SetAnimationName(dieSpine);
  }
}

void LairWormEnemy::OnEvent(const std::string& name) {
  if (name == dieEvent)
    GameUtil::ObjectPoolSpawn(scene(), "EffectPool", "DeadWorm", transform().position(), 0);
  else if (name == enddie)
    object().SetActive(false);
}

void LairWormEnemy::OnBecameVisible() {
  // A dying nest that scrolls back into view must not offer itself to the aim again.
  if (targetEnemy && !die) targetEnemy->SetActive(true);
}

void LairWormEnemy::OnBecameInvisible() {
  if (targetEnemy) targetEnemy->SetActive(false);
}

const FieldTable<LairWormEnemy>& LairWormEnemy::Fields() {
  static const auto table = FieldTable<LairWormEnemy>()
                                .Add("timeRate", &LairWormEnemy::timeRate)
                                .Add("startHealth", &LairWormEnemy::startHealth)
                                .Add("stUp", &LairWormEnemy::stUp);
  return table;
}

}  // namespace game
