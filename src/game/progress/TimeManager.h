#pragma once
// The level clock: seconds of play in game time (so it runs at half rate in
// slow motion), stopped while the game is paused. One per level scene.

#include <string>

#include "engine/core/Component.h"

namespace game {

class TimeManager : public engine::Component {
 public:
  static inline TimeManager* current = nullptr;

  float timer = 0;
  int totalSecond = 0;
  /// The two clock labels' texts ("3:07"); the HUD shows them.
  std::string lblTime;
  std::string lblTime2;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  /// Minutes as a plain number, a colon and two-digit seconds: 187 s is "3:07".
  static std::string FormatClock(double seconds);

 private:
  // Ticks of 1/60 s do not add up exactly in floating point; the clock keeps
  // its sum in double and reads whole seconds with a small tolerance, so that
  // 60 ticks are one full second rather than 0.99999994.
  double elapsed_ = 0;
};

}  // namespace game
