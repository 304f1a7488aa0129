/*
 * Moves a bomb by its own velocity instead of a rigid body's, and only between Drop and the blast.
 * The dropped_ flag gates falling, hitting and leaving the view alike.
 */
#include "game/enemies/BoomFlyBoomer.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/base/GameUtil.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/PlayerHurt.h"

namespace game {

void BoomFlyBoomer::Drop(float gravityScale) {
  dropped_ = true;
  gravityScale_ = gravityScale;
  // A bomb can be dropped again, so speed from an earlier fall must not carry over.
  velocity_ = {};
}

void BoomFlyBoomer::Hold() {
  dropped_ = false;
  gravityScale_ = 0;
  velocity_ = {};
}

void BoomFlyBoomer::Update() {
  if (!dropped_) return;
  const float dt = time().deltaTime();
  // Speed changes before position: at gravity -25, scale 1 and a 0.02 s frame, the first step is
  // -0.5 * 0.02 = -0.01.
  velocity_.y += gravity * gravityScale_ * dt;
  transform().Translate(velocity_ * dt);
}

void BoomFlyBoomer::OnTriggerEnter2D(engine::Collider& other) {
  if (!dropped_) return;  // a bomb in its rack is no danger yet
  engine::Object& hit = other.object();
  PlayerHurt::BulletHit what = PlayerHurt::Classify(hit);
  if (what == PlayerHurt::BulletHit::None) return;
  Explode();
  if (what == PlayerHurt::BulletHit::Player) damageLv = PlayerHurt::SendScaled(hit, damageStart);
  PutAway();
}

void BoomFlyBoomer::OnBecameInvisible() {
  if (dropped_ && objPool && object().activeInHierarchy()) GameUtil::ObjectPoolDespawnBulletEnemy(object());
}

void BoomFlyBoomer::Explode() {
  GameUtil::ObjectPoolSpawn(scene(), "Explosion1", transform().position(), 0);
  EnemySounds::Play(&AudioClips::grenadeHit);
}

void BoomFlyBoomer::PutAway() {
  // Clearing dropped_ first keeps OnBecameInvisible from despawning the bomb a second time.
  Hold();
  if (objPool)
    GameUtil::ObjectPoolDespawnBulletEnemy(object());
  else
    object().SetActive(false);
}

}  // namespace game
