#pragma once
// Jungle leaves hanging into the top of the view from just in front of the
// lens: dark fronds that slide past faster than the ground (the nearest
// layer of the parallax), framing the picture without reaching the middle
// where the fight is. Laid out from the camera's view each frame into a
// buffer kept between frames.

#include <vector>

#include "engine/render/Renderable.h"

namespace game {

class ForegroundLeaves : public engine::Renderable {
 public:
  engine::Color color{0.1f, 0.2f, 0.1f, 1};
  /// How far the leaves move for each unit the camera moves (above 1: faster than the ground).
  float follow = 1.35f;
  /// Deepest reach into the view, as a share of its height from the top.
  float reach = 0.16f;

  void Draw(engine::DrawList& list) override;
  /// Always on screen.
  engine::Bounds WorldBounds() const override;

 private:
  void Frond(engine::DrawList& list, const engine::DrawPlacement& at, engine::Vec2 root, float length,
             float angle);
  std::vector<engine::Vec2> shape_;
};

}  // namespace game
