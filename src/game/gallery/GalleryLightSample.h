#pragma once
// The gallery's card of the dark caves' light: a stretch of cave under its
// darkness, two lanterns flickering, a soldier walking to and fro in the light
// he carries, firing now and then (each muzzle flash lights the rock around
// him for a moment) and a blast going off in the dark between the lamps.

namespace game {

class GallerySamples;

class GalleryLightSample {
 public:
  static void Register(GallerySamples& samples);
};

}  // namespace game
