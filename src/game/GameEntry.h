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
/// error text (for one line on stderr) or "" when the game is under way. Every
/// skeleton a template needs and, for a level asked for by name, its map are
/// read and checked first; a launch that fails writes nothing into the store.
/// `exitCode`, when given, is set to the exit code the failure calls for: 2 for
/// a scene that does not exist (a bad option), 1 for the rest.
std::string Launch(engine::Runtime& runtime, const LaunchSettings& settings, int* exitCode = nullptr);

/// The line that ends a run started on a level (LaunchSettings::scene) whose
/// map could not be built, or "" while there is none. The run then ends with
/// exit code 1; a level reached through the game's own flow goes back home.
std::string RunFailure(engine::Runtime& runtime);

}  // namespace game
