#pragma once
// The pictures of the reward features, drawn from shapes in the game's
// palette like the rest of the home screen: the gift box, the home-screen
// buttons of the daily gift, the free gift and the community, the calendar's
// day cells and the received tick, and the lucky wheel's segment colours.

#include <vector>

#include "engine/ui/Picture.h"

namespace game {

class GiftArt {
 public:
  using Picture = engine::ui::Picture;

  /// A wrapped present with a ribbon.
  static Picture GiftBox(engine::Color paper);
  /// A chest of gems (the day-7 gift once Gordon is owned).
  static Picture GemBox();
  /// Round home-screen buttons: the daily gift, the free gift, the community.
  static Picture DailyGiftButton();
  static Picture FreeGiftButton();
  static Picture CommunityButton();
  /// A day cell's background: 0 open, 1 received, 2 the special day 7.
  static Picture DayCell(int look);
  /// The glow around today's cell.
  static Picture TodayGlow();
  /// The received tick.
  static Picture Tick();
  /// The colours of the wheel's segments, in turn.
  static std::vector<engine::Color> WheelColors();
};

}  // namespace game
