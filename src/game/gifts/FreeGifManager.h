#pragma once
// The free gift of the home screen: every `distanceTimeToFreeGiff` minutes
// the gift button offers a reward for watching a rewarded video, 2000 coins
// (with `percentRewardCoin` % chance) or 50 gems, at most `maxTimeFreeGiff`
// times in a gift day (a rolling 24 hours from the day's first collection).
// While the offer is not ready the button counts down; the count-down is
// saved when the home screen is left or the application pauses, and the time
// away is taken off at the next start. One per home scene.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/gifts/GiftHooks.h"

namespace engine::ui {
class Text;
}

namespace game {

namespace Corehub {
class GameEventArgs;
}

class FreeGifManager : public engine::Component {
 public:
  static inline FreeGifManager* current = nullptr;

  // ---- set per scene ----
  int numberCoinReward = 2000;
  int numberGemReward = 50;
  int percentRewardCoin = 60;
  int distanceTimeToFreeGiff = 5;  ///< minutes between offers
  int maxTimeFreeGiff = 10;        ///< offers per gift day
  std::string firstTimeFreeGiff = "FirstTimeFreeGiff";
  std::string numberRewardFreeGiff = "NumberFreeGiff";
  std::string saveTimeCountdown = "SaveCurrentSecond";
  engine::Object* objPopup = nullptr;
  engine::Object* fade = nullptr;
  engine::ui::Text* textTime = nullptr;
  engine::Object* objTexTime = nullptr;
  engine::Object* iconCoin2 = nullptr;
  engine::Object* iconGem2 = nullptr;
  engine::ui::Text* textNumberCoinGemReward = nullptr;
  engine::Object* iconCoin = nullptr;
  engine::Object* iconGem = nullptr;

  // ---- state ----
  bool needRandomFreeGiff = true;
  bool isRewardCoin = false;
  bool isFreeGiff = false;
  bool isSetTime = false;
  float timer = 0;
  bool isShowPopup = false;
  int countRewardVideo = 0;
  std::int64_t currentDate = 0;
  double distanceSecond = 0;

  static constexpr const char* kTweenReminder = "NOTIFY_FREE_GIFF";
  /// Times the reminder swells out and back each time it plays.
  static constexpr int kReminderSwells = 3;
  static constexpr const char* kTweenPopup = "FREEGIF";
  static constexpr const char* kLimitReached = "次数已满";
  static constexpr const char* kLimitNotice = "你今天达到了视频奖励的上限";
  static constexpr const char* kWaitNotice = "距离获得视频奖励时间:";
  static constexpr const char* kVideoFailed = "视频未看完，没有获得奖励";
  static constexpr float kCloseSeconds = 0.5f;
  /// Where the button's text sits: beside the reward icon, or alone.
  static constexpr float kTextBesideIcon = -20;
  static constexpr float kTextAlone = -4;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// The home screen's gift button.
  void ShowPopup();
  /// The popup's OK: asks for a rewarded video tagged "Coin" or "Gem".
  void OKWatchVideo();
  void HidePopup();
  void OnRewardedEvent(const void* sender, const Corehub::GameEventArgs& args);
  /// Stores the seconds left on the count-down.
  void SaveTimeCountDown();

 private:
  void CheckNewDay();
  void CheckFreeGift();
  void OfferReady();
  void RandomGift();
  void RewardVideoSuccess();
  void RunCountDown(float seconds);
  void ShowLimitReached();
  void MoveText(float x);
  void ShowIcons(bool coin, bool gem);

  GiftHooks hooks_;
};

}  // namespace game
