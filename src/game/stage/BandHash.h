#pragma once
// A repeatable number in [0, 1) for a slot of a repeating band (clouds,
// leaves, rocks, dust): the same slot and salt always give the same number,
// so a band scrolls without flicker. Each band passes its own constants so
// that two bands laid over each other do not repeat the same pattern.

#include <cmath>

namespace game {

struct BandHashKey {
  float slotScale, saltScale, spread;
};

inline float BandHash(const BandHashKey& key, float slot, float salt) {
  const float v = std::sin(slot * key.slotScale + salt * key.saltScale) * key.spread;
  return v - std::floor(v);
}

}  // namespace game
