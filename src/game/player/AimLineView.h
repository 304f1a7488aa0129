#pragma once
// The picture of the aim line: a dashed beam from one marker to another,
// drawn in world space so that it follows the aim as the markers turn.

#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Renderable.h"

namespace game {

class AimLineView : public engine::Renderable {
 public:
  engine::Object* from = nullptr;
  engine::Object* to = nullptr;
  /// Length of one dash and of one gap, units.
  float dash = 0.35f;
  /// The line ends where it meets these layers (the solid ground), so it
  /// never runs on below the ground line; 0: it always runs to `to`.
  engine::LayerMask stopMask = 0;

  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;
};

}  // namespace game
