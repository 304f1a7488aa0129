#pragma once
// The level's heads-up display and its dialogs. This part covers what the
// level flow drives: the Go arrows, the side warnings and the exit door.

#include "engine/core/Component.h"
#include "game/scenes/MapFields.h"

namespace game {

class UIGameScreenManager : public engine::Component {
 public:
  static inline UIGameScreenManager* current = nullptr;

  engine::Object* objDoorMissionComplete = nullptr;  ///< null: the first exit door of the scene
  engine::Object* objGoLeft = nullptr;
  engine::Object* objGoRight = nullptr;
  engine::Object* objLeftArrown = nullptr;
  engine::Object* objRightArrown = nullptr;
  engine::Object* warningLeft = nullptr;
  engine::Object* warningRight = nullptr;

  /// Seconds a side warning stays up.
  static constexpr float kWarningSeconds = 2.0f;

  void Awake() override;
  void OnDestroy() override;

  /// Shows the Go arrow pointing in `direction` (0 Right .. 5 LeftDown) with its bounce.
  void ActiveObjGo(int direction);
  void DeactiveObjGo();
  void ActiveWarningLeft();
  void ActiveWarningRight();
  void ActiveDoorMissionComplete();

  static const FieldTable<UIGameScreenManager>& Fields();

 private:
  void ShowWarning(engine::Object* warning, const char* hideCall);
  engine::Object* ExitDoor();
};

}  // namespace game
