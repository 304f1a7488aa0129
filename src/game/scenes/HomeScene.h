#pragma once
// The home scene ("Home", list position 3): the lit backdrop, the counters
// and settings along the top, the three illustrated map pages in a snap
// scroll with their level buttons, the mode, menu and play buttons along the
// bottom, the sub-screens with the title bar and its back button, the
// loadout, the settings dialog and the popups, wired to HomeScreenManager.
// Every screen is laid out inside the safe area from 16:9 to 21:9.

namespace engine {
class SceneLoad;
}

namespace game {

class HomeScene {
 public:
  static constexpr const char* kName = "Home";
  static void Build(engine::SceneLoad& load);
};

}  // namespace game
