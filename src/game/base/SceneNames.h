#pragma once
// The one rule for the names and list positions of the game's scenes. The
// opening story comes first, at 0; the boot scenes "Splash" and "Loading" sit
// at 1 and 2, home at 3, the intro level "Stage 0" at 4 and level n at n + 4
// ("Stage 1-1" at 5 … "Stage 3-5" at 19), so that the loading scene's rule
// (open sceneIndex + 1) reaches each; "Try Room" follows at 20. Level n of
// world w, stage s (n = (w - 1) × 5 + s) is "Stage w-s", built from the map
// "stage-w-s.tmj".

#include <string>

namespace game {

class SceneNames {
 public:
  static constexpr int kStory = 0;
  static constexpr int kSplash = 1;
  static constexpr int kLoading = 2;
  static constexpr int kHome = 3;
  static constexpr int kTryRoom = 20;
  /// Levels 1 … kLevels, five to a world.
  static constexpr int kLevels = 15;
  static constexpr int kStagesPerWorld = 5;

  static constexpr const char* kLoadingName = "Loading";
  static constexpr const char* kTryRoomName = "Try Room";

  /// "Stage 1-1" … "Stage 3-5" for level 1 … 15, "Stage 0" for 0, "" otherwise.
  static std::string LevelName(int level);
  /// The map of level 0 … 15 under levels/: "stage-0.tmj", "stage-1-1.tmj" …; "" otherwise.
  static std::string LevelMapFile(int level);
  /// List position of level 0 … 15.
  static int LevelPosition(int level) { return level + 4; }

 private:
  /// "0" for level 0, "w-s" for level 1 … 15, "" otherwise.
  static std::string LevelCode(int level);
};

}  // namespace game
