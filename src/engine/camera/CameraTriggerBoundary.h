#pragma once
/// \file CameraTriggerBoundary.h
/// A trigger boundary: a box in the level that, when the point the camera
/// follows enters it, sets new numeric boundaries on the main camera's rig
/// (gliding to them over `transitionDuration`). Rooms, boss arenas and the
/// level's end are fenced this way. The test is done on the followed point
/// each tick, so it needs no physics body and works for any target.

#include "engine/camera/CameraBoundaries.h"
#include "engine/core/Component.h"

namespace engine {

class CameraRig;

class CameraTriggerBoundary : public Component {
 public:
  /// The trigger's box, centred on the object, in world units.
  Vec2 size{4.0f, 4.0f};
  /// The limits set on entering.
  BoundaryLimits limits;
  /// True: the limits are offsets from this object's position (they move
  /// with it); false: world coordinates.
  bool relative = true;
  float transitionDuration = 1.0f;
  /// Apply the limits at once when the level starts (the first room's fence).
  bool setAsStartingBoundaries = false;

  /// The limits in world coordinates.
  BoundaryLimits WorldLimits() const;
  /// True while the followed point is inside the box.
  bool isInside() const { return inside_; }

  void Start() override;
  void Update() override;

 private:
  CameraRig* FindRig() const;
  bool inside_ = false;
};

}  // namespace engine
