#pragma once
// A sample's drawing: a renderable that calls `paint` every frame with the
// placement of its object and the real seconds since the game started, for gallery
// samples that animate shapes without a component of their own.

#include <functional>

#include "engine/render/Renderable.h"

namespace game {

class GalleryPainter : public engine::Renderable {
 public:
  using Paint = std::function<void(engine::DrawList& list, const engine::DrawPlacement& at, float seconds)>;
  GalleryPainter() = default;
  explicit GalleryPainter(Paint p, engine::Vec2 halfSize = {2.6f, 1.6f})
      : paint(std::move(p)), half(halfSize) {}

  Paint paint;
  /// Half the drawn area around the object (for visibility).
  engine::Vec2 half{2.6f, 1.6f};

  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;
};

}  // namespace game
