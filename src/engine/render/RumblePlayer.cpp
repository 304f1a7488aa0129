/*
 * Sends each pulse to the gamepads first and falls back to a haptic device, which is searched for
 * on the first pulse no pad accepts and then kept until destruction.
 */
#include "engine/render/RumblePlayer.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/Haptics.h"

namespace engine {

// The device is closed before its subsystem quits, and the quit only balances a start that
// succeeded in Vibrator().
RumblePlayer::~RumblePlayer() {
  if (vibrator_) SDL_HapticClose(vibrator_);
  if (startedHaptics_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void RumblePlayer::Play(Haptics& haptics) {
  std::optional<HapticPulse> pulse = haptics.TakePending();
  if (!pulse) return;
  if (RumblePads(pulse->strength, pulse->milliseconds)) return;
  if (_SDL_Haptic* vibrator = Vibrator())
    SDL_HapticRumblePlay(vibrator, pulse->strength, static_cast<Uint32>(pulse->milliseconds));
}

bool RumblePlayer::RumblePads(float strength, int milliseconds) {
  // Clamping comes first because a strength above 1 would not fit 16 bits; 0.5 gives 32767.
  const Uint16 force = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
  bool played = false;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    // Only pads the platform opened answer; the others give null.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    // One success is enough to skip the vibrator, yet the loop goes on so that other pads rumble
    // too.
    if (pad && SDL_GameControllerRumble(pad, force, force, static_cast<Uint32>(milliseconds)) == 0)
      played = true;
  }
  return played;
}

_SDL_Haptic* RumblePlayer::Vibrator() {
  if (vibratorTried_) return vibrator_;
  // Set before the search, so a failure is remembered too and later pulses neither search nor log
  // again.
  vibratorTried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    log_.Info("no vibration: " + std::string(SDL_GetError()));
    return nullptr;
  }
  startedHaptics_ = true;
  for (int i = 0; i < SDL_NumHaptics() && !vibrator_; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
      vibrator_ = haptic;
    else
      SDL_HapticClose(haptic);
  }
  if (!vibrator_) log_.Info("no vibration: the device has no vibrator or rumbling pad");
  return vibrator_;
}

}  // namespace engine
