// What the pilot does about the small enemies that fly at it.
#include <cmath>

#include "game/autoplay/Pilot.h"

namespace game {

namespace {

// A small enemy coming down faster than this (units per second) is diving: a
// swoop starts at about 9, a hovering drone settles far slower.
constexpr float kDiveSpeed = 4.0f;
// A dive this near in x, from no higher than this over the body's middle, is run from.
constexpr float kDiveReach = 2.8f;
constexpr float kDiveHeight = 4.5f;
// The run lasts past the bottom of the dive's curve, until the flyer climbs
// back over the character's head (ticks).
constexpr long kFleeTicks = 50;
// Boxes this large are bosses, whose moves have their own answers.
constexpr float kSmall = 1.5f;

int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

bool Pilot::DodgeDives(int& direction) {
  if (tick_ < fleeUntil_) {
    direction = fleeDirection_;
    return true;
  }
  const engine::Vec2 body = eyes_.player + engine::Vec2{0, 0.9f};
  for (const PilotEyes::Sight& e : eyes_.enemies) {
    if (e.size.x > kSmall || e.size.y > kSmall || e.velocity.y > -kDiveSpeed) continue;
    const engine::Vec2 rel = e.centre - body;
    if (std::abs(rel.x) > kDiveReach || rel.y < -0.5f || rel.y > kDiveHeight) continue;
    // Coming this way, or already over the character: run ahead of it, the
    // way it flies; its curve bottoms out behind the character and climbs away.
    const bool closing = std::abs(rel.x) < 0.6f || (rel.x > 0) == (e.velocity.x < 0);
    if (!closing || e.velocity.x == 0) continue;
    fleeDirection_ = Sign(e.velocity.x);
    fleeUntil_ = tick_ + kFleeTicks;
    direction = fleeDirection_;
    return true;
  }
  return false;
}

void Pilot::HoldFire() {
  thumbs_.Release(PilotThumbs::kFireFinger);
  aim_ = Aim::None;
}

}  // namespace game
