#pragma once
// Marks the shield picture of a character: a bubble shown while the player
// is immortal. The controller shows and hides its object.

#include "engine/core/Component.h"

namespace game {

class Shield : public engine::Component {};

}  // namespace game
