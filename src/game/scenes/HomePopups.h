#pragma once
// Builds the home screen's popups, hidden, over everything else: the unlocked
// popup, the upgrade tutorial, the coin-shortage dialog, the get-item popup,
// the quit dialog and the rating and feedback dialogs, wired to a
// PopupManager.

namespace engine {
class Object;
}

namespace game {

class PopupManager;

class HomePopups {
 public:
  /// Builds the popups under `root` with their manager; `fade` dims the screen behind them.
  static PopupManager& Build(engine::Object& root, engine::Object& fade);
};

}  // namespace game
