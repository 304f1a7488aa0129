/*
 * Ends the bullet on its first contact with the ground or the player, or on leaving the view; a
 * contact with anything else is ignored.
 */
#include "game/enemies/PatternBulletEnemy.h"

#include "engine/core/Object.h"
#include "engine/patterns/PatternBullet.h"
#include "engine/physics/Collider.h"
#include "game/enemies/PlayerHurt.h"

namespace game {

void PatternBulletEnemy::OnTriggerEnter2D(engine::Collider& other) {
  // Once put away, the bullet ignores further contacts, so it cannot hurt twice.
  if (!object().activeInHierarchy()) return;
  engine::Object& hit = other.object();
  PlayerHurt::BulletHit what = PlayerHurt::Classify(hit);
  if (what == PlayerHurt::BulletHit::None) return;
  PutAway();
  if (what == PlayerHurt::BulletHit::Player) PlayerHurt::SendScaled(hit, damage);
}

void PatternBulletEnemy::PutAway() {
  if (!object().activeInHierarchy()) return;
  // A bullet without a flight component has no emitter pool to return to and is just deactivated.
  if (auto* flight = GetComponent<engine::PatternBullet>())
    flight->ReturnToPool();
  else
    object().SetActive(false);
}

}  // namespace game
