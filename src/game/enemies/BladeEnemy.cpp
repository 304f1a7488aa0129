/*
 * Chooses each frame between walking, standing and slashing. CheckPlayer sets sttdistance and
 * stdontmove from the player's position, and sttshot marks a running attack, blocking walking and
 * a new start until the endAttack event or a loss of ground clears it. Skeleton events switch the
 * slash box, set off the death blast and finally re-arm and pool the enemy.
 */
#include "game/enemies/BladeEnemy.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "game/enemies/AttackBoxEnemy.h"
#include "game/enemies/EnemySounds.h"
#include "game/progress/GameContext.h"

namespace game {

void BladeEnemy::Awake() {
  EnemyGeneral::Awake();
  if (blade && !boxAttack) boxAttack = blade->GetComponent<engine::BoxCollider>();
}

void BladeEnemy::Start() {
  EnemyGeneral::Start();
  if (blade)
    if (auto* hurter = blade->GetComponent<AttackBoxEnemy>()) hurter->damageStart = damageEnemyStart;
  SetSlash(false);
}

engine::Vec2 BladeEnemy::PlayerMarker() {
  if (engine::Object* marker = posPlayer.get()) return marker->transform().position();
  engine::Object* player = Player();
  return player ? player->transform().position() : transform().position();
}

void BladeEnemy::Update() {
  if (die || GameContext::isPause) return;
  // An enemy without a controller counts as grounded, so it can still walk and attack.
  bool grounded = !controller() || controller()->isGrounded();
  if (!grounded) sttshot = false;
  CheckPlayer();
  if (sttdistance) {
    if (grounded && !sttshot) {
      sttshot = true;
      if (skeAnimGeneral) skeAnimGeneral->SetAnimationName(attackSpine);
    }
  } else if (!sttshot) {
    // In the air the direction and speed are left as they were; they are chosen again on landing.
    if (grounded) {
      SetDir();
      SetSpeed();
    }
    if (stdontmove)
      SetIdleSpine();
    else
      SetMove();
  }
  UpdateCharacter();
}

void BladeEnemy::CheckPlayer() {
  if (CheckPlayerSide() >= distance) {
    sttdistance = stdontmove = false;
    return;
  }
  float bottom = transform().position().y, top = bottom;
  if (box) {
    float centre = transform().TransformPoint(box->offset()).y;
    // The absolute scale keeps bottom below top when the body is flipped. A centre of 1, a size of
    // 1.6 and a scale of 1 give 0.2 to 1.8, so a marker at 2 makes it stand.
    float half = box->size().y * std::fabs(transform().lossyScale().y) / 2;
    bottom = centre - half;
    top = centre + half;
  }
  float markerY = PlayerMarker().y;
  // Both comparisons are strict, so without a box, where bottom equals top, the enemy stands and
  // doesn't attack.
  sttdistance = markerY > bottom && markerY < top;
  stdontmove = !sttdistance;
}

void BladeEnemy::TakeDamage(int amount) {
  if (!die && healthEnemy > 0) HurtFlash();
  SetHealthBar(amount);
}

void BladeEnemy::SetSlash(bool on) {
  if (boxAttack) boxAttack->SetEnabled(on);
}

void BladeEnemy::OnSpineEvent(const std::string& name) {
  if (name == attack) {
    SetSlash(true);
    EnemySounds::Play(&AudioClips::bladeSlash);
  } else if (name == endAttack) {
    SetSlash(false);
    // Clearing both flags lets the next Update judge the distance afresh and start another slash
    // if the player is still there.
    sttdistance = sttshot = false;
  } else if (name == startDie) {
    // Death can interrupt a slash before endAttack arrives, which would leave the box live on a
    // dying body.
    SetSlash(false);
    DeathBlast();
  } else if (name == enddie && die) {
    Rearm();
    ReturnToPool();
  }
}

void BladeEnemy::Rearm() {
  RearmGeneral();
  sttshot = sttdistance = stdontmove = false;
  SetSlash(false);
  if (targetEnemy) targetEnemy->SetActive(true);
  SetIdleSpine();
}

void BladeEnemy::OnBecameVisible() {
  if (engine::Object* player = Player()) {
    engine::Object* marker = player->FindDeep("PositionPlayer");
    posPlayer = marker ? marker : player;
  }
}

void BladeEnemy::OnBecameInvisible() { GiveUpTarget(); }

}  // namespace game
