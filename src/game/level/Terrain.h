#pragma once
// A piece of the level's ground drawn in the world's style: earth or rock
// filled from the outline, a lit cap (grass, sand or moss) along the edges
// that face up, and the ink outline. Jump-through platforms are drawn as
// planks or ledges.

#include <vector>

#include "engine/render/Renderable.h"

namespace game {

class Terrain : public engine::Renderable {
 public:
  /// The world's look: 1 jungle, 2 desert, 3 cave.
  int world = 1;
  /// A jump-through platform (tag "CanJump").
  bool platform = false;
  /// The outline in the object's local units.
  std::vector<engine::Vec2> outline;

  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;
};

}  // namespace game
