#include "engine/render/Renderable.h"

#include "engine/core/Object.h"

namespace engine {

Bounds Renderable::WorldBounds() const {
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
