#pragma once
// Builds a level's heads-up display and its level session: the HUD canvas
// (counters, controls, Go arrows, side warnings, the ready count-down, the
// fade and the dialogs) with its UIGameScreenManager and level clock, the
// scene's music and sound players, the world effects of healing and
// reviving, and the GameScreenManager that creates the equipped character at
// the map's spawn point and hands it to the camera.

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace game {

class UIGameScreenManager;
struct LevelLayout;

class LevelHud {
 public:
  /// Builds the HUD and the level session in `scene`. Build the camera and
  /// the level flow (StateControl) first: the session hands the character to
  /// both. Without the character templates (a map-only build) the level
  /// session is left out and the HUD has nothing to drive.
  static UIGameScreenManager& Build(engine::Scene& scene, const LevelLayout& layout,
                                    engine::Object* mainCamera);

  /// The character templates by character number 1..3.
  static constexpr const char* kCharacterTemplates[] = {"Meii", "Gordon", "Sia"};
};

}  // namespace game
