#pragma once
// The gallery's cards of the laser, the bullet patterns and the flying
// gunship: a turret sweeping its beam over a target behind cover (sight, beam,
// hit flash), an emitter going through rings, fans and spirals with their
// warm-ups, and the gunship playing through its skills.

namespace game {

class GallerySamples;

class GalleryBossSamples {
 public:
  static void Register(GallerySamples& samples);
};

}  // namespace game
