#pragma once
/// \file CameraBoundaries.h
/// Numeric boundaries: world lines the view's edges may not cross (each side
/// on or off). The rig clamps the camera with them after following; when the
/// view is wider (or taller) than the space between two active sides it is
/// centred between them. New limits (from a trigger boundary) are reached
/// smoothly over a transition time instead of making the view jump.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// One set of limits, in world units.
struct BoundaryLimits {
  bool useLeft = false, useRight = false, useTop = false, useBottom = false;
  float left = 0, right = 0, top = 0, bottom = 0;
};

class CameraBoundaries : public Component {
 public:
  /// The limits in force now (while a transition runs, on their way to the target).
  BoundaryLimits limits;

  /// Moves to `target` over `seconds` of game time (0: at once). Sides that are
  /// switched on appear where the view's edge is now and then close in, so the
  /// camera never jumps.
  void TransitionTo(const BoundaryLimits& target, float seconds);
  bool isTransitioning() const { return transitionLeft_ > 0; }

  /// The view centre `centre` moved so that a view of the given half sizes
  /// keeps inside the limits.
  Vec2 Clamp(Vec2 centre, float halfWidth, float halfHeight) const;

  /// Advances a transition by `seconds` (the rig calls this before clamping,
  /// passing the view it had, so new sides start at the view's edges).
  void Advance(float seconds, Vec2 viewCentre, float halfWidth, float halfHeight);

 private:
  BoundaryLimits from_, to_;
  float transitionLength_ = 0, transitionLeft_ = 0;
  bool fromPending_ = false;  ///< `from_` still to be taken from the view
};

}  // namespace engine
