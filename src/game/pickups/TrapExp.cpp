#include "game/pickups/TrapExp.h"

#include "engine/physics/Collider.h"
#include "game/enemies/DamageAmount.h"

namespace game {

TrapExp::TrapExp() {
  Receive("TakeDamage", [this](const engine::MessageArg& amount) { TakeDamage(WholeDamage(amount)); });
}

void TrapExp::Start() { startHealth = healthTrap; }

void TrapExp::OnTriggerEnter2D(engine::Collider& other) {
  if (!IsPlayer(other) || startexp) return;
  startexp = true;  // one blast, even if the player touches it twice in a tick
  SendStun(Stun::Damage, other.object());
  Blast();
  HideTrap();
}

}  // namespace game
