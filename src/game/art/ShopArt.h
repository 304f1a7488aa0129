#pragma once
// The pictures of the shop's goods and frames, drawn from shapes in the
// game's palette: coin piles and gem stacks that grow with the pack, the
// potion and grenade packs, the owned tick, the tab buttons and the cards.

#include "engine/ui/Picture.h"

namespace game {

class ShopArt {
 public:
  using Picture = engine::ui::Picture;

  /// Coins heaped for a pack of `size` 1 (a few) to 4 (a full sack).
  static Picture CoinPile(int size);
  /// Gems stacked for `size` 1 (one shard) to 3.
  static Picture GemStack(int size);
  /// Three potions, three grenades.
  static Picture PotionPack();
  static Picture GrenadeBag();
  /// The green tick on an owned good.
  static Picture OwnedTick();
  /// A tab button of the shop, normal or selected.
  static Picture TabButton(bool selected);
  /// A good's card, and a gun item's button (normal or selected).
  static Picture Card();
  static Picture ItemButton(bool selected);
  /// The glow behind the gun tab's detail view.
  static Picture Glow();
};

}  // namespace game
