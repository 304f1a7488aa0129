#pragma once
// The level's heads-up display as far as the level flow needs it today: the
// Go arrows with their bounce, the side warnings and the HUD's manager.

namespace engine {
class Scene;
}

namespace game {

class UIGameScreenManager;

class LevelHud {
 public:
  /// Builds the HUD canvas in `scene` and returns its manager.
  static UIGameScreenManager& Build(engine::Scene& scene);
};

}  // namespace game
