/*
 * Sets the touch threshold on the object's own image; without an image nothing happens.
 */
#include "game/home/AlphaButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

void AlphaButton::Start() {
  if (auto* image = object().GetComponent<engine::ui::Image>())
    image->alphaHitTestMinimumThreshold = kAlphaThreshold;
}

}  // namespace game
