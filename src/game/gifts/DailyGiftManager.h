#pragma once
// The seven-day login calendar of the home screen. Once per calendar day,
// from `hourGift` (04:00) local time, the gift of the next day of the cycle
// can be collected; two or more whole days since the last collection start
// the cycle again at day 1, and after day 7 it wraps to day 1. The day on
// offer is worked out (and stored) when the home screen starts; collecting
// stamps the time and pays the cell's reward through the wallet. A device
// clock set before the last collection offers nothing until it is past that
// collection on another day. One per home scene.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
}

namespace game {

class DayObj;

class DailyGiftManager : public engine::Component {
 public:
  static inline DailyGiftManager* current = nullptr;

  // ---- set per scene ----
  int hourGift = 4;
  std::vector<DayObj*> dayObj;                  ///< positions 0..6 are days 1..7
  std::vector<engine::Object*> dayGiftDemoObj;  ///< the preview of each day
  std::vector<engine::Object*> giftObj;         ///< the gift shown while collecting each day
  engine::Object* parentDayGiftDemo = nullptr;
  engine::Object* parentGift = nullptr;
  engine::Object* dailyGift = nullptr;        ///< the calendar panel
  engine::Object* canvasDailyGift = nullptr;  ///< the calendar layer (with its dimming)
  engine::ui::Button* buttonCollect = nullptr;
  /// The badge on the home screen's gift button, shown while a gift waits.
  engine::Object* badge = nullptr;

  // ---- state ----
  /// Last collection (instant); 0 before any.
  std::int64_t endDate = 0;
  /// A gift waits to be collected in this home visit.
  bool stReceived = false;

  static constexpr const char* kTweenDailyGift = "DAILYGIFT";
  static constexpr const char* kTweenEffDaily = "EFFDAILY";
  static constexpr const char* kAlreadyReceived = "今天已经获得奖励了";
  static constexpr float kExitReceivedSeconds = 1.0f;
  static constexpr float kExitGiftSeconds = 1.5f;
  static constexpr float kExitDailyGiftSeconds = 0.5f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Works out the day on offer (and whether a gift waits in this visit).
  void GetGift();
  /// The home screen's gift button: the calendar opens.
  void GetButtonOpen();
  /// The collect button.
  void GetButtonCollect();
  /// Pays the waiting gift, or says that today's was received.
  void GetGiftDay();
  void ExitGift();
  void ExitGiftReceived();
  /// The close button: the calendar closes.
  void GetButtonExit();
  void ExitDailyGift();
  /// True while the calendar is shown.
  bool isOpen() const;

 private:
  /// Works out the offer of a started cycle; true when a gift waits.
  bool OfferOfStartedCycle(std::int64_t now);
  void StartCycle();
  /// Cells before `received` show received, the rest their normal looks,
  /// and the cell at `today` (when 0..6) today's glow.
  void LoadDailyGift(int received, int today = -1);
  void ShowOnly(const std::vector<engine::Object*>& objects, int index);
  void StoreDay(int n);
  void ShowBadge();
  std::int64_t ReadEndDate() const;
};

}  // namespace game
