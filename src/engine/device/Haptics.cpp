/*
 * Holds at most one waiting pulse: Pulse fills or strengthens it, TakePending empties it.
 */
#include "engine/device/Haptics.h"

#include <algorithm>

namespace engine {

void Haptics::Pulse(float strength, int milliseconds) {
  strength = std::clamp(strength, 0.0f, 1.0f);
  if (strength <= 0 || milliseconds <= 0) return;
  last_ = {strength, milliseconds};
  ++pulseCount_;
  if (!pending_) {
    pending_ = last_;
    return;
  }
  // The maxima are per field: 0.9 for 20 ms, then 0.3 for 200 ms, waits as 0.9 for 200 ms.
  pending_->strength = std::max(pending_->strength, strength);
  pending_->milliseconds = std::max(pending_->milliseconds, milliseconds);
}

std::optional<HapticPulse> Haptics::TakePending() {
  std::optional<HapticPulse> taken = pending_;
  pending_.reset();
  return taken;
}

}  // namespace engine
