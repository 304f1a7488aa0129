/*
 * Update compares the followed point with a box centred on this object and, on the tick the point
 * goes from outside to inside, passes WorldLimits to the rig's CameraBoundaries; staying inside or
 * leaving sends nothing.
 */
#include "engine/camera/CameraTriggerBoundary.h"

#include <cmath>

#include "engine/camera/CameraRig.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace engine {

BoundaryLimits CameraTriggerBoundary::WorldLimits() const {
  BoundaryLimits l = limits;
  if (relative) {
    Vec2 p = transform().position();
    l.left += p.x;
    l.right += p.x;
    l.top += p.y;
    l.bottom += p.y;
  }
  return l;
}

CameraRig* CameraTriggerBoundary::FindRig() const {
  Camera* cam = Camera::Main(scene());
  return cam ? cam->GetComponent<CameraRig>() : nullptr;
}

void CameraTriggerBoundary::Start() {
  if (!setAsStartingBoundaries) return;
  if (CameraRig* rig = FindRig())
    if (CameraBoundaries* b = rig->boundaries()) b->TransitionTo(WorldLimits(), 0);
}

void CameraTriggerBoundary::Update() {
  CameraRig* rig = FindRig();
  auto point = rig ? rig->FollowPoint() : std::nullopt;
  // Without a followed point inside_ keeps its last value, so a point that returns still inside
  // does not count as a new entry.
  if (!point) return;
  Vec2 d = *point - transform().position();
  bool inside = std::fabs(d.x) <= size.x * 0.5f && std::fabs(d.y) <= size.y * 0.5f;
  if (inside && !inside_)
    if (CameraBoundaries* b = rig->boundaries()) b->TransitionTo(WorldLimits(), transitionDuration);
  inside_ = inside;
}

}  // namespace engine
