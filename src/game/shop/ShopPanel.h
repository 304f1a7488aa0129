#pragma once
// Builds the shop's screen into the home screen's shop panel: the tab bar, the
// five tab panels with their goods as cards (pictures, prices with their
// currency icons, owned marks), the named tweens, and a ShopUIManager wired to
// them and to the scene's wallet. Every button has a name a scripted player
// can find (listed in docs/game/home.md).

namespace engine {
class Object;
}

namespace game {

class HomeScreenManager;
class ShopUIManager;

class ShopPanel {
 public:
  /// Fills `panel` (kept as it is: `home` opens, closes and titles it) and
  /// opens the shop on the tab and gun `home` asks for whenever it opens the
  /// panel or switches its tab; closing the panel closes the open tab.
  static ShopUIManager& Build(engine::Object& panel, HomeScreenManager& home);
};

}  // namespace game
