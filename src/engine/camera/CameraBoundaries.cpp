#include "engine/camera/CameraBoundaries.h"

#include <algorithm>

#include "engine/core/Tween.h"

namespace engine {

namespace {

/// One axis: the centre kept so that [c - half, c + half] stays in [lo, hi].
float ClampAxis(float c, float half, bool useLo, float lo, bool useHi, float hi) {
  if (useLo && useHi && hi - lo < 2 * half) return (lo + hi) * 0.5f;
  if (useLo && c - half < lo) c = lo + half;
  if (useHi && c + half > hi) c = hi - half;
  return c;
}

}  // namespace

Vec2 CameraBoundaries::Clamp(Vec2 c, float halfWidth, float halfHeight) const {
  const BoundaryLimits& l = limits;
  return {ClampAxis(c.x, halfWidth, l.useLeft, l.left, l.useRight, l.right),
          ClampAxis(c.y, halfHeight, l.useBottom, l.bottom, l.useTop, l.top)};
}

void CameraBoundaries::TransitionTo(const BoundaryLimits& target, float seconds) {
  to_ = target;
  if (seconds <= 0) {
    limits = target;
    transitionLeft_ = 0;
    return;
  }
  from_ = limits;
  fromPending_ = true;
  transitionLength_ = transitionLeft_ = seconds;
}

void CameraBoundaries::Advance(float dt, Vec2 view, float halfWidth, float halfHeight) {
  if (transitionLeft_ <= 0) return;
  if (fromPending_) {
    // Sides off now but on in the target start at the view's current edges
    // (or where they would block nothing), so switching them on moves nothing at first.
    fromPending_ = false;
    auto start = [](bool wasOn, float was, bool willBeOn, float edge) {
      return wasOn || !willBeOn ? was : edge;
    };
    from_.left = start(from_.useLeft, from_.left, to_.useLeft, std::min(view.x - halfWidth, to_.left));
    from_.right = start(from_.useRight, from_.right, to_.useRight, std::max(view.x + halfWidth, to_.right));
    from_.bottom =
        start(from_.useBottom, from_.bottom, to_.useBottom, std::min(view.y - halfHeight, to_.bottom));
    from_.top = start(from_.useTop, from_.top, to_.useTop, std::max(view.y + halfHeight, to_.top));
  }
  transitionLeft_ = std::max(transitionLeft_ - dt, 0.0f);
  float t = EaseValue(Ease::InOutSine, 1.0f - transitionLeft_ / transitionLength_);
  limits.useLeft = to_.useLeft;
  limits.useRight = to_.useRight;
  limits.useTop = to_.useTop;
  limits.useBottom = to_.useBottom;
  // Sides being switched off let go at once; the others glide.
  limits.left = Lerp(from_.left, to_.left, t);
  limits.right = Lerp(from_.right, to_.right, t);
  limits.top = Lerp(from_.top, to_.top, t);
  limits.bottom = Lerp(from_.bottom, to_.bottom, t);
}

}  // namespace engine
