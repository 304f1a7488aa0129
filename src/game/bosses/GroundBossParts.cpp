#include "game/bosses/GroundBossParts.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "game/bosses/FlyBossHealthBar.h"
#include "game/enemies/EnemyGeneral.h"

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
  if (!boss.parenthealthBar) {
    FlyBossHealthBar bar = FlyBossHealthBar::Build(boss.scene());
    boss.parenthealthBar = bar.root;
    boss.listHealthBoss = bar.segments;
  }
  boss.parenthealthBar->SetActive(false);
}

void GroundBossParts::DropBar(EnemyGeneral& boss) {
  engine::Object* bar = boss.parenthealthBar;
  if (bar && !bar->destroyRequested() && !bar->IsChildOf(boss.object())) boss.scene().Destroy(*bar);
}

void GroundBossParts::GatedHit(EnemyGeneral& boss, bool& setDamage, int hel, float gateSeconds) {
  setDamage = true;
  boss.HurtFlash();
  boss.SetHealthBar(hel);
  boss.Invoke("ReleaseGate", gateSeconds);
}

}  // namespace game
