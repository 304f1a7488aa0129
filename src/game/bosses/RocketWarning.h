#pragma once
// The telegraph of a falling rocket: from the moment the rocket is released
// above the view, a blinking danger mark shows on the ground below it, with a
// faint line up to the rocket, so the player sees where it will strike long
// before it arrives. It sits on a child of the rocket and looks for the
// ground each time the rocket is shown.

#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Renderable.h"

namespace game {

class RocketWarning : public engine::Renderable {
 public:
  /// Layers the rocket strikes (the ground).
  engine::LayerMask groundMask = 0;
  /// How far down the ground is looked for.
  float reach = 40;

  void OnEnable() override;
  void Update() override;
  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;

  /// Where the rocket will strike (its own position when no ground was found).
  engine::Vec2 impactPoint() const { return impact_; }
  bool hasImpact() const { return found_; }

 private:
  void FindGround();
  engine::Vec2 impact_{};
  bool found_ = false;
  float clock_ = 0;
};

}  // namespace game
