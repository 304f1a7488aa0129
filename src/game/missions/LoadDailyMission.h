#pragma once
// One row of the daily-mission panel: slot 1, 2 or 3 of today, with the
// mission's title, the row's text and progress, its coin and gem reward and
// the claim button (on while finished and unclaimed; a stamp once claimed).

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class BarDailyMission;

class LoadDailyMission : public engine::Component {
 public:
  engine::ui::Text* textTitle = nullptr;
  engine::ui::Text* textContent = nullptr;
  engine::ui::Text* textcoin = nullptr;
  engine::ui::Text* textgem = nullptr;
  engine::ui::Text* textProgress = nullptr;
  engine::ui::Button* buttonClaim = nullptr;
  engine::Object* claimFinish = nullptr;
  BarDailyMission* barDaily = nullptr;
  /// The counter of missions left (the panel's and the home button's).
  engine::ui::Text* txtnumber = nullptr;
  int numberObj = 1;

  void Start() override;
  /// Shows today's mission of the slot as it stands.
  void Refresh();
  /// The claim button: pays the slot, fills the bar by one step, counts down.
  void GetButtonClaim();
};

}  // namespace game
