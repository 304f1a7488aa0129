/*
 * Specialises the shared Enemys behaviour for a walker that jumps or turns at tagged walls.
 * `faceIsLeft` is the state its methods share: those that change it here call FlipEnemy
 * afterwards, which brings the walking direction, the wall probe and the animation into line.
 */
#include "game/enemies/Enemy1.h"

#include "engine/core/Runtime.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "game/enemies/DamageEnemy.h"
#include "game/enemies/LevelPlayer.h"
#include "game/enemies/SpineAnimationEnemy.h"
#include "game/progress/GameContext.h"

namespace game {

void Enemy1::Start() {
  Enemys::Start();
  // Drawn after the base Start, so it replaces any speed set there.
  runSpeed = runtime().random().Range(kMinRunSpeed, kMaxRunSpeed);
  FlipEnemy();
}

void Enemy1::Update() {
  if (isDie || isFreezing || GameContext::isPause) return;
  UpdateCharacter();
}

void Enemy1::SetDirectionEnemy(bool isLeft) {
  faceIsLeft = isLeft;
  FlipEnemy();
}

void Enemy1::FlipEnemy() {
  normalizedHorizontalSpeed = faceIsLeft ? -1.0f : 1.0f;
  KeepOnFacingSide(posCheckWall);
  if (spineAnimationEnemy) spineAnimationEnemy->CheckFlip(faceIsLeft);
}

void Enemy1::CheckDirection() {
  if (!player) player = Player();
  if (!player) return;
  // At equal x it faces left.
  faceIsLeft = transform().position().x >= player->transform().position().x;
  FlipEnemy();
}

void Enemy1::CheckJump() {
  std::string tag = ProbeTag(posCheckWall, layerBoundary);
  if (tag == "CanJump") {
    // In the air the marker is ignored, so a jump cannot be restarted halfway.
    if (controller() && controller()->isGrounded()) Jump();
  } else if (tag == "CanotJump") {
    faceIsLeft = !faceIsLeft;
    FlipEnemy();
  }
}

void Enemy1::SetBoxDamage() {
  // DamageEnemy takes this as its base and scales it at each hit.
  if (damageEnemy) damageEnemy->damageStart = damage;
}

void Enemy1::DisableBoxDame() {
  if (boxDame) boxDame->SetActive(false);
}

void Enemy1::EnableBoxDame() {
  if (boxDame) boxDame->SetActive(true);
}

void Enemy1::OnTriggerEnter2D(engine::Collider& other) {
  if (isActive) return;  // a walking spider ignores volumes
  if (other.object().CompareTag("ActiveEnemy"))
    isActive = true;
  else if (other.object().CompareTag("Abyss"))
    Die();
}

void Enemy1::OnBecameVisible() {
  if (!player) {
    player = Player();
    playerTransform = player;
  }
  isVisible = true;
}

void Enemy1::OnBecameInvisible() {
  // Turning to the player on leaving the view heads the spider back instead of farther away.
  CheckDirection();
  LeaveView();
}

void Enemy1::SendMesengerToPlayer() { LevelPlayer::FindNextTargetNow(scene()); }

void Enemy1::OnSpawned(const SpawEnemy::SpawnInfo& info) {
  Enemys::OnSpawned(info);
  // The side is inverted: a spawn with `isLeft` true faces right.
  SetDirectionEnemy(!info.isLeft);
  // Spawned spiders need no "ActiveEnemy" volume, and from here on OnTriggerEnter2D returns at
  // once.
  isActive = true;
}

const FieldTable<Enemy1>& Enemy1::Fields() {
  // Built once, on the first call, then shared by reference.
  static const FieldTable<Enemy1> table = [] {
    FieldTable<Enemy1> t;
    AddMapFields(t);
    return t;
  }();
  return table;
}

}  // namespace game
