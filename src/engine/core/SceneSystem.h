#pragma once
/// \file SceneSystem.h
/// A per-scene service that takes part in the tick (physics world, visibility,
/// camera rig). Systems are added to a scene once and live as long as it does.

namespace engine {

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  /// After every component's FixedUpdate; `gameDelta` is this tick's game seconds
  /// (0 while the time scale is 0).
  virtual void FixedStep(float /*gameDelta*/) {}
  /// After LateUpdate.
  virtual void LateStep() {}
  /// At the end of the tick, after destroyed objects were removed.
  virtual void EndOfTick() {}
};

}  // namespace engine
