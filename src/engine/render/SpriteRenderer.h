#pragma once
/// \file SpriteRenderer.h
/// Draws a shape group at its object's placement. With `cacheAsTexture` the
/// group is baked once into an anti-aliased texture by the renderer and drawn
/// as one textured quad from then on (cheap for many copies: coins, bullets,
/// crates); without a renderer (tests, headless runs between screenshots) or
/// with caching off the shapes are drawn as they are.

#include <memory>

#include "engine/render/Renderable.h"
#include "engine/render/ShapeGroup.h"

namespace engine {

class SpriteRenderer : public Renderable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<const ShapeGroup> group) : shapes(std::move(group)) {}

  /// What is drawn; may be shared by many renderers. Null draws nothing.
  std::shared_ptr<const ShapeGroup> shapes;
  /// Multiplied into every colour (alpha fades the sprite).
  Color color{1, 1, 1, 1};
  bool cacheAsTexture = true;
  /// Texture resolution of the baked sprite.
  float pixelsPerUnit = 128.0f;

  void Draw(DrawList& list) override;
  /// The group's box through the object's world matrix.
  Bounds WorldBounds() const override;
};

}  // namespace engine
