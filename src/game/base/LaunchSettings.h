#pragma once
// How the executable asks the game to start: the scene, the difficulty, the
// character, the pilot, and the folders and address it reads.

#include <string>

namespace game {

struct LaunchSettings {
  std::string scene;  ///< empty: the normal start-up road
  int mode = 1;       ///< difficulty: 1 Normal, 2 Hard, 3 Hell
  int character = 0;  ///< 0: the equipped character
  bool autoplay = false;
  bool headless = false;
  std::string dataDir;
  std::string assetsDir;
  std::string remoteGunsUrl;  ///< empty: no remote gun file
  /// A recorded run plays again: its recorded touches play, and the pilot (if
  /// the run had one) only watches.
  bool replay = false;
};

}  // namespace game
