#pragma once
// The pilot's way with the burrow worms: a buried worm's mound on the floor is
// a trap to it (it is added to what the eyes saw of the traps, so the pilot
// hops over it and never stops on it), and a worm that has burst out is kept
// at arm's length like the melee kinds while it is shot. It looks for the
// mounds with a physics query over the view, as it looks for everything else.

#include <vector>

#include "game/autoplay/PilotEyes.h"

namespace engine {
class Collider;
class Scene;
}  // namespace engine

namespace game {

class PilotBurrows {
 public:
  /// Adds the buried worms' mounds in view to `eyes.traps` and marks the
  /// worms that are out among `eyes.enemies` as melee.
  void Look(engine::Scene& scene, PilotEyes& eyes);

 private:
  std::vector<engine::Collider*> found_;
};

}  // namespace game
