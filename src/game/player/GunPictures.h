#pragma once
// The gun pictures the weapon switcher shows in the skeleton's gun slot, one
// per gun family and variant, plus Meii's skill gun. They are drawn in the
// gun bone's space (grip at the origin, muzzle along +x, about 1.2 long) in
// the game's palette; a plus gun is the same weapon, dressed hotter.

#include <memory>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "game/player/ChangeWeapons.h"

namespace game {

class GunPictures {
 public:
  /// The pictures by family, in ChangeWeapons' order: C, F, L, M, S, H.
  static std::vector<SpriteGun> Make();
  static std::shared_ptr<const engine::Attachment> SuperGun();
};

}  // namespace game
