#pragma once
// The pilot's way with the traps on the floor (spikes, mines, clamps): it
// hops over one lying just ahead of its feet while it walks, and never stands
// still on one: a stop that would be on a trap becomes a step off it, to the
// nearer side that is clear. It reads only what the eyes saw of the traps.

#include "game/autoplay/PilotEyes.h"

namespace game {

class PilotTraps {
 public:
  /// Walking in `direction` on the ground, a trap begins so near ahead that
  /// the jump must start now to clear it.
  static bool JumpOver(const PilotEyes& eyes, int direction);
  /// The direction to take instead of `direction`: standing still on or at a
  /// trap, the way off it; otherwise `direction` itself.
  static int StepOff(const PilotEyes& eyes, int direction);
};

}  // namespace game
