#pragma once
// The level's modal dialogs, built hidden over the HUD: the pause dialog
// (continue, replay, home, the move scheme and the audio settings), the
// revive dialog (count-down, gem and video revive, decline), and the two
// result dialogs (victory and defeat: banner, result lines, rank title and end
// buttons), each wired to the HUD manager and the level session.

namespace engine {
class Object;
}

namespace game {

class GameScreenManager;
class UIGameScreenManager;

class HudDialogs {
 public:
  /// Builds every dialog under `canvasRoot` (drawn in creation order: call it
  /// after the fade) and sets their fields on `hud` and `session`.
  static void Build(engine::Object& canvasRoot, UIGameScreenManager& hud, GameScreenManager& session);
};

}  // namespace game
