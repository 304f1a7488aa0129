#pragma once
// The flying boss's health on screen: a bar at the top of the view made of
// segments that go out from the right as the boss loses health, on its own
// canvas above the level's controls. Hidden until the boss's intro ends.

#include <vector>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace game {

struct FlyBossHealthBar {
  static constexpr int kSegments = 20;

  engine::Object* root = nullptr;         ///< the canvas object (parenthealthBar)
  std::vector<engine::Object*> segments;  ///< left to right (listHealthBoss)

  /// Builds the bar (shown) in `scene`.
  static FlyBossHealthBar Build(engine::Scene& scene, int segmentCount = kSegments);
};

}  // namespace game
