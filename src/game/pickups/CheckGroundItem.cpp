/*
 * Remembers the first trigger contact with a "Ground" object; the flag then stays set.
 */
#include "game/pickups/CheckGroundItem.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace game {

void CheckGroundItem::OnTriggerEnter2D(engine::Collider& other) {
  if (other.object().CompareTag("Ground")) touchedGround_ = true;
}

}  // namespace game
