#include "game/player/HealPlayerManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/laser/Laser.h"
#include "engine/physics/Collider.h"
#include "game/home/Vibration.h"
#include "game/level/GameScreenManager.h"
#include "game/level/HealthBarManager.h"
#include "game/level/UIGameScreenManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooting.h"
#include "game/player/SpineAnimationPlayer.h"
#include "game/progress/GameContext.h"
#include "game/stage/CameraManager.h"

namespace game {

namespace {

// The camera's impact shake (its third preset) and the hit that shakes it fully.
constexpr int kShakeImpact = 2;
constexpr float kHeavyHit = 30.0f;
// The intro level cannot be lost: damage stops at this much health.
constexpr float kIntroHealthFloor = 20;
// Damage of a laser beam touching the player.
constexpr int kLaserDamage = 10;
}  // namespace

HealPlayerManager::HealPlayerManager() {
  Receive("TakeDamage", &HealPlayerManager::TakeDamage);
  Receive("TakeKnockBack", &HealPlayerManager::TakeKnockBack);
  Receive("TakeSlow", &HealPlayerManager::TakeSlow);
  Receive("TakeImmobile", &HealPlayerManager::TakeImmobile);
}

void HealPlayerManager::Awake() {
  playerController = object().GetComponentInParent<PlayerController>();
  playerMovement = object().GetComponentInParent<PlayerMovement>();
  spineAnimPlayer = object().GetComponentInParent<SpineAnimationPlayer>();
}

void HealPlayerManager::Start() {
  uiGameScreenManager = UIGameScreenManager::current;
  percentHealthLost = 0;
  for (engine::Laser* laser : engine::Laser::AllIn(scene())) {
    int id = laser->OnHit([this](const engine::LaserHit& hit) {
      if (hit.collider) LaserOnOnLaserHitTriggered(*hit.collider);
    });
    laserListeners_.push_back({laser->object().ref(), laser, id});
    laser->SwitchOn();
  }
}

void HealPlayerManager::OnDestroy() {
  // Lasers that outlive this player must not call into it.
  for (const LaserListener& l : laserListeners_)
    if (engine::Object* o = l.object.get())
      for (engine::Laser* laser : o->GetComponents<engine::Laser>())
        if (laser == l.laser) laser->RemoveListener(l.id);
  laserListeners_.clear();
}

void HealPlayerManager::LaserOnOnLaserHitTriggered(engine::Collider& hit) {
  if (&hit.object() != &object()) return;
  log().Info("^^");
  TakeDamage(kLaserDamage);
}

void HealPlayerManager::SetHeal(float h) {
  healPlayer = totalHeal = healthLost = h;
  if (HealthBarManager::current) HealthBarManager::current->SetBar(h);
}

bool HealPlayerManager::Immune() const { return spineAnimPlayer && spineAnimPlayer->isHurt; }

void HealPlayerManager::TakeDamage(int d) {
  if (GameContext::playerDie || (playerController && playerController->isImmortal)) return;
  // The exit reached, the level is won: a shot still in flight or a trap must
  // not turn the victory (already paid and stored) into a defeat under its dialog.
  if (GameContext::isMissionComplete) return;
  if (healPlayer <= 0 || Immune() || (GameContext::isSceneIntro && healPlayer <= kIntroHealthFloor)) return;
  healPlayer -= static_cast<float>(d);
  if (GameScreenManager::current) GameScreenManager::current->ActiveEffectHurt();
  if (d > 0) {
    Vibration::PlayerHit(runtime().device());
    // The view jolts with the hit, a heavy one more than a graze.
    if (CameraManager::current)
      CameraManager::current->ShakeScaled(kShakeImpact,
                                          std::clamp(static_cast<float>(d) / kHeavyHit, 0.3f, 1.0f));
  }
  CheckHurt(timeHurt);
  healPlayer = std::max(healPlayer, 0.0f);
  if (healPlayer < healthLost) {
    healthLost = healPlayer;
    percentHealthLost = totalHeal > 0 ? 100 - healPlayer / totalHeal * 100 : 100;
  }
  if (HealthBarManager::current) HealthBarManager::current->TakeHealthBar(healPlayer);
  // At 0 the HUD reports the death: pause, defeat music, the death sequence.
  if (healPlayer == 0 && uiGameScreenManager) uiGameScreenManager->PlayerDie();
}

void HealPlayerManager::CheckHurt(float seconds) {
  bool still =
      playerMovement && !playerMovement->isMoving && !playerMovement->isLay && !playerMovement->isJumping;
  if (spineAnimPlayer && still && !GameContext::isShooting && !GameContext::playingSkill) {
    if (GameContext::playerKnockBack)
      spineAnimPlayer->SetAnimation(spineAnimPlayer->knockBackAnimation, false);
    else
      spineAnimPlayer->SetAnimation(spineAnimPlayer->hurtAnimation, 1.0f, true);
  }
  if (spineAnimPlayer) spineAnimPlayer->SetAnimationHurt(seconds);
}

void HealPlayerManager::TakeKnockBack(float posX) {
  if (playerController && playerController->playerShooting) playerController->playerShooting->DisableFire();
  if (!GameContext::playerDie) {
    if (playerController) playerController->KnockBack(posX);
    return;
  }
  if (playerMovement) playerMovement->normalizedHorizontalSpeed = 0;
  if (playerController) scene().tweens().Kill(playerController->object());
  if (spineAnimPlayer) spineAnimPlayer->SetAnimation(spineAnimPlayer->die2Animation, false);
}

void HealPlayerManager::TakeSlow(float seconds) {
  log().Info("slow now");
  if (playerMovement && !GameContext::playerDie) playerMovement->Slow(seconds);
}

void HealPlayerManager::TakeImmobile(float seconds) {
  log().Info("immobile now");
  if (playerMovement && !GameContext::playerDie) playerMovement->Hold(seconds);
}

void HealPlayerManager::HealDamage(int n) {
  if (healPlayer < 0 || healPlayer >= totalHeal) return;
  healPlayer = std::min(totalHeal, healPlayer + static_cast<float>(n));
  if (HealthBarManager::current) HealthBarManager::current->HealBar(healPlayer);
}

}  // namespace game
