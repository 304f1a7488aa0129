#pragma once
// The gallery's cards of the enemies and pickups: the two soldiers and the
// two spiders going through their moves (run, the aim sectors with the muzzle
// flash, the hit with its red flash, the freeze under its ice, the jump and
// the fall), and the pickups as a level shows them (a spinning coin, the five
// ammunition crates with the plus mark, the drone, the support crate taking
// hits, the health pack).

namespace game {

class GallerySamples;

class GalleryEnemySamples {
 public:
  static void Register(GallerySamples& samples);
};

}  // namespace game
