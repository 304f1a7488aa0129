/*
 * Sends scaled damage each time a hurt box enters the trigger, keeping the result in damagelv.
 */
#include "game/bosses/LazeHowler.h"

#include "engine/physics/Collider.h"
#include "game/enemies/PlayerHurt.h"

namespace game {

void LazeHowler::OnTriggerEnter2D(engine::Collider& other) {
  if (PlayerHurt::IsHurtBox(other.object())) damagelv = PlayerHurt::SendScaled(other.object(), damage);
}

}  // namespace game
