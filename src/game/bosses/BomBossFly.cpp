/*
 * Moves the flying boss's shells and rockets and ends them on a hit, on leaving the screen or when
 * FlyBossGeneral::stBossFlyDie is set. Bullets with stBulletHell skip Update's work and share only
 * the touch and screen handling.
 */
#include "game/bosses/BomBossFly.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/patterns/PatternBullet.h"
#include "engine/physics/Collider.h"
#include "game/bosses/FlyBossGeneral.h"
#include "game/bosses/PoolFlyBoss.h"
#include "game/enemies/DifficultyScale.h"
#include "game/enemies/PlayerHurt.h"

namespace game {

void BomBossFly::Start() { damageLv = DifficultyScale::Damage(damageStart); }

void BomBossFly::Update() {
  if (stBulletHell) return;
  // Normalizing after the turn into world space leaves the pace to speed alone, whatever the
  // length of direction.
  const engine::Vec2 step = transform().localToWorld().ApplyVector(direction).Normalized();
  transform().Translate(step * (speed * time().deltaTime()));
  if (FlyBossGeneral::stBossFlyDie) {
    Explode();
    object().SetActive(false);
  }
}

void BomBossFly::OnTriggerEnter2D(engine::Collider& other) {
  engine::Object& hit = other.object();
  if (PlayerHurt::IsHurtBox(hit)) {
    PlayerHurt::Send(hit, damageLv);
  } else if (!hit.CompareTag("Ground")) {
    return;
  }
  if (stExp) Explode();
  PutAway();
}

// The active check keeps a bomb that is already put away from being returned a second time.
void BomBossFly::OnBecameInvisible() {
  if (object().activeInHierarchy()) PutAway();
}

void BomBossFly::Explode() { PoolFlyBoss::Explosion(transform().position()); }

void BomBossFly::PutAway() {
  // A pattern bullet without a PatternBullet component falls through to plain deactivation.
  if (stBulletHell)
    if (auto* flight = GetComponent<engine::PatternBullet>()) {
      flight->ReturnToPool();
      return;
    }
  object().SetActive(false);
}

}  // namespace game
