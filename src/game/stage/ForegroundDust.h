#pragma once
// Sand blowing past just in front of the lens in a desert level: pale,
// see-through streaks drifting with the wind and sliding past faster than the
// ground, thicker in a sandstorm. They never hide a figure: each streak is
// thin and mostly clear. Laid out from the camera's view and the game clock
// each frame, drawing nothing it has to keep.

#include "engine/render/Renderable.h"

namespace game {

class ForegroundDust : public engine::Renderable {
 public:
  engine::Color color{1, 0.92f, 0.78f, 1};
  /// How much sand blows (0: none, 1: a sandstorm).
  float density = 0.3f;
  /// How far the streaks move for each unit the camera moves.
  float follow = 1.5f;
  /// Units a second the wind carries them to the left.
  float wind = 4.0f;

  void Draw(engine::DrawList& list) override;
  /// Always on screen.
  engine::Bounds WorldBounds() const override;
};

}  // namespace game
