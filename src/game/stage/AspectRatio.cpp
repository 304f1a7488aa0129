#include "game/stage/AspectRatio.h"

#include <cmath>

namespace game {

engine::Vec2 AspectRatio::GetAspectRatio(int width, int height) {
  if (width <= 0 || height <= 0) return {1, 1};
  double ratio = static_cast<double>(width) / height;
  for (int n = 1;; ++n) {
    double f = ratio * n;
    // Compared in hundredths, as whole numbers, so no float equality decides.
    long long hundredths = std::llround(f * 100.0);
    long long whole = std::llround(f);
    if (hundredths == whole * 100 || n >= height)
      return {static_cast<float>(hundredths / 100.0), static_cast<float>(n)};
  }
}

}  // namespace game
