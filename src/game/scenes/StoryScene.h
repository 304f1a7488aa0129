#pragma once
// The story scene, first in the scene list: the two comic pages, the game's
// own figures acting on their panels, the caption band and the skip button.

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

namespace game {

class StoryScene {
 public:
  static constexpr const char* kName = "Story";

  /// The nine captions, in the order of the timetable.
  static std::vector<std::string> Captions();
  static void Build(engine::SceneLoad& load);
};

}  // namespace game
