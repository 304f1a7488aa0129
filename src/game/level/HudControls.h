#pragma once
// The HUD's counters and touch controls, laid out for phones of 16:9 to 21:9
// inside the screen's safe area: along the top the portrait, the segmented
// health bar, the level clock, coins, gems and the pause button; bottom left
// the free move stick (or, in the second scheme, three move buttons driven by
// a stick of their own); bottom right the fire stick with the jump, grenade,
// skill, heal and gun-switch buttons around it. Every control also answers its
// key and gamepad binding. The level session's and the HUD's fields are set
// to the parts made here.

namespace engine {
class Object;
}

namespace game {

class GameScreenManager;
class UIGameScreenManager;

class HudControls {
 public:
  /// The two parts the HUD's entry animation moves in.
  struct Parts {
    engine::Object* top = nullptr;
    engine::Object* controls = nullptr;
  };

  /// Builds the counters and controls under `safe` (an element fitted to the
  /// safe area) and wires them into `session` and `hud`.
  static Parts Build(engine::Object& safe, GameScreenManager& session, UIGameScreenManager& hud);

  /// Radius (canvas units) the HUD keeps free around each control when laying out.
  static constexpr float kGap = 8.0f;
};

}  // namespace game
