/*
 * Passes its object's placement and the real time to a stored callback, and reports a box of
 * `half` around the object as bounds.
 */
#include "game/gallery/GalleryPainter.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace game {

void GalleryPainter::Draw(engine::DrawList& list) {
  if (!paint) return;
  paint(list, Placement(), static_cast<float>(time().realtimeSinceStartup()));
}

engine::Bounds GalleryPainter::WorldBounds() const {
  return engine::TransformBounds(transform().localToWorld(), {-half, half});
}

}  // namespace game
