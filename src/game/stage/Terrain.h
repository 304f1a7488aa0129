#pragma once
// A piece of the level's ground drawn in the world's style: earth or rock
// filled from the outline with darker strata and stones in it, a lit cap
// (grass, sand or moss) along the edges that face up with blades or ripples
// on it, and the ink outline; every fill is opaque. Jump-through platforms
// are planks under a thin cap of the same ground. The details are laid out once, from the outline, and
// scattered by a hash of their place, so a level looks the same every time and drawing allocates nothing.

#include <vector>

#include "engine/render/Renderable.h"

namespace game {

class Terrain : public engine::Renderable {
 public:
  /// The world's look: 1 jungle, 2 desert, 3 cave.
  int world = 1;
  /// The level's light on the ground (its time of day), multiplied into every
  /// colour of the piece: white leaves the world's own colours.
  engine::Color light{1, 1, 1, 1};
  /// A jump-through platform (tag "CanJump").
  bool platform = false;
  /// The outline in the object's local units.
  std::vector<engine::Vec2> outline;

  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;

 private:
  struct Stone {
    engine::Vec2 centre;
    float radius;
  };
  void LayOutDetails();
  void LayOutCap(engine::Vec2 a, engine::Vec2 b, engine::Vec2 normal);
  void LayOutInside();
  void DrawPlatform(engine::DrawList& list, const engine::DrawPlacement& at, engine::Color cap);

  bool laidOut_ = false;
  std::vector<std::vector<engine::Vec2>> caps_;    ///< one band per up-facing edge
  std::vector<std::vector<engine::Vec2>> blades_;  ///< grass blades or sand ripples on the caps
  std::vector<std::vector<engine::Vec2>> strata_;  ///< darker bands across the earth
  std::vector<Stone> stones_;
  std::vector<std::pair<engine::Vec2, engine::Vec2>> capEdges_;
};

}  // namespace game
