/*
 * Draws a shared shape group at the object's transform, and takes its world bounds through the
 * same matrix so that both agree on mirroring.
 */
#include "game/projectiles/ProjectileSprite.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

namespace game {

engine::Affine2 ProjectileSprite::Matrix() const {
  engine::Affine2 m = transform().localToWorld();
  // Multiplied on the right, the flip acts in the object's own space: local (2, 1) becomes (-2, 1)
  // before the object's transform applies.
  if (flipX) m = m * engine::Affine2::Compose({}, 0, {-1, 1});
  return m;
}

void ProjectileSprite::Draw(engine::DrawList& list) {
  if (!shapes || shapes->empty() || color.a <= 0) return;
  engine::DrawPlacement at = Placement();
  at.matrix = Matrix();
  at.tint = color;
  // Without a renderer, or when it returns no sprite, the shapes are drawn directly.
  if (engine::Renderer* renderer = runtime().Service<engine::Renderer>())
    if (const engine::SpriteTexture* sprite = renderer->Sprite(*shapes, pixelsPerUnit))
      return list.TexturedRect(sprite->textureId, sprite->min, sprite->size, at, sprite->uvMin,
                               sprite->uvMax);
  shapes->Draw(list, at);
}

engine::Bounds ProjectileSprite::WorldBounds() const {
  if (!shapes || shapes->empty()) return Renderable::WorldBounds();
  return engine::TransformBounds(Matrix(), shapes->bounds());
}

}  // namespace game
