#pragma once
// The sky and distant land behind a level: a gradient sky that fills the view
// and two bands of silhouettes that slide slower than the ground (parallax),
// in the look of the level's world.

#include "engine/render/Renderable.h"

namespace game {

class LevelBackdrop : public engine::Renderable {
 public:
  int world = 1;  ///< 1 jungle, 2 desert, 3 cave
  /// How far the far and the near band move with the camera (0 still, 1 with the ground).
  float farFollow = 0.85f, nearFollow = 0.6f;

  void Draw(engine::DrawList& list) override;
  /// Always on screen.
  engine::Bounds WorldBounds() const override;
};

}  // namespace game
