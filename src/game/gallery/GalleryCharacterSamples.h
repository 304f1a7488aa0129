#pragma once
// The gallery's card of the three playable characters: Meii, Gordon and Sia
// side by side, each with a gun in hand, going through their moves (idle,
// run, the aim sweep over the run-and-gun legs, walking back, jump, prone
// fire, the throw, hurt, the win and its cheer, the fall).

namespace game {

class GallerySamples;

class GalleryCharacterSamples {
 public:
  static void Register(GallerySamples& samples);
};

}  // namespace game
