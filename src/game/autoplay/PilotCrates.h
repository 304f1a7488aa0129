#pragma once
// The wooden crates a level hides coins and packs in, as the pilot plays
// them. A crate is no fight: its aim box is taken out of the enemies the pilot
// closes in on and fires at. With no enemy in view the pilot breaks the
// crates it can reach: one about the gun's height from a few steps off, one on
// a ledge above from the spot where a shot at 45 degrees meets it. A crate it
// has fired at for a while without breaking it is left for the rest of the level.

#include <vector>

#include "engine/core/Math.h"
#include "game/autoplay/PilotEyes.h"

namespace engine {
class Collider;
}

namespace game {

class PilotCrates {
 public:
  /// Takes the crates out of `eyes.enemies` and, when no enemy is left in
  /// view, chooses the crate to break (the nearest one not given up).
  void Look(PilotEyes& eyes, long tick);
  /// The crate being broken, or null.
  const PilotEyes::Sight* target() const { return hasTarget_ ? &target_ : nullptr; }
  /// The way to walk to the spot the target is shot from (0: there).
  int Direction(const PilotEyes& eyes) const;
  /// Where the target is aimed at from the character's gun (feet + 1).
  engine::Vec2 AimFrom(const PilotEyes& eyes) const;
  /// Forgets the crates given up (a new level).
  void Reset();

 private:
  static bool IsCrate(const engine::Collider& aimBox);
  bool GivenUp(const engine::Collider* c) const;

  std::vector<PilotEyes::Sight> crates_;
  std::vector<const engine::Collider*> givenUp_;
  PilotEyes::Sight target_;
  bool hasTarget_ = false;
  const engine::Collider* targetCollider_ = nullptr;
  long targetSince_ = 0;
};

}  // namespace game
