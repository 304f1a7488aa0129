#pragma once
// The home screen's achievement button: its badge while a finished step
// waits to be claimed, and the achievement panel it opens (reloaded from the
// save files) and closes (the panel's close button and the back key).

#include <vector>

#include "engine/core/Component.h"

namespace game {

class LoadInfoRowAchievement;

class OpenAchivement : public engine::Component {
 public:
  engine::Object* warning = nullptr;
  /// The panel.
  engine::Object* achie = nullptr;
  engine::Object* fade = nullptr;
  std::vector<LoadInfoRowAchievement*> rows;

  /// The named tween that brings the panel in (backwards it leaves).
  static constexpr const char* kTween = "ACHIEVEMENT";
  static constexpr float kCloseSeconds = 0.5f;

  /// Joins the back key's routing: the popup manager closes the panel through it.
  void Start() override;
  void Update() override;
  void OnPress();
  /// Shows the panel.
  void ActiveAchievement();
  /// Plays the panel out and hides it 0.5 s later.
  void ExitAchievement();

 private:
  bool open_ = false;
};

}  // namespace game
