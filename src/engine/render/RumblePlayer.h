#pragma once
/// \file RumblePlayer.h
/// Plays the device's pending vibration (Haptics) on real hardware, once a
/// frame: on every open gamepad that can rumble (the one in the player's hands
/// is among them) or, without such a pad, on the first haptic device SDL
/// finds (a phone's vibrator). SDL's haptic subsystem starts at the first
/// pulse only; where it finds nothing the player stays silent for good and
/// says so once in the log. Game thread only.

struct _SDL_Haptic;

namespace engine {

class Haptics;
class Log;

class RumblePlayer {
 public:
  explicit RumblePlayer(Log& log) : log_(log) {}
  ~RumblePlayer();
  RumblePlayer(const RumblePlayer&) = delete;
  RumblePlayer& operator=(const RumblePlayer&) = delete;

  /// Takes the pending pulse from `haptics`, if any, and plays it.
  void Play(Haptics& haptics);

 private:
  /// Rumbles every open gamepad that can; false when none could.
  static bool RumblePads(float strength, int milliseconds);
  /// Opens the first haptic device with rumble once; null when there is none.
  _SDL_Haptic* Vibrator();

  Log& log_;
  _SDL_Haptic* vibrator_ = nullptr;
  bool vibratorTried_ = false;
  bool startedHaptics_ = false;
};

}  // namespace engine
