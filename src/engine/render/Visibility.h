#pragma once
/// \file Visibility.h
/// Became-visible and became-invisible notices: after every LateUpdate the
/// system compares each enabled renderable's WorldBounds with the main
/// camera's view and tells every component of the renderable's object when the
/// answer changes (Component::OnBecameVisible / OnBecameInvisible). A scene
/// gets this system as soon as it has a Camera or a renderable.
///
/// The system keeps its own list of the renderables switched on in its scene
/// (they list themselves), in the order they were switched on, so a tick costs
/// one look per renderable that is on, however many pooled objects wait
/// switched off. A renderable switched off while its object stays active hears
/// that it became invisible (if it was visible); one whose object is switched
/// off or destroyed hears nothing and starts unseen when it comes back.

#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Camera;
class Scene;
class Renderable;

class VisibilitySystem : public SceneSystem {
 public:
  explicit VisibilitySystem(Scene& scene) : scene_(scene) {}
  ~VisibilitySystem() override;

  /// Compares bounds and view; runs on the game thread after LateUpdate.
  void LateStep() override;

  /// Cameras of the scene (they register themselves when they awake).
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  /// The first registered camera that is enabled on an active object, or null.
  Camera* MainCamera() const;

  /// Renderables looked at (Renderable lists and unlists itself).
  void List(Renderable& r);
  void Unlist(Renderable& r);
  /// Renderables on the list now (switched on, or waiting for their last notice).
  std::size_t listedCount() const { return listed_.size() - holes_; }

 private:
  void Compact();

  Scene& scene_;
  std::vector<Camera*> cameras_;
  std::vector<Renderable*> listed_;  ///< null: a hole left by Unlist, closed after the pass
  std::size_t holes_ = 0;
};

}  // namespace engine
