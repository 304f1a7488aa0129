#pragma once
/// \file Visibility.h
/// Became-visible and became-invisible notices: after every LateUpdate the
/// system compares each enabled renderable's WorldBounds with the main
/// camera's view and tells every component of the renderable's object when the
/// answer changes (Component::OnBecameVisible / OnBecameInvisible). A scene
/// gets this system as soon as it has a Camera.

#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Camera;
class Scene;

class VisibilitySystem : public SceneSystem {
 public:
  explicit VisibilitySystem(Scene& scene) : scene_(scene) {}

  /// Compares bounds and view; runs on the game thread after LateUpdate.
  void LateStep() override;

  /// Cameras of the scene (they register themselves when they awake).
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  /// The first registered camera that is enabled on an active object, or null.
  Camera* MainCamera() const;

 private:
  Scene& scene_;
  std::vector<Camera*> cameras_;
};

}  // namespace engine
