/*
 * Ends a bullet's flight at its first hit that counts or on leaving the view; the Live checks make
 * later callbacks for a spent bullet do nothing.
 */
#include "game/enemies/BulletEnemyNormal.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/enemies/PlayerHurt.h"

namespace game {

void BulletEnemyNormal::OnBecameInvisible() {
  if (Live()) DespawBullet();
}

void BulletEnemyNormal::OnTriggerEnter2D(engine::Collider& other) {
  if (!Live()) return;
  engine::Object& hit = other.object();
  PlayerHurt::BulletHit what = PlayerHurt::Classify(hit);
  if (what == PlayerHurt::BulletHit::None) return;
  DespawBullet();
  if (what == PlayerHurt::BulletHit::Player) PlayerHurt::Send(hit, damage);
}

}  // namespace game
