#pragma once
// The picture of a projectile: a shape group drawn at its object, mirrored
// when the projectile flies left (its own frame stays as created, so the
// picture is flipped rather than the object). Baked once into a texture by
// the renderer when there is one, like engine::SpriteRenderer.

#include <memory>

#include "engine/render/Renderable.h"
#include "engine/render/ShapeGroup.h"

namespace game {

class ProjectileSprite : public engine::Renderable {
 public:
  ProjectileSprite() = default;
  explicit ProjectileSprite(std::shared_ptr<const engine::ShapeGroup> group) : shapes(std::move(group)) {}

  std::shared_ptr<const engine::ShapeGroup> shapes;
  engine::Color color{1, 1, 1, 1};
  /// Mirrored along the object's own x axis.
  bool flipX = false;
  float pixelsPerUnit = 128.0f;

  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;

 private:
  engine::Affine2 Matrix() const;
};

}  // namespace game
