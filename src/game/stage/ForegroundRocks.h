#pragma once
// Cave rock hanging into the top of the view from just in front of the lens:
// dark stalactites in clusters that slide past faster than the ground (the
// nearest layer of the parallax), framing a cave level the way leaves frame
// the jungle, never reaching down to the fight. Laid out from the camera's
// view each frame into a buffer kept between frames.

#include <vector>

#include "engine/render/Renderable.h"

namespace game {

class ForegroundRocks : public engine::Renderable {
 public:
  engine::Color color{0.05f, 0.04f, 0.08f, 1};
  /// How far the rocks move for each unit the camera moves (above 1: faster than the ground).
  float follow = 1.4f;
  /// Deepest reach into the view, as a share of its height from the top.
  float reach = 0.14f;

  void Draw(engine::DrawList& list) override;
  /// Always on screen.
  engine::Bounds WorldBounds() const override;

 private:
  std::vector<engine::Vec2> shape_;
};

}  // namespace game
