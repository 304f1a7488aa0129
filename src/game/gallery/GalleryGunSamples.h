#pragma once
// The gallery's card of the player's weapons: Meii on a firing range going
// through every gun in turn (M, H, H plus, S, S plus, L, L plus, C, C plus
// and the flame), with their muzzle flashes, shots, hit sparks and
// explosions, and a grenade now and then, at a target that flashes when hit.

namespace game {

class GallerySamples;

class GalleryGunSamples {
 public:
  static void Register(GallerySamples& samples);
};

}  // namespace game
