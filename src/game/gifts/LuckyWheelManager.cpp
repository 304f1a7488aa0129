/*
 * Keeps two count-downs, one for free and one for video spins, and turns button presses into spins
 * of one wheel. Start takes the time away off the saved values, Update runs them down, and a
 * count-down that reaches zero opens its button again. A press leads to Spin, which notes how the
 * spin was paid; the spin is booked only when CheckTypeSpin is called at its end, so that call
 * must follow every started spin. In between, isPlaying and videoAsked_ lock the buttons.
 */
#include "game/gifts/LuckyWheelManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/LocalClock.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PrizeWheel.h"
#include "engine/ui/Text.h"
#include "game/gifts/GiftPay.h"
#include "game/gifts/GiftTime.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/TimeManager.h"
#include "game/rewards/Notification.h"
#include "game/rewards/WarningManager.h"
#include "game/services/FirebaseLogger.h"
#include "game/services/corehub/GameEntry.h"

namespace game {

namespace {

using W = WarningManager::WarningUpgrade;

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void Notice(const std::string& text) {
  if (Notification* n = Notification::Instance()) n->ShowMessenger(text);
}

void SetText(engine::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void LuckyWheelManager::Awake() { current = this; }

void LuckyWheelManager::OnDestroy() {
  // The listeners capture this, so they are stopped before the object goes.
  hooks_.Stop();
  // The test keeps a manager that has already taken over as current from being cleared by the old
  // one.
  if (current == this) current = nullptr;
}

void LuckyWheelManager::Start() {
  const engine::LocalClock& clock = runtime().clock();
  currentDate = clock.NowUtcTicks();
  // Both count-downs subtract this one span, so it is taken before the checks below, and only
  // once: the call clears the first-start flag.
  distanceSecond = GiftTime::SecondsAway(clock, GameContext::LuckyWheel_IsFirstTime);
  // Comes before the next two checks, which read the counts it may set back to 0.
  CheckNewDay();
  CheckFreeSpin();
  CheckTimeVideoAdsToSPin();
  // Needs the isFreeSpin that CheckFreeSpin has just set.
  CheckFreeRound();
  hooks_.Listen(
      runtime().device(),
      [this](const void* sender, const Corehub::GameEventArgs& e) { OnRewardedEvent(sender, e); },
      [this] {
        CacheGame::SaveTimeQuitGame();
        SaveTimeCountDown();
      });
}

void LuckyWheelManager::CheckNewDay() {
  const std::int64_t first = GiftTime::ReadOrWriteNow(runtime().clock(), firstTimeFreeSpin.c_str());
  // With the first spin at 10:00, a start at 9:00 the next day is 23 hours on and keeps the
  // counts; one at 10:00 clears them. The stored instant stays as it is until the next free spin,
  // which finds a count of 0 and writes a new one.
  if (GiftTime::WholeDays(first, currentDate) < 1) return;
  engine::Store& store = CacheGame::store();
  store.SetInt(numberFreeSpin, 0);
  store.SetInt(numberVideoAdsToSPin, 0);
  countVideoAdsToSpin = 0;
}

void LuckyWheelManager::CheckFreeSpin() {
  engine::Store& store = CacheGame::store();
  countFreeSpin = store.GetInt(numberFreeSpin);
  // At the limit no count-down runs. The timer is saved as 0, so once a new day has cleared the
  // count, the free spin is ready at once.
  if (countFreeSpin >= maxTimeFreeSpin) {
    isFreeSpin = false;
    isSetTime = false;
    timer = 0;
    SetText(textTime, kUsedUp);
    return;
  }
  // 1200 s saved and 300 s away leave 900 s; 1500 s away give -300, which makes the spin ready.
  timer = store.GetFloat(saveTimeCountdown) - static_cast<float>(distanceSecond);
  if (timer <= 0) return FreeSpinReady();
  isFreeSpin = false;
  isSetTime = true;
  SetText(textTime, TimeManager::FormatClock(timer));
}

// Does not swap the free and gem buttons itself: Start and Update call CheckFreeRound afterwards.
// Clearing isSetTime makes Update call this once per count-down, not every frame.
void LuckyWheelManager::FreeSpinReady() {
  timer = 0;
  isSetTime = false;
  isFreeSpin = true;
  SetText(textTime, kReady);
  ShowWheelBadges(true, false);
}

void LuckyWheelManager::CheckTimeVideoAdsToSPin() {
  countVideoAdsToSpin = CacheGame::store().GetInt(numberVideoAdsToSPin);
  // Time away counts only forwards: a clock set back neither shortens nor
  // lengthens the wait.
  timer2 = CacheGame::store().GetFloat(saveTimeCountdownVideoAds) - static_cast<float>(distanceSecond);
  if (timer2 <= 0) return VideoSpinReady();
  VideoButton(false);
  isSetTime2 = true;
  SetText(textTime2, TimeManager::FormatClock(timer2));
}

void LuckyWheelManager::VideoSpinReady() {
  timer2 = 0;
  isSetTime2 = false;
  VideoButton(true);
  ShowWheelBadges(false, true);
}

void LuckyWheelManager::VideoButton(bool active) {
  if (imgBtnVideoAdsToSpin)
    imgBtnVideoAdsToSpin->picture = active ? sprActiveBtnVideoAdsToSpin : sprDisableBtnVideoAdsToSpin;
  if (btnVideoAdsToSpin) btnVideoAdsToSpin->interactable = active;
  // The remaining time shows only while the button is disabled.
  if (textTime2) textTime2->object().SetActive(!active);
}

void LuckyWheelManager::ShowWheelBadges(bool freeSpin, bool video) {
  WarningManager* badges = WarningManager::current;
  if (!badges) return;
  badges->ShowWarningLuckyWheel();
  if (freeSpin) badges->ShowWarningLuckyWheel(W::FreeSpinLuckyWheel);
  if (video) badges->ShowWarningLuckyWheel(W::VideoToSpinLuckyWheel);
}

void LuckyWheelManager::CheckFreeRound() {
  SetActive(buttonFree, isFreeSpin);
  SetActive(buttonGemAds, !isFreeSpin);
}

void LuckyWheelManager::Update() {
  if (isSetTime) {
    timer -= time().deltaTime();
    if (timer <= 0) {
      FreeSpinReady();
      CheckFreeRound();
    } else {
      SetText(textTime, TimeManager::FormatClock(timer));
    }
  }
  if (isSetTime2) {
    timer2 -= time().deltaTime();
    if (timer2 <= 0)
      VideoSpinReady();
    else
      SetText(textTime2, TimeManager::FormatClock(timer2));
  }
}

// ---- spinning ----

bool LuckyWheelManager::Spin(TYPE_SPIN type) {
  if (!wheel || wheel->isSpinning()) return false;
  HideObjSellected();
  // A negative result means that nothing was drawn. The type and isPlaying are set only after this
  // test, since a failed spin has no end that would unlock the buttons.
  if (wheel->Spin(runtime().random()) < 0) {
    log().Error("lucky wheel: no segment can be drawn");
    return false;
  }
  currentTypeSpin = type;
  isPlaying = true;
  return true;
}

void LuckyWheelManager::StartRound() {
  // An awaited video blocks the other ways to spin too, so that its reward finds the wheel free.
  if (isPlaying || videoAsked_ || !isFreeSpin) return;
  if (!Spin(TYPE_SPIN::Free)) return;
  if (WarningManager::current) WarningManager::current->HideWarningLuckyWheel(W::FreeSpinLuckyWheel);
  FirebaseLogger::LogLuckyWheel("Free Spin");
}

void LuckyWheelManager::GemToSpin() {
  if (isPlaying || videoAsked_) return;
  // The gems and the spin they pay for go together.
  if (!GiftPay::PayGems(
          priceGemToRound, [this] { Spin(TYPE_SPIN::Gem); }, log()))
    return Notice(kGemsShort);
  GameContext::totalGemsPayedLuckyWheel += priceGemToRound;
  FirebaseLogger::LogLuckyWheel("Gem To Spin");
}

void LuckyWheelManager::VideoAdsToSpin() {
  if (isPlaying || videoAsked_ || isSetTime2) return;
  // Set before the request: an answer that arrived during the call would otherwise be cleared
  // first and then marked as awaited again.
  videoAsked_ = true;
  Corehub::GameEntry::Ad().ShowRewardedVideoAd(kVideoTag);
}

void LuckyWheelManager::OnRewardedEvent(const void*, const Corehub::GameEventArgs& args) {
  const auto* video = dynamic_cast<const Corehub::RewardedVideoAdEventArgs*>(&args);
  // Events of other kinds or for other tags leave videoAsked_ alone, since this wheel's own answer
  // is still to come.
  if (!video || video->Args != kVideoTag) return;
  videoAsked_ = false;
  if (!video->IsSuccess) return Notice(kVideoFailed);
  if (isSetTime2 || !Spin(TYPE_SPIN::Video_Ads)) return;
  FirebaseLogger::LogLuckyWheel("Video Ads To Spin");
  if (WarningManager::current) WarningManager::current->HideWarningLuckyWheel(W::VideoToSpinLuckyWheel);
}

void LuckyWheelManager::CheckTypeSpin() {
  // This is where the lock set by Spin is released; without this call all three spin buttons would
  // stay blocked and MayClose would keep refusing.
  isPlaying = false;
  engine::Store& store = CacheGame::store();
  switch (currentTypeSpin) {
    case TYPE_SPIN::Video_Ads: {
      const int n = store.GetInt(numberVideoAdsToSPin);
      VideoButton(false);
      // n is the count before this spin. With the default times the first video spin gives (1 + 1
      // * 1) * 60 = 120 s, the second 180 s.
      timer2 = (distanceTimeVideoAdsToSpin + deltaTimeVideoAdsToSpin * static_cast<float>(n + 1)) * 60.0f;
      isSetTime2 = true;
      SetText(textTime2, TimeManager::FormatClock(timer2));
      store.SetInt(numberVideoAdsToSPin, n + 1);
      countVideoAdsToSpin = n + 1;
      SaveTimeCountDown();
      break;
    }
    case TYPE_SPIN::Free:
      countFreeSpin = store.GetInt(numberFreeSpin);
      // The first free spin of a wheel day sets the day's start, which CheckNewDay measures from.
      if (countFreeSpin == 0) GiftTime::WriteNow(runtime().clock(), firstTimeFreeSpin.c_str());
      store.SetInt(numberFreeSpin, ++countFreeSpin);
      // With the default limit of 10, the tenth spin ends the day's free spins; the ninth still
      // starts a count-down of 20 * 60 = 1200 s.
      if (countFreeSpin >= maxTimeFreeSpin) {
        SetText(textTime, kUsedUp);
        timer = 0;
        isSetTime = false;
      } else {
        timer = static_cast<float>(distanceTimeToFreeSpin) * 60.0f;
        isSetTime = true;
        SetText(textTime, TimeManager::FormatClock(timer));
      }
      isFreeSpin = false;
      CheckFreeRound();
      SaveTimeCountDown();
      break;
    case TYPE_SPIN::Gem:
      break;
  }
  // The general badge goes only when both count-downs are running. A gem spin changes neither of
  // them.
  if (isSetTime && isSetTime2 && WarningManager::current) WarningManager::current->HideWarningLuckyWheel();
}

void LuckyWheelManager::SaveTimeCountDown() {
  engine::Store& store = CacheGame::store();
  store.SetFloat(saveTimeCountdown, timer);
  store.SetFloat(saveTimeCountdownVideoAds, timer2);
}

void LuckyWheelManager::HideObjSellected() {
  SetActive(objSelected, false);
  if (wheel) wheel->ClearHighlight();
}

bool LuckyWheelManager::MayClose() {
  if (!isPlaying) return true;
  Notice(kWaitForDraw);
  return false;
}

}  // namespace game
