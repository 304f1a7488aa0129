/*
 * Registers the hiding step under the name "Hide", so that OnEnable can schedule it by that name.
 */
#include "game/enemies/MuzzleFlash.h"

#include "engine/core/Object.h"

namespace game {

MuzzleFlash::MuzzleFlash() {
  DeclareMethod("Hide", [this] { object().SetActive(false); });
}

void MuzzleFlash::OnEnable() { Invoke("Hide", seconds); }

}  // namespace game
