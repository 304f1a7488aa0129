#pragma once
// The gallery's card of the hell howler, the chase boss: the beast running,
// then roaring, smashing down with its shock wave, spitting its fan of five
// fireballs and breathing its charged beam after its sight, and dying, in
// turn, on the card's own clock.

namespace game {

class GallerySamples;

class GalleryHowlerSample {
 public:
  static void Register(GallerySamples& samples);
};

}  // namespace game
