#pragma once
/// \file CameraShake.h
/// Shakes of the view, from named presets: a preset gives the strength on each
/// axis, how long the shake lasts and how fast it trembles; the strength fades
/// to nothing over the duration. Shakes overlap and add up. The offset goes to
/// Camera::shakeOffset, so the camera object itself never moves. Runs on real
/// time, so a shake that began before a pause ends on time.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/device/Random.h"

namespace engine {

struct ShakePreset {
  std::string name;
  Vec2 strength{0.1f, 0.1f};  ///< the largest offset on each axis, world units
  float duration = 0.2f;      ///< seconds
  float frequency = 30.0f;    ///< direction changes per second
};

class CameraShake : public Component {
 public:
  /// By index: 0 "Shot" (a gun firing), 1 "Explosion", 2 "Impact" (a heavy
  /// hit), 3 "Quake" (a long rumble). Edit freely; an index outside the list is
  /// refused by Shake.
  std::vector<ShakePreset> presets = DefaultPresets();
  static std::vector<ShakePreset> DefaultPresets();

  /// Starts the preset at `index`; false (nothing happens) when there is none.
  bool Shake(int index);
  /// Starts a shake from the preset's values.
  void Shake(const ShakePreset& preset);
  void StopShaking();
  bool isShaking() const { return !active_.empty(); }
  /// The current offset (what the rig puts on the camera).
  Vec2 offset() const { return offset_; }

  void Awake() override;
  /// Advances the shakes by `seconds` of real time (LateUpdate does it each tick).
  void Advance(float seconds);
  void LateUpdate() override;

 private:
  struct Active {
    ShakePreset preset;
    float age = 0;
    float untilTurn = 0;
    Vec2 from, to;  ///< tremble between two random points
  };
  std::vector<Active> active_;
  Vec2 offset_;
  Random random_{0x5eed};
};

}  // namespace engine
