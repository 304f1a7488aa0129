/*
 * Draws the shape group at the object's placement, as one quad from the renderer's baked texture
 * when there is one, else shape by shape.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

namespace engine {

void SpriteRenderer::Draw(DrawList& list) {
  if (!shapes || shapes->empty() || color.a <= 0) return;
  DrawPlacement at = Placement();
  at.tint = color;
  if (cacheAsTexture)
    if (Renderer* renderer = runtime().Service<Renderer>())
      if (const SpriteTexture* sprite = renderer->Sprite(*shapes, pixelsPerUnit))
        return list.TexturedRect(sprite->textureId, sprite->min, sprite->size, at, sprite->uvMin,
                                 sprite->uvMax);
  // Reached with caching off, without a Renderer service, or when Sprite gives null.
  shapes->Draw(list, at);
}

Bounds SpriteRenderer::WorldBounds() const {
  if (!shapes || shapes->empty()) return Renderable::WorldBounds();
  return TransformBounds(transform().localToWorld(), shapes->bounds());
}

}  // namespace engine
