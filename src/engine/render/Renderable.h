#pragma once
/// \file Renderable.h
/// The base of every component that draws. Each frame the renderer asks every
/// enabled renderable on an active object of the active (and persistent) scene
/// to add its shapes to the frame's DrawList. Bounds in world units feed the
/// became-visible / became-invisible notices against the camera view: a
/// renderable joins its scene's VisibilitySystem (made on first use) when it
/// is switched on, so the system looks at what is switched on only.

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

/// An axis-aligned box in world units.
struct Bounds {
  Vec2 min;
  Vec2 max;
  bool Overlaps(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
  }
};

/// The world box around `local` carried through `matrix` (rotation and mirroring included).
Bounds TransformBounds(const Affine2& matrix, const Bounds& local);

class VisibilitySystem;

class Renderable : public Component {
 public:
  Renderable() = default;
  ~Renderable() override;
  int sortingLayer = 0;  ///< lower layers draw first
  int orderInLayer = 0;

  /// Adds this frame's shapes. Runs on the game thread after LateUpdate; must
  /// not change the scene.
  virtual void Draw(DrawList& list) = 0;
  /// The world-space box this renderable covers (for visibility); by default a
  /// unit box around the object.
  virtual Bounds WorldBounds() const;

  /// Placement with this renderable's sorting keys and its object's world matrix.
  DrawPlacement Placement() const;

  /// True while the main camera sees WorldBounds() (as of the last tick).
  bool isVisible() const { return visible_; }

 private:
  friend class VisibilitySystem;
  void LiveChanged(bool live) final;

  bool visible_ = false;
  bool live_ = false;                    ///< switched on in its scene
  VisibilitySystem* listedIn_ = nullptr;  ///< the system whose list holds it
  std::size_t listIndex_ = 0;
};

}  // namespace engine
