/*
 * Static steps that a ground boss calls from its own methods, working on the boss's public state.
 * The hit gate and the frozen flag stay with the boss and come in by reference, so one flag has to
 * serve both TakeShot and TakeBlast for the gate to hold across them.
 */
#include "game/bosses/GroundBossParts.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/bosses/FlyBossHealthBar.h"
#include "game/enemies/EnemyGeneral.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/KillReport.h"
#include "game/home/Vibration.h"
#include "game/level/StateControl.h"

namespace game {

void GroundBossParts::Play(EnemyGeneral& boss, const std::string& name, bool loop) {
  engine::SkeletonAnimation* body = boss.skeAnimGeneral;
  if (!body || name.empty()) return;
  body->SetLoop(loop);
  body->state()->SetAnimation(0, name, loop);
}

void GroundBossParts::SetDefaultLoop(EnemyGeneral& boss, const std::string& name) {
  engine::SkeletonAnimation* body = boss.skeAnimGeneral;
  if (!body || name.empty()) return;
  body->SetLoop(true);
  body->SetAnimationName(name);
}

void GroundBossParts::MakeBar(EnemyGeneral& boss) {
  // A bar the boss already has is kept, and only hidden.
  if (!boss.parenthealthBar) {
    FlyBossHealthBar bar = FlyBossHealthBar::Build(boss.scene());
    boss.parenthealthBar = bar.root;
    boss.listHealthBoss = bar.segments;
  }
  boss.parenthealthBar->SetActive(false);
}

void GroundBossParts::DropBar(EnemyGeneral& boss) {
  engine::Object* bar = boss.parenthealthBar;
  // A bar parented to the boss is left alone, since it goes with the boss; one already being
  // destroyed is not destroyed twice.
  if (bar && !bar->destroyRequested() && !bar->IsChildOf(boss.object())) boss.scene().Destroy(*bar);
}

void GroundBossParts::GatedHit(EnemyGeneral& boss, bool& setDamage, int hel, float gateSeconds) {
  setDamage = true;
  boss.HurtFlash();
  boss.SetHealthBar(hel);
  // The boss must declare "ReleaseGate" and clear its flag there, or the gate stays shut.
  boss.Invoke("ReleaseGate", gateSeconds);
}

void GroundBossParts::TakeShot(EnemyGeneral& boss, bool& setDamage, int hel) {
  // A hit of 89 counts even while the gate is closed; one of 90 is dropped then.
  if (hel < kBigHit) {
    boss.HurtFlash();
    boss.SetHealthBar(hel);
    return;
  }
  if (setDamage) return;
  GatedHit(boss, setDamage, hel, kBigHitGateSeconds);
}

void GroundBossParts::TakeBlast(EnemyGeneral& boss, bool& setDamage, int hel) {
  if (setDamage) return;
  GatedHit(boss, setDamage, hel, kHitGateSeconds);
}

void GroundBossParts::BeginDeath(EnemyGeneral& boss) {
  if (engine::SkeletonAnimation* body = boss.skeAnimGeneral) {
    body->timeScale = 1;
    body->SetLoop(false);
  }
}

void GroundBossParts::ReportDeath(EnemyGeneral& boss, engine::AudioClip AudioClips::*sound) {
  EnemySounds::Play(sound);
  KillReport::BossKilled();
  Vibration::BossDeath(boss.runtime().device());
}

void GroundBossParts::HoldDeathEnd(EnemyGeneral& boss, bool& frozen) {
  // Setting frozen first keeps a repeated end event from completing the level again.
  if (!boss.die || frozen) return;
  frozen = true;
  if (boss.skeAnimGeneral) boss.skeAnimGeneral->timeScale = 0;
  if (StateControl::current) StateControl::current->MissionComplete();
}

float GroundBossParts::HealthShare(const EnemyGeneral& boss) {
  // A start health of zero gives 0 instead of a division by zero.
  return boss.healthEnemyStart > 0 ? boss.healthEnemy / boss.healthEnemyStart : 0.0f;
}

}  // namespace game
