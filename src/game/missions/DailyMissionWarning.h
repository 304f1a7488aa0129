#pragma once
// The home screen's daily-mission button: its badge while the feature is
// open and a claim of today is left, the counter of missions left, and the
// press that opens the panel (or says how the feature opens).

#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

namespace game {

class BarDailyMission;
class LoadDailyMission;

class DailyMissionWarning : public engine::Component {
 public:
  engine::Object* warning = nullptr;
  engine::ui::Text* txtnumber = nullptr;
  BarDailyMission* bar = nullptr;
  std::vector<LoadDailyMission*> listViewDailyMission;
  /// The badge counts as shown.
  bool check = true;

  static constexpr const char* kTitle = "每日任务";

  void Start() override;
  void Update() override;
  /// The button: the panel with today's missions, or the unlock message.
  void OnPress();
};

}  // namespace game
