#pragma once
// One line of the achievement panel: the step it offers next (the first not
// yet claimed) with its text, progress, reward and claim button, a cup while
// it can be claimed, and how many steps of the line were claimed.

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class LoadInfoRowAchievement : public engine::Component {
 public:
  engine::Object* cupImage = nullptr;
  engine::ui::Text* txtDecription = nullptr;
  engine::ui::Text* txtProgress = nullptr;
  engine::ui::Image* imgProgress = nullptr;
  engine::Object* imgcoin = nullptr;
  engine::Object* imggem = nullptr;
  engine::ui::Text* txtcoingem = nullptr;
  engine::ui::Button* btGet = nullptr;
  engine::ui::Text* txtClaimed = nullptr;
  /// The line, 1 (kills Normal) to 12 (rank SS Hell).
  int numberAchievement = 1;

  void Start() override;
  /// Shows the line's next step as it stands.
  void LoadInfoObject();
  /// The claim button: pays the step and shows the next one.
  void GetButtonReceivedClear();
};

}  // namespace game
