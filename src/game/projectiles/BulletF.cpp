/*
 * Burns what its box touches through CombatFx, with a delayed switch-on for the box.
 */
#include "game/projectiles/BulletF.h"

#include "engine/core/Object.h"
#include "game/projectiles/CombatFx.h"

namespace game {

bool BulletF::Accepts(std::string_view tag) const { return tag == "Enemy" || tag == "HealthBoneBoss"; }

void BulletF::SendDamage(engine::Object& target) { CombatFx::Burn(target, damage); }

void BulletF::EnableBoxCollider() {
  Invoke("EnableBox", kEnableDelay, [this] {
    if (boxCollier) boxCollier->SetActive(true);
  });
}

void BulletF::DisableBoxCollider() {
  // A pending switch-on must be dropped, or the box would come back on after being disabled.
  CancelInvoke("EnableBox");
  if (boxCollier) boxCollier->SetActive(false);
}

}  // namespace game
