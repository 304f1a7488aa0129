#pragma once
// The gallery's cards of the ground bosses: each plays its skeleton through
// the whole fight in order (intro, moves, every attack with its warning, the
// death) and shows its beams or warnings where the fight would.

namespace game {

class GallerySamples;

class GalleryGroundBossSamples {
 public:
  static void Register(GallerySamples& samples);
};

}  // namespace game
