/*
 * Flies a pooled bullet and ends it at its first hit that counts.
 */
#include "game/enemies/BulletGeneral.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/base/GameUtil.h"
#include "game/enemies/PlayerHurt.h"

namespace game {

void BulletGeneral::Move() {
  // Turned by 90 degrees, a bullet with direction (1, 0) and speed 2 climbs 0.04 in a 0.02 s
  // frame.
  transform().Translate(direction.Rotated(transform().rotation()) * (speed * time().deltaTime()));
}

void BulletGeneral::DespawBullet() {
  // Hitting and leaving the view can both call this; the check stops a second return to the pool.
  if (object().activeInHierarchy()) GameUtil::ObjectPoolDespawnBulletEnemy(object());
}

void BulletGeneral::OnTriggerEnter2D(engine::Collider& other) {
  if (!object().activeInHierarchy()) return;
  engine::Object& hit = other.object();
  PlayerHurt::BulletHit what = PlayerHurt::Classify(hit);
  if (what == PlayerHurt::BulletHit::None) return;
  DespawBullet();
  if (what == PlayerHurt::BulletHit::Player) PlayerHurt::SendScaled(hit, damage);
}

}  // namespace game
