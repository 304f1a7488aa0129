#pragma once
// The game's door for the executable: what to start with, and the call that
// registers the game's scenes and templates into a runtime and opens the first
// scene.

#include <string>

namespace engine {
class Runtime;
}

namespace game {

struct LaunchSettings {
  std::string scene;          ///< empty: the normal start-up road
  int mode = 1;               ///< difficulty: 1 Normal, 2 Hard, 3 Hell
  int character = 0;          ///< 0: the equipped character
  bool autoplay = false;
  bool headless = false;
  std::string dataDir;
  std::string assetsDir;
  std::string remoteGunsUrl;  ///< empty: no remote gun file
};

/// Registers the game into `runtime` and asks for the first scene. Returns an
/// error text (for one line on stderr) or "" when the game is under way.
std::string Launch(engine::Runtime& runtime, const LaunchSettings& settings);

}  // namespace game
