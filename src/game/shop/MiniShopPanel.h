#pragma once
// Builds the mini shop on a level's HUD canvas: the fade, the main panel (the
// three special guns with their rounds and refill prices, the two health
// recoveries, the potion and grenade counts), the item panel with its potion
// and grenade pages of packs, and the coin and gem panel; a MiniShopUIManager
// and a MiniShopManager wired to them. Buttons have names a scripted player
// can find (listed in docs/game/shop.md).

namespace engine {
class Object;
}

namespace game {

class MiniShopUIManager;

class MiniShopPanel {
 public:
  static MiniShopUIManager& Build(engine::Object& canvasRoot);
};

}  // namespace game
