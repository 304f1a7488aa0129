#pragma once
// A renderable that draws nothing and covers a box around its object, so that
// the components on an enemy's or pickup's root hear when it comes into and
// leaves the camera view even though its pictures sit on child objects.

#include "engine/render/Renderable.h"

namespace game {

class VisibilityBox : public engine::Renderable {
 public:
  /// The box in the object's local units, centred on `offset`.
  engine::Vec2 size{1.0f, 1.0f};
  engine::Vec2 offset{};

  VisibilityBox() = default;
  VisibilityBox(engine::Vec2 boxSize, engine::Vec2 boxOffset) : size(boxSize), offset(boxOffset) {}

  void Draw(engine::DrawList&) override {}
  engine::Bounds WorldBounds() const override;
};

}  // namespace game
