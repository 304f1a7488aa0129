#pragma once
// The muzzle flash of the player's gun while it fires: a star of fire in
// front of the muzzle, flickering from frame to frame, in the colour of the
// gun in hand (so each gun's fire looks its own).

#include <vector>

#include "engine/render/Renderable.h"

namespace game {

class PlayerMuzzleFlash : public engine::Renderable {
 public:
  /// Length of the flash along +x, units.
  float length = 0.6f;

  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;

 private:
  /// A diamond from `from` to `to` along x, `half` wide, in the scratch points.
  const std::vector<engine::Vec2>& Diamond(float from, float mid, float to, float half);
  std::vector<engine::Vec2> points_;  ///< reused every frame: drawing allocates nothing
};

}  // namespace game
