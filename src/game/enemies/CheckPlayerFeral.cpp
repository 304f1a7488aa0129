/*
 * Relays a hurt-box contact to `feral`, looking the reference up at each touch so that an empty
 * one sends nothing.
 */
#include "game/enemies/CheckPlayerFeral.h"

#include "engine/physics/Collider.h"
#include "game/enemies/PlayerHurt.h"

namespace game {

void CheckPlayerFeral::OnTriggerEnter2D(engine::Collider& other) {
  if (engine::Object* target = feral.get(); target && PlayerHurt::IsHurtBox(other.object()))
    target->SendMessage("TakePlayer", true, false);
}

}  // namespace game
