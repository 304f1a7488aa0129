#include "game/autoplay/PilotTraps.h"

#include <cmath>

namespace game {

namespace {

// The character's feet take this much room on each side of its position.
constexpr float kFeetHalfWidth = 0.45f;
// A trap whose near edge is this close ahead is jumped now (the jump clears
// about four units at a run, so it lands well past any trap).
constexpr float kTakeOff = 1.1f;
// Standing this close to a trap's span counts as standing on it.
constexpr float kStandMargin = 0.5f;
// Only traps at the feet' level matter (not those on a ledge above or below).
constexpr float kSameFloor = 1.2f;

bool AtFeetLevel(const PilotEyes& eyes, const PilotEyes::Sight& trap) {
  return std::abs(trap.centre.y - trap.size.y / 2 - eyes.player.y) < kSameFloor;
}

// The trap whose widened span holds `x`, or null.
const PilotEyes::Sight* TrapAt(const PilotEyes& eyes, float x) {
  for (const PilotEyes::Sight& trap : eyes.traps) {
    if (!AtFeetLevel(eyes, trap)) continue;
    if (std::abs(x - trap.centre.x) < trap.size.x / 2 + kFeetHalfWidth + kStandMargin) return &trap;
  }
  return nullptr;
}

}  // namespace

bool PilotTraps::JumpOver(const PilotEyes& eyes, int direction) {
  if (direction == 0 || !eyes.grounded) return false;
  const float front = eyes.player.x + direction * kFeetHalfWidth;
  for (const PilotEyes::Sight& trap : eyes.traps) {
    if (!AtFeetLevel(eyes, trap)) continue;
    const float nearEdge = trap.centre.x - direction * trap.size.x / 2;
    const float farEdge = trap.centre.x + direction * trap.size.x / 2;
    const float gap = (nearEdge - front) * direction;
    const bool notPassed = (farEdge - (eyes.player.x - direction * kFeetHalfWidth)) * direction > 0;
    if (gap < kTakeOff && notPassed) return true;
  }
  return false;
}

int PilotTraps::StepOff(const PilotEyes& eyes, int direction) {
  if (direction != 0) return direction;
  const PilotEyes::Sight* trap = TrapAt(eyes, eyes.player.x);
  if (!trap) return 0;
  // Off the nearer edge, unless another trap lies there; then the other way.
  const float reach = trap->size.x / 2 + kFeetHalfWidth + kStandMargin + 0.1f;
  const float left = trap->centre.x - reach, right = trap->centre.x + reach;
  const bool leftFirst = eyes.player.x - left < right - eyes.player.x;
  const float first = leftFirst ? left : right, second = leftFirst ? right : left;
  for (float edge : {first, second})
    if (!TrapAt(eyes, edge) && eyes.InView({edge, eyes.player.y + 1})) return edge < eyes.player.x ? -1 : 1;
  return 0;
}

}  // namespace game
