#pragma once
// The bar of the day's claims on the daily-mission panel: a quarter, a half
// and all of it filled after the first, second and third claim ("bar25",
// "bar50", "bar100" on real time, each ending in its event "end25", "end50",
// "end100"). At "end100" the day's bonus is paid.

#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
}

namespace game {

class BarDailyMission : public engine::Component {
 public:
  engine::ui::Image* fill = nullptr;
  /// Real seconds of a filling step.
  static constexpr float kFillSeconds = 0.6f;

  void Awake() override;
  /// Shows the bar for `claims` claims at once (the panel opening).
  void Show(int claims);
  /// Fills the bar up to `claims` claims.
  void Play(int claims);
  /// The bar's events.
  void OnEvent(const std::string& name);

 private:
  static float ShareOf(int claims);
  float from_ = 0, to_ = 0;
};

}  // namespace game
