#pragma once
// The pictures of the home scene, drawn from shapes in the game's palette and
// lit from above like the HUD's: the backdrop of the worlds, the three
// illustrated map pages with the path of their level buttons, the level and
// boss buttons, the lock, the mode buttons, the menu buttons with their
// icons, the play button and the loadout's slots. Pictures fill their
// image's rectangle (0..1 both ways).

#include "engine/ui/Picture.h"

namespace game {

class HomeArt {
 public:
  using Picture = engine::ui::Picture;

  /// Where the five level buttons sit on a map page (0..1 of the page), the
  /// fifth the boss level; the path on the page joins them in this order.
  static engine::Vec2 ButtonSpot(int place);

  /// The home screen's backdrop: sky, sun, hills of the three worlds.
  static Picture Backdrop();
  /// The map of world 1..3: `look` 1 Normal, 2 Hard, 3 Hell, 0 locked.
  static Picture MapPage(int world, int look);
  /// A decoration of world 1..3 (tree, cactus, crystal) shown on an open page.
  static Picture Decor(int world);
  /// An ordinary level button, open or locked.
  static Picture LevelButton(bool open);
  /// The boss level's button, open or locked.
  static Picture BossButton(bool open);
  static Picture Lock();
  /// Mode button 1 Normal, 2 Hard, 3 Hell.
  static Picture ModeButton(int mode);
  /// The coin-bonus badge of Hard and Hell.
  static Picture BonusBadge();
  /// Round menu buttons: 0 shop, 1 backpack, 2 missions, 3 wheel, 4 try room, 5 settings.
  static Picture MenuButton(int icon);
  static Picture PlayButton();
  /// A page arrow pointing left (-1) or right (1).
  static Picture PageArrow(int dx);
  /// The back button of the title bar.
  static Picture BackButton();
  /// A counter's pill (coins, gems) and its plus button.
  static Picture CounterPill();
  static Picture PlusButton();
  /// A loadout slot: normal or chosen.
  static Picture Slot(bool chosen);
  /// A sub-screen's "coming soon" emblem.
  static Picture ComingSoon();
};

}  // namespace game
