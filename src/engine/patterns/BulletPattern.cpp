/*
 * Computes a bullet's angle and release time from the definition, its volley and its index alone,
 * with no stored state, so calls may come in any order.
 */
#include "engine/patterns/BulletPattern.h"

#include <algorithm>

namespace engine {

int PatternCount(const PatternDef& def) { return std::max(1, def.count); }

float PatternAngle(const PatternDef& def, int volley, int index) {
  const int n = PatternCount(def);
  const float heading = def.heading + def.turnPerVolley * static_cast<float>(volley);
  switch (def.shape) {
    case PatternShape::Ring:
      return heading + 360.0f / static_cast<float>(n) * static_cast<float>(index);
    case PatternShape::Fan:
      // A single bullet has no gap to divide by.
      if (n == 1) return heading;
      // Dividing by n - 1 puts bullets on both edges: 5 over 60 degrees sit at -30, -15, 0, 15 and
      // 30 from the heading.
      return heading - def.spread * 0.5f + def.spread / static_cast<float>(n - 1) * static_cast<float>(index);
    case PatternShape::Spiral:
      return heading + 360.0f * def.spiralTurns / static_cast<float>(n) * static_cast<float>(index);
  }
  return heading;
}

float PatternReleaseTime(const PatternDef& def, int volley, int index) {
  float start = std::max(0.0f, def.volleyInterval) * static_cast<float>(volley);
  if (def.shape == PatternShape::Spiral)
    start += std::max(0.0f, def.spiralInterval) * static_cast<float>(index);
  return start;
}

}  // namespace engine
