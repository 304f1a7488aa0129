#pragma once
// The application's scene list: the builders behind the names and positions
// of SceneNames (the one rule for those).

#include "game/base/SceneNames.h"

namespace engine {
class Runtime;
}

namespace game {

class SceneList : public SceneNames {
 public:
  /// Leaves whatever scene is open for the home screen through the loading
  /// scene (a level that cannot go on, a broken map opened from the game's
  /// flow). Call it from a component's update or a delayed call, not while
  /// a scene is being built.
  static void GoHome(engine::Runtime& runtime);

  /// Registers every scene that exists into the runtime's scene manager.
  static void Register(engine::Runtime& runtime);
};

}  // namespace game
