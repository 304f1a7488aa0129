#pragma once
// The amount of a "TakeDamage" (or "TakeDamageBoss") message as the whole
// number the receivers take. Guns send whole numbers; the flame, grenades and
// skills send real numbers, which are rounded to the nearest whole number so
// that a 0.6 tick still hurts and a 2.5 blast counts as 3.

#include <cmath>
#include <variant>

#include "engine/core/Message.h"

namespace game {

inline int WholeDamage(const engine::MessageArg& amount) {
  if (const float* real = std::get_if<float>(&amount)) return static_cast<int>(std::lround(*real));
  return engine::MessageArgAs<int>(amount);
}

}  // namespace game
