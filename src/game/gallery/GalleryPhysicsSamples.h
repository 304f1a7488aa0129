#pragma once
// The gallery's samples of physics: crates and balls tumbling down a concave
// ramp through a trigger lamp that lights while anything is inside it, and a
// walker on the character motor running, jumping onto a one-way ledge,
// dropping through it and riding a moving platform.

namespace game {

class GallerySamples;

class GalleryPhysicsSamples {
 public:
  static void Register(GallerySamples& samples);
};

}  // namespace game
