#include "game/autoplay/PilotLift.h"

#include <cmath>

namespace game {

namespace {
// Close enough to the middle of the car.
constexpr float kMiddleSlack = 0.6f;
}  // namespace

int PilotLift::Direction(const PilotEyes& eyes, int direction) {
  if (!eyes.lift.riding || !eyes.enemies.empty()) return direction;
  const float middle = (eyes.lift.left + eyes.lift.right) * 0.5f;
  const float dx = middle - eyes.player.x;
  if (std::abs(dx) < kMiddleSlack) return 0;
  return dx > 0 ? 1 : -1;
}

}  // namespace game
