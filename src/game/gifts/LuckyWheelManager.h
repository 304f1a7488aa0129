#pragma once
// The lucky wheel's timers, counts and spin buttons. Three ways to spin: a
// free spin that comes round on a `distanceTimeToFreeSpin`-minute count-down,
// at most `maxTimeFreeSpin` a wheel day (a rolling 24 hours from the day's
// first free spin); a spin for `priceGemToRound` gems at any time; and a spin
// for a rewarded video, on a count-down that grows by a minute with each
// video spin of the day. Both count-downs are saved when the home screen is
// left or the application pauses, and the time away is taken off at the next
// start. While a spin runs no other starts and the wheel screen stays open.
// One per home scene; it runs from the scene's start, so that the badges
// and count-downs are live while the wheel screen is closed.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Picture.h"
#include "game/gifts/GiftHooks.h"

namespace engine::ui {
class Button;
class Image;
class PrizeWheel;
class Text;
}  // namespace engine::ui

namespace game {

namespace Corehub {
class GameEventArgs;
}

class LuckyWheelManager : public engine::Component {
 public:
  enum class TYPE_SPIN { Free = 0, Video_Ads = 1, Gem = 2 };

  static inline LuckyWheelManager* current = nullptr;
  static inline bool isFreeSpin = false;

  // ---- set per scene ----
  engine::ui::PrizeWheel* wheel = nullptr;
  engine::Object* buttonFree = nullptr;
  engine::Object* buttonGemAds = nullptr;
  engine::ui::Text* textTime = nullptr;
  engine::ui::Text* textTime2 = nullptr;
  engine::ui::Image* imgBtnVideoAdsToSpin = nullptr;
  engine::ui::Picture sprActiveBtnVideoAdsToSpin, sprDisableBtnVideoAdsToSpin;
  engine::ui::Button* btnVideoAdsToSpin = nullptr;
  int distanceTimeToFreeSpin = 20;  ///< minutes
  int maxTimeFreeSpin = 10;
  float distanceTimeVideoAdsToSpin = 1;  ///< minutes
  float deltaTimeVideoAdsToSpin = 1;     ///< minutes added per video spin of the day
  int priceGemToRound = 10;
  std::string firstTimeFreeSpin = "FirstTimeFreeSpin";
  std::string numberFreeSpin = "NumberFreeSpin";
  std::string numberVideoAdsToSPin = "NumberVideoAdsToSpin";
  std::string saveTimeCountdown = "SaveCurrentSecondToFreeSpin";
  std::string saveTimeCountdownVideoAds = "SaveCurrentSecondVideoAdsToFreeSpin";

  // ---- state ----
  bool isSetTime = false;
  bool isSetTime2 = false;
  float timer = 0;
  float timer2 = 0;
  bool isPlaying = false;
  std::int64_t currentDate = 0;
  double distanceSecond = 0;
  int countFreeSpin = 0;
  int countVideoAdsToSpin = 0;
  engine::Object* objSelected = nullptr;
  TYPE_SPIN currentTypeSpin = TYPE_SPIN::Free;

  static constexpr const char* kVideoTag = "LuckyWhee";
  static constexpr const char* kUsedUp = "已用完";
  static constexpr const char* kReady = "00:00";
  static constexpr const char* kGemsShort = "钻石不足";
  static constexpr const char* kWaitForDraw = "等待抽奖结束";
  static constexpr const char* kVideoFailed = "视频未看完，没有获得转动机会";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// The free-spin button.
  void StartRound();
  /// The gem button.
  void GemToSpin();
  /// The video button: asks for a rewarded video tagged "LuckyWhee".
  void VideoAdsToSpin();
  void OnRewardedEvent(const void* sender, const Corehub::GameEventArgs& args);
  /// Books the finished spin by how it was paid.
  void CheckTypeSpin();
  /// Stores both count-downs.
  void SaveTimeCountDown();
  /// Hides the last win's highlight.
  void HideObjSellected();
  /// False (with the notice "等待抽奖结束") while a spin runs: the screen stays.
  bool MayClose();

 private:
  void CheckNewDay();
  void CheckFreeSpin();
  void CheckTimeVideoAdsToSPin();
  void CheckFreeRound();
  void FreeSpinReady();
  void VideoSpinReady();
  void VideoButton(bool active);
  bool Spin(TYPE_SPIN type);
  void ShowWheelBadges(bool freeSpin, bool video);

  GiftHooks hooks_;
  bool videoAsked_ = false;
};

}  // namespace game
