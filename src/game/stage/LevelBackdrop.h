#pragma once
// The sky and distant land behind a level, in the level's look (LevelLook):
// a gradient sky that fills the view, the sun or the moon (and stars at
// night) with drifting clouds (jungle and desert), hanging rock (caves), a
// far range of mountains, the level's landmark on the horizon, two bands of
// hills that slide slower than the ground (parallax) and, in the jungle, a
// line of trees nearer still. Everything is laid out from the camera's view
// each frame into buffers kept between frames.

#include <vector>

#include "engine/render/Renderable.h"
#include "game/stage/LevelLook.h"

namespace game {

class LevelBackdrop : public engine::Renderable {
 public:
  LevelLook look = LevelLook::OfWorld(1);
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
  void Stars(engine::DrawList& list, const engine::DrawPlacement& at, const engine::Bounds& view);
  void FarRange(engine::DrawList& list, const engine::DrawPlacement& at, const engine::Bounds& view,
                float base, engine::Color color);
  void DrawLandmark(engine::DrawList& list, const engine::DrawPlacement& at, const engine::Bounds& view,
                    float base, engine::Color color);
  void HangingRock(engine::DrawList& list, const engine::DrawPlacement& at, const engine::Bounds& view,
                   engine::Color color);

  std::vector<engine::Vec2> shape_;  ///< reused for every polygon
  bool anchored_ = false;            ///< the landmark's place is set from the first view
  float anchorX_ = 0;
};

}  // namespace game
