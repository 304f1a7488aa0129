/*
 * Moves her between three states held in flags: dormant (stIdle), hunting, and clawing (sttshot).
 * Update measures the player's distance, then either begins an attack or walks; the attack's own
 * animation events switch the claw box and end it. Rearm restores the dormant state, both at Start
 * and whenever she is put away, so a reused girl begins like a new one.
 */
#include "game/enemies/FeralGirl.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "game/enemies/AttackBoxEnemy.h"
#include "game/enemies/EnemySounds.h"
#include "game/progress/GameContext.h"

namespace game {

FeralGirl::FeralGirl() {
  Receive("TakePlayer",
          [this](const engine::MessageArg& entered) { TakePlayer(engine::MessageArgAs<bool>(entered)); });
}

void FeralGirl::Awake() {
  EnemyGeneral::Awake();
  if (hand && !boxAttack) boxAttack = hand->GetComponent<engine::BoxCollider>();
}

void FeralGirl::Start() {
  EnemyGeneral::Start();
  if (hand)
    if (auto* hurter = hand->GetComponent<AttackBoxEnemy>()) hurter->damageStart = damageEnemyStart;
  Rearm();
}

void FeralGirl::Update() {
  if (GameContext::isPause) return;
  // Without a controller she counts as grounded. In the air CheckPlayer is skipped, so sttdistance
  // keeps its last value.
  bool grounded = !controller() || controller()->isGrounded();
  if (grounded) CheckPlayer();
  // sttshot blocks walking and a second attack until the endAttack event clears it, even if the
  // player has left her reach meanwhile.
  if (stIdle || die || sttdistance || sttshot) {
    if (sttdistance && !stIdle && !die && !sttshot) {
      sttshot = true;
      if (skeAnimGeneral) skeAnimGeneral->SetAnimationName(attackSpine);
    }
  } else {
    if (grounded) {
      SetDir();
      SetSpeed();
    }
    SetMove();
  }
  UpdateCharacter();
}

void FeralGirl::CheckPlayer() {
  sttdistance = CheckPlayerSide() < distance;
  // Waking needs the player out of reach again: with distance 0.2, a result of 0.1 leaves her
  // asleep and 0.3 wakes her.
  if (!sttdistance && checkStartFeral && stIdle) WakeUp();
}

void FeralGirl::WakeUp() {
  stIdle = false;
  if (skeAnimGeneral) skeAnimGeneral->SetAnimationName(walkSpine);
  if (box) box->SetEnabled(true);
  if (targetEnemy) targetEnemy->SetActive(true);
  SetBaseTint({1, 1, 1, 1});
  EnemySounds::Play(&AudioClips::feralWake);
}

void FeralGirl::TakeDamage(int amount) {
  if (stIdle) return;  // asleep she has no body to hit
  if (!die) HurtFlash();
  SetHealthBar(amount);
}

void FeralGirl::SetClaw(bool on) {
  if (boxAttack) boxAttack->SetEnabled(on);
}

void FeralGirl::OnSpineEvent(const std::string& name) {
  if (name == attack) {
    SetClaw(true);
    EnemySounds::Play(&AudioClips::bladeSlash);
  } else if (name == endAttack) {
    SetClaw(false);
    sttshot = false;
  } else if (name == startdie) {
    SetClaw(false);
  } else if (name == enddie && die) {
    PutAway();
  }
}

void FeralGirl::OnBecameVisible() {
  checkOncame = true;
  SetClaw(false);
}

void FeralGirl::OnBecameInvisible() {
  GiveUpTarget();
  // Once woken she stays in play off screen and keeps hunting.
  if (checkOncame && stIdle) PutAway();
}

void FeralGirl::PutAway() {
  Rearm();
  if (objpool)
    object().SetActive(false);
  else
    ReturnToPool();
}

void FeralGirl::Rearm() {
  RearmGeneral();
  stIdle = true;
  // TakePlayer can only set checkStartFeral, so it has to be cleared here or the next life would
  // wake without a visit.
  checkStartFeral = checkOncame = false;
  sttdistance = sttshot = false;
  if (box) box->SetEnabled(false);
  SetClaw(false);
  SetIdleSpine();
  if (targetEnemy) targetEnemy->SetActive(false);
  SetBaseTint(kDormantTint);
}

}  // namespace game
