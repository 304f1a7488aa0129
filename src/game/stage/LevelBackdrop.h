#pragma once
// The sky and distant land behind a level, in the look of the level's world:
// a gradient sky that fills the view, the sun with its glow and drifting
// clouds (jungle and desert), hanging rock (caves), two bands of hills that
// slide slower than the ground (parallax) and, in the jungle, a line of trees
// nearer still. Everything is laid out from the camera's view each frame
// into buffers kept between frames.

#include <vector>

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

 private:
  void HillBand(engine::DrawList& list, const engine::DrawPlacement& at, const engine::Bounds& view,
                float follow, float base, float height, float period, engine::Color color);
  void Sun(engine::DrawList& list, const engine::DrawPlacement& at, const engine::Bounds& view);
  void Clouds(engine::DrawList& list, const engine::DrawPlacement& at, const engine::Bounds& view,
              float drift);
  void TreeLine(engine::DrawList& list, const engine::DrawPlacement& at, const engine::Bounds& view,
                float base, engine::Color color);
  void HangingRock(engine::DrawList& list, const engine::DrawPlacement& at, const engine::Bounds& view,
                   engine::Color color);

  std::vector<engine::Vec2> shape_;  ///< reused for every polygon
};

}  // namespace game
