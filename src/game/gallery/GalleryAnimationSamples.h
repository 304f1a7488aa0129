#pragma once
// The gallery's samples of skeletal animation: the sample soldier touring its
// animations on two tracks with their events, and a soldier that mirrors,
// blinks, changes skin and swaps the gun in its hands while a marker rides
// its muzzle bone.

namespace game {

class GallerySamples;

class GalleryAnimationSamples {
 public:
  static void Register(GallerySamples& samples);
};

}  // namespace game
