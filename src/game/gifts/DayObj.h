#pragma once
// One day cell of the daily-gift calendar: its reward, its looks (today's
// glow, the received tick, the normal, received and special backgrounds) and
// the day-7 gift, which is Gordon while the player does not own him and a box
// of gems once he does.

#include "engine/core/Component.h"
#include "engine/ui/Picture.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class DayObj : public engine::Component {
 public:
  // ---- set per scene ----
  int coin = 0;
  int gem = 0;
  int day = 1;
  bool stspecial = false;  ///< the day-7 cell
  engine::Object* todayEff = nullptr;
  engine::Object* tickReceived = nullptr;
  engine::ui::Image* imgBg = nullptr;
  engine::ui::Picture imgBgOn, imgBgOff, imgBgSp;
  /// The day-7 gift's pictures: the cell's, the preview's and the collecting view's.
  engine::ui::Image* imgGift = nullptr;
  engine::ui::Image* imgGiftDemo = nullptr;
  engine::ui::Image* imgGift7 = nullptr;
  engine::ui::Picture giftGordon, gembox;
  engine::ui::Text* textDay7 = nullptr;
  engine::ui::Text* textDay7Demo = nullptr;
  engine::ui::Text* textDay7Gift = nullptr;

  /// The text of the day-7 gift while Gordon is not owned.
  static constexpr const char* kGordonName = "戈登";

  /// Glow on, tick off, background `imgBgOn`.
  void SetToDay();
  /// Glow off, tick on, background `imgBgOff`.
  void SetDayReceived();
  /// Tick off; the special cell shows its day-7 gift on `imgBgSp`, any other
  /// cell `imgBgOn`.
  void ResetDay();
  /// Marks the cell received and pays its reward: coins and gems, or on day 7
  /// Gordon when not owned (and nothing else), else the gems.
  void AddGift();
  /// True when the player owns Gordon.
  static bool GordonOwned();

 private:
  void ShowDay7Gift();
  void SetBackground(const engine::ui::Picture& picture);
};

}  // namespace game
