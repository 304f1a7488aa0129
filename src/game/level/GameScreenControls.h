#pragma once
// Builds a level's session manager with its on-screen controls: the free move
// stick (and the three-button move panel of the second scheme), the fire
// stick, the jump, grenade, skill, heal and gun-switch buttons with their
// counters, the portrait and the segmented health bar, the hurt overlay, and
// the heal and revive effects; the characters and guns of the level with
// their pictures. Keys and gamepad reach the same controls through their
// bindings (ControlBindings: move, fire, jump, grenade, skill, heal, switch).

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace game {

class GameScreenManager;

class GameScreenControls {
 public:
  /// Sorting layer of the controls' canvas: over the world, under the HUD's dialogs.
  static constexpr int kSortingLayer = 8;

  /// Makes the controls canvas and the manager (which creates the character at
  /// `spawnPoint`, or at the origin when it is null). Call it after the
  /// level's camera and level flow exist, so that the character is handed to them.
  static GameScreenManager& Build(engine::Scene& scene, engine::Object* spawnPoint);
};

}  // namespace game
