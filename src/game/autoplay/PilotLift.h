#pragma once
// The pilot's way with the elevator: once the car's doorways are walled up
// behind it, it no longer follows the Go arrow (there is nowhere to go while
// the car rides) but waits in the middle of the car, where enemies coming in
// by either door are met at the same distance; it fights as ever when they come.

#include "game/autoplay/PilotEyes.h"

namespace game {

class PilotLift {
 public:
  /// The direction to take instead of `direction` while riding with nothing to fight.
  static int Direction(const PilotEyes& eyes, int direction);
};

}  // namespace game
