#pragma once
// The game's door for the executable: what to start with, and the call that
// registers the game's scenes and templates into a runtime and opens the first
// scene.

#include <string>

#include "game/base/LaunchSettings.h"

namespace engine {
class Runtime;
}

namespace game {

/// Registers the game into `runtime` and asks for the first scene. Returns an
/// error text (for one line on stderr) or "" when the game is under way.
std::string Launch(engine::Runtime& runtime, const LaunchSettings& settings);

}  // namespace game
