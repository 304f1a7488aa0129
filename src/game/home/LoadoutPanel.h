#pragma once
// Builds the loadout panel of the home scene and of the level scenes: the
// level's name, the equipped character, the primary gun with its picker, the
// special guns with their rounds and refill buttons, the potions and grenades
// with their pack shop, and the play button, wired to a LoadoutManager.

#include <functional>

namespace engine {
class Object;
}

namespace game {

class LoadoutManager;

class LoadoutPanel {
 public:
  struct Options {
    /// In a level there is no title bar to go back with: the panel gets a
    /// button that leaves for the home screen, running `onLeave`.
    std::function<void()> onLeave;
  };

  /// Builds the panel, hidden, under `root` (an element fitted to the safe
  /// area), with its manager on an object of its own under `root`.
  static LoadoutManager& Build(engine::Object& root, const Options& options = {});

  /// The panel's size in canvas units (it fits a 16:9 safe area under the title bar).
  static constexpr float kWidth = 1780, kHeight = 860;
};

}  // namespace game
