#pragma once
/// \file Haptics.h
/// Short vibrations the game asks of the device: a hit, a blast, a boss's
/// death. The game asks through Pulse; the platform layer takes the pending
/// pulse once a frame (TakePending) and plays it on the gamepad in use or on
/// the phone's vibrator, and plays nothing where there is neither. Asks made
/// before the platform takes them merge into one pulse with the strongest
/// strength and the longest duration, so a burst of hits in one frame is one
/// buzz rather than a queue of them. Headless runs never take the pulse; the
/// count of asks stays readable for reports and tests.

#include <optional>

namespace engine {

/// One vibration: strength from 0 (none) to 1 (the motor's full force).
struct HapticPulse {
  float strength = 0;
  int milliseconds = 0;
};

class Haptics {
 public:
  /// Asks for a pulse; strength is clamped to 0..1, and a pulse without
  /// strength or duration is ignored.
  void Pulse(float strength, int milliseconds);
  /// The pulse waiting to be played, if any; clears it.
  std::optional<HapticPulse> TakePending();

  /// Pulses asked for since the start (merged ones counted one by one).
  int pulseCount() const { return pulseCount_; }
  /// The last pulse asked for (zero before the first).
  HapticPulse lastPulse() const { return last_; }

 private:
  std::optional<HapticPulse> pending_;
  HapticPulse last_;
  int pulseCount_ = 0;
};

}  // namespace engine
