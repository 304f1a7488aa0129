/*
 * Maps the box's two local corners through the object's transform to get its world bounds.
 */
#include "game/enemies/VisibilityBox.h"

#include "engine/core/Object.h"

namespace game {

engine::Bounds VisibilityBox::WorldBounds() const {
  engine::Vec2 half = size * 0.5f;
  return engine::TransformBounds(transform().localToWorld(), {offset - half, offset + half});
}

}  // namespace game
