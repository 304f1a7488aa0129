#pragma once
// The darkness of a pit: under a pit's trigger everything is black, and from
// there up to the rim (the top of the ground beside it) the dark thins out,
// so a gap in the ground reads as a drop into depth rather than a window onto
// the sky; above the rim nothing is drawn. Drawn just under the terrain,
// which covers it wherever there is ground.

#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Renderable.h"

namespace game {

class PitDepth : public engine::Renderable {
 public:
  /// The pit's box in the object's local units (the trigger's outline bounds).
  engine::Vec2 min{}, max{};
  /// What the ground beside the pit is (the rim is found on it at Start).
  engine::LayerMask ground = 0;
  /// The rim's height above the trigger when no ground is found beside it, units.
  float rise = 1.5f;
  /// The dark left at the rim (0..1).
  float rimDark = 0.45f;
  /// How far below the trigger the black goes (past any view's bottom).
  float depth = 30.0f;

  void Start() override;
  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;
};

}  // namespace game
