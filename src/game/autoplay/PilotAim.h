#pragma once
// Where the pilot stands to hit what it fires at. The gun turns in steps of
// 15 degrees about the shoulder, so a target high on a wall or a ledge, or
// one low on the floor, can lie between two of the lines the shots fly along,
// and every shot passes over or under it. A target lying on the floor ahead
// (a spider, a worm) is shot lying prone, whose shots skim the floor; any
// other is shot from a spot where one of the gun's lines meets it: the pilot
// steps to the nearest such spot within the fight's reach. Its own bullets in
// flight tell it when they already meet the target, whatever the sums say.

#include "game/autoplay/PilotEyes.h"

namespace game {

class PilotAim {
 public:
  struct Stance {
    int step = 0;        ///< -1, +1: the way to the spot; 0: fire from here
    bool prone = false;  ///< fire lying prone
  };

  /// How to stand to hit `target`, which the pilot fires at from between
  /// `nearest` and `reach` away.
  static Stance Choose(const PilotEyes& eyes, const PilotEyes::Sight& target, float nearest, float reach);
  /// True when one of the character's bullets in flight is on a line that meets `target`.
  static bool ShotsMeet(const PilotEyes& eyes, const PilotEyes::Sight& target);
  /// The distance in x from the shoulder at which the gun step nearest to
  /// `current` meets a target `rise` above it (0 when level shots meet it).
  static float SpotDistance(float rise, float halfHeight, float current, float nearest, float reach);

  /// Where the shots leave from, over the feet: standing (the turning point) and lying prone.
  static constexpr float kShoulder = 0.97f;
  static constexpr float kProneGun = 0.25f;
};

}  // namespace game
