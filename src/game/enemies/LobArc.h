#pragma once
// The lob of the bombs and thrown objects: straight up to an apex `h` above
// the start, then down onto the target, under gravity `g`. Vy = √(2hg); the
// fall from the apex takes √(2 (start y − target y + h) / g); the flight lasts
// Vy / g plus that fall, and Vx covers the horizontal gap in that time.

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace game {

struct LobArc {
  float vx = 0, vy = 0;  ///< starting velocity
  float g = 9.8f;
  float duration = 0;  ///< from the throw to the landing on the target

  static LobArc Towards(engine::Vec2 start, engine::Vec2 target, float h, float g) {
    LobArc arc;
    arc.g = g;
    arc.vy = std::sqrt(2 * h * g);
    // A target above the apex cannot be reached from above: it falls onto the apex height.
    float fall = std::sqrt(2 * std::max(0.0f, start.y - target.y + h) / g);
    arc.duration = arc.vy / g + fall;
    arc.vx = arc.duration > 0 ? (target.x - start.x) / arc.duration : 0;
    return arc;
  }
  /// The displacement over one step of length `dt` that starts `t` into the flight.
  engine::Vec2 Step(float t, float dt) const { return {vx * dt, (vy - g * t) * dt}; }
};

}  // namespace game
