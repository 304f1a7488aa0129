/*
 * Boxes shapes in world units, keeps a renderable's entry in its scene's visibility list from
 * going live until destruction at the latest, and fills in draw placements.
 */
#include "engine/render/Renderable.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Visibility.h"

namespace engine {

Bounds TransformBounds(const Affine2& m, const Bounds& local) {
  Vec2 corners[4] = {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
  // Starting from a mapped corner, not zero, keeps the world origin out of the box.
  Bounds out{m.Apply(corners[0]), m.Apply(corners[0])};
  // Any corner can become an extreme: a unit box turned 45° spans about 1.41.
  for (Vec2 c : corners) {
    Vec2 p = m.Apply(c);
    out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
    out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
  }
  return out;
}

Renderable::~Renderable() {
  // Otherwise the list would keep a dangling pointer.
  if (listedIn_) listedIn_->Unlist(*this);
}

void Renderable::LiveChanged(bool live) {
  live_ = live;
  // Once switched off it stays listed until the system has given it its last notice.
  if (live && !listedIn_) scene().AddSystem<VisibilitySystem>(scene()).List(*this);
}

Bounds Renderable::WorldBounds() const {
  // Position only: scale and rotation don't alter this box.
  Vec2 p = transform().position();
  return {p - Vec2{0.5f, 0.5f}, p + Vec2{0.5f, 0.5f}};
}

DrawPlacement Renderable::Placement() const {
  DrawPlacement at;
  at.layer = sortingLayer;
  at.order = orderInLayer;
  at.space = DrawSpace::World;
  at.matrix = transform().localToWorld();
  return at;
}

}  // namespace engine
