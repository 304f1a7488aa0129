#pragma once
// The screen's aspect ratio as a pair of whole numbers (1920 × 1080 → 16 : 9).

#include "engine/core/Math.h"

namespace game {

class AspectRatio {
 public:
  /// (w, n) for the first n = 1, 2, 3, … at which f = width / height × n,
  /// rounded to 2 decimals, equals f rounded to a whole number; w is f rounded
  /// to 2 decimals. The search ends by n = height at the latest (f is then the
  /// whole width). A size that is not positive gives (1, 1).
  static engine::Vec2 GetAspectRatio(int width, int height);
};

}  // namespace game
