#pragma once
// The muzzle flash of the player's gun while it fires: fire in front of the
// muzzle in one of a few shapes (a star, three prongs, a round burst), the
// next one at each burst, flickering and turning from frame to frame, in the
// colour of the gun in hand (so each gun's fire looks its own). It sits on the
// skeleton's muzzle bone, so it burns at the barrel in every pose.

#include <vector>

#include "engine/render/Renderable.h"

namespace game {

class PlayerMuzzleFlash : public engine::Renderable {
 public:
  /// Length of the flash along +x, units.
  float length = 0.6f;

  void OnEnable() override;
  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;

 private:
  /// A diamond from `from` to `to` along x, `half` wide, in the scratch points.
  const std::vector<engine::Vec2>& Diamond(float from, float mid, float to, float half);
  /// A side prong of length about `s`, above (`side` 1) or below (-1) the axis.
  const std::vector<engine::Vec2>& Prong(float s, float side);
  static constexpr int kVariants = 3;
  int variant_ = 0;
  std::vector<engine::Vec2> points_;  ///< reused every frame: drawing allocates nothing
};

}  // namespace game
