#pragma once
// The application's scene list: names and positions, and the builders behind
// them. Home sits at position 3, the intro level "Stage 0" at 4 and level n at
// n + 4 ("Stage 1-1" at 5 … "Stage 3-5" at 19), so that the loading scene's
// rule (open sceneIndex + 1) reaches each; "Try Room" follows at 20. The
// opening story comes first, at 0; the boot scenes "Splash" and "Loading" sit
// at 1 and 2.

#include <string>

namespace engine {
class Runtime;
}

namespace game {

class SceneList {
 public:
  static constexpr int kStory = 0;
  static constexpr int kSplash = 1;
  static constexpr int kLoading = 2;
  static constexpr int kHome = 3;
  static constexpr int kTryRoom = 20;

  /// "Stage 1-1" … "Stage 3-5" for level 1 … 15, "Stage 0" for 0, "" otherwise.
  static std::string LevelName(int level);
  /// List position of level 0 … 15.
  static int LevelPosition(int level) { return level + 4; }

  /// Registers every scene that exists into the runtime's scene manager.
  static void Register(engine::Runtime& runtime);
};

}  // namespace game
