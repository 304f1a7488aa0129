#include "game/autoplay/PilotAim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace game {

namespace {
using engine::Vec2;
// A shot slower than this (units per second) is not a bullet in flight yet.
constexpr float kInFlight = 4;
// The target's box is taken this much larger: a shot grazing it hits; and
// this much smaller where a spot is worked out, so that the line goes well inside.
constexpr float kGraze = 0.1f;
constexpr float kInside = 0.15f;
// The gun's step (degrees) and the steepest step the pilot uses.
constexpr float kGunStep = 15;
constexpr int kSteepest = 5;
// Never nearer than this to what it fires at.
constexpr float kClosest = 1.6f;
// A spot this close is where the character stands.
constexpr float kThere = 0.25f;
// A pit or a wall this close bars the step.
constexpr float kStepAhead = 0.8f;

int Sign(float v) { return v < 0 ? -1 : 1; }

// How a shot from `from` along `velocity` passes `target`: 0 it meets the box.
bool Meets(Vec2 from, Vec2 velocity, const PilotEyes::Sight& target) {
  const Vec2 half = target.size * 0.5f + Vec2{kGraze, kGraze};
  const Vec2 rel = target.centre - from;
  if (rel.x * velocity.x < 0 && std::abs(rel.x) > half.x) return false;  // flying away from it
  if (std::abs(velocity.y) > std::abs(velocity.x)) {
    if (rel.y * velocity.y < 0 && std::abs(rel.y) > half.y) return false;
    return std::abs(velocity.x / velocity.y * rel.y - rel.x) <= half.x;
  }
  return std::abs(velocity.y / velocity.x * rel.x - rel.y) <= half.y;
}
}  // namespace

bool PilotAim::ShotsMeet(const PilotEyes& eyes, const PilotEyes::Sight& target) {
  for (const PilotEyes::Sight& shot : eyes.ownShots)
    if (shot.velocity.Length() >= kInFlight && Meets(shot.centre, shot.velocity, target)) return true;
  return false;
}

float PilotAim::SpotDistance(float rise, float halfHeight, float current, float nearest, float reach) {
  const float inside = std::max(0.0f, halfHeight - kInside);
  if (std::abs(rise) <= inside) return 0;
  // Each step k meets the target's middle at |rise| / tan(15 k); the one nearest to where it stands is taken.
  float best = -1;
  for (int k = 1; k <= kSteepest; ++k) {
    const float at = std::abs(rise) / std::tan(k * kGunStep * engine::kDegToRad);
    if (at < nearest || at > reach) continue;
    if (best < 0 || std::abs(at - current) < std::abs(best - current)) best = at;
  }
  return best;
}

PilotAim::Stance PilotAim::Choose(const PilotEyes& eyes, const PilotEyes::Sight& target, float nearest,
                                  float reach) {
  if (!eyes.grounded) return {};
  const Vec2 shoulder = eyes.player + Vec2{0, kShoulder};
  const Vec2 rel = target.centre - shoulder;
  const float halfHeight = target.size.y * 0.5f;
  const float distance = std::abs(rel.x);
  // On the floor ahead and under the level shots: lying prone, the shots skim the floor.
  const bool ahead = (rel.x < 0) == eyes.facingLeft;
  const float proneRise = target.centre.y - (eyes.player.y + kProneGun);
  if (ahead && distance >= nearest && std::abs(rel.y) > halfHeight + kGraze &&
      std::abs(proneRise) <= halfHeight)
    return {0, true};
  if (ShotsMeet(eyes, target)) return {};
  float spot = SpotDistance(rel.y, halfHeight, distance, nearest, reach);
  // None as far off as it would like: nearer, then.
  if (spot < 0) spot = SpotDistance(rel.y, halfHeight, distance, std::min(nearest, kClosest), reach);
  if (spot <= 0 || std::abs(spot - distance) < kThere) return {};
  // Farther than the spot: towards the target; nearer: away from it.
  const int step = spot < distance ? Sign(rel.x) : -Sign(rel.x);
  float surface = 0;
  if (!eyes.GroundAt(eyes.player.x + step * kStepAhead, eyes.player.y + 0.5f, 2.0f, surface) ||
      eyes.WallAhead(step, kStepAhead))
    return {};
  return {step, false};
}

}  // namespace game
