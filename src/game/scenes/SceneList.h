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
  /// Registers every scene that exists into the runtime's scene manager.
  static void Register(engine::Runtime& runtime);
};

}  // namespace game
