/*
 * Moves the free-gift button between three states: ready, counting down and limit reached.
 * isFreeGiff and isSetTime tell them apart, both being false at the limit. Start chooses the state
 * from the stored count and seconds, and Update turns a finished count-down into an offer. The
 * popup's OK only requests a video; the result event pays the gift and starts the next wait. The
 * count lives in the store, while the drawn reward lives in this object alone.
 */
#include "game/gifts/FreeGifManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/device/Device.h"
#include "engine/device/LocalClock.h"
#include "engine/device/Random.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/base/CountText.h"
#include "game/gifts/GiftPay.h"
#include "game/gifts/GiftTime.h"
#include "game/home/PopupManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/TimeManager.h"
#include "game/rewards/Notification.h"
#include "game/services/corehub/GameEntry.h"

namespace game {

namespace {

constexpr const char* kTagCoin = "Coin";
constexpr const char* kTagGem = "Gem";

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void Notice(const std::string& text) {
  if (Notification* n = Notification::Instance()) n->ShowMessenger(text);
}

}  // namespace

void FreeGifManager::Awake() { current = this; }

void FreeGifManager::OnDestroy() {
  // The callbacks given to the hooks capture this, so they are stopped before the object goes.
  hooks_.Stop();
  if (current == this) current = nullptr;
}

void FreeGifManager::Start() {
  const engine::LocalClock& clock = runtime().clock();
  currentDate = clock.NowUtcTicks();
  distanceSecond = GiftTime::SecondsAway(clock, GameContext::FreeGiff_IsFirstTime);
  // CheckNewDay may zero the count that CheckFreeGift reads, so it comes first; they also need the
  // two values measured above.
  CheckNewDay();
  CheckFreeGift();
  hooks_.Listen(
      runtime().device(),
      [this](const void* sender, const Corehub::GameEventArgs& e) { OnRewardedEvent(sender, e); },
      [this] {
        CacheGame::SaveTimeQuitGame();
        SaveTimeCountDown();
      });
}

void FreeGifManager::CheckNewDay() {
  // A stored first time is not moved here, even when the day is over. RewardVideoSuccess stamps it
  // when the count is 0, so the next gift day starts with a collection.
  const std::int64_t first = GiftTime::ReadOrWriteNow(runtime().clock(), firstTimeFreeGiff.c_str());
  if (GiftTime::WholeDays(first, currentDate) >= 1) CacheGame::store().SetInt(numberRewardFreeGiff, 0);
}

void FreeGifManager::CheckFreeGift() {
  engine::Store& store = CacheGame::store();
  countRewardVideo = store.GetInt(numberRewardFreeGiff);
  if (countRewardVideo >= maxTimeFreeGiff) return ShowLimitReached();
  // 200 seconds saved and 50 away leave 150 to count down; with 260 away the result is -60 and the
  // gift is ready at once.
  timer = store.GetFloat(saveTimeCountdown) - static_cast<float>(distanceSecond);
  if (timer <= 0) return OfferReady();
  RunCountDown(timer);
}

void FreeGifManager::RunCountDown(float seconds) {
  timer = seconds;
  isSetTime = true;
  isFreeGiff = false;
  MoveText(kTextAlone);
  ShowIcons(false, false);
  if (textTime) textTime->SetText(TimeManager::FormatClock(timer));
}

void FreeGifManager::ShowLimitReached() {
  isSetTime = false;
  isFreeGiff = false;
  timer = 0;
  MoveText(kTextAlone);
  ShowIcons(false, false);
  if (textTime) textTime->SetText(kLimitReached);
}

void FreeGifManager::OfferReady() {
  timer = 0;
  isSetTime = false;
  isFreeGiff = true;
  scene().tweens().Restart(kTweenReminder);
  RandomGift();
}

void FreeGifManager::Update() {
  if (!isSetTime) return;
  timer -= time().deltaTime();
  // OfferReady clears isSetTime, so the offer is made once and Update idles until the next
  // count-down.
  if (timer <= 0) return OfferReady();
  if (textTime) textTime->SetText(TimeManager::FormatClock(timer));
}

void FreeGifManager::RandomGift() {
  if (needRandomFreeGiff) {
    // A draw below percentRewardCoin means coins: with 60, a draw of 59 gives coins and a draw of
    // 60 gives gems.
    isRewardCoin = runtime().random().Range(0, 100) < percentRewardCoin;
    needRandomFreeGiff = false;
  }
  // A drawn offer keeps its reward until it is collected.
  if (textTime) textTime->SetText(CountText::Gain(isRewardCoin ? numberCoinReward : numberGemReward));
  ShowIcons(isRewardCoin, !isRewardCoin);
  MoveText(kTextBesideIcon);
}

void FreeGifManager::MoveText(float x) {
  if (!objTexTime) return;
  const engine::Vec2 at = objTexTime->transform().localPosition();
  objTexTime->transform().SetLocalPosition({x, at.y});
}

void FreeGifManager::ShowIcons(bool coin, bool gem) {
  SetActive(iconCoin2, coin);
  SetActive(iconGem2, gem);
}

void FreeGifManager::ShowPopup() {
  // The flag stays true until the delayed part of HidePopup has run, so presses while the popup
  // closes do nothing.
  if (isShowPopup) return;
  countRewardVideo = CacheGame::store().GetInt(numberRewardFreeGiff);
  if (countRewardVideo >= maxTimeFreeGiff) return Notice(kLimitNotice);
  if (!isFreeGiff) return Notice(kWaitNotice + std::to_string(distanceTimeToFreeGiff) + "分钟");
  isShowPopup = true;
  CancelInvoke("HidePopup");
  SetActive(fade, true);
  SetActive(objPopup, true);
  scene().tweens().Restart(kTweenPopup);
  scene().tweens().Pause(kTweenReminder);
  if (textNumberCoinGemReward)
    textNumberCoinGemReward->SetText(CountText::Gain(isRewardCoin ? numberCoinReward : numberGemReward));
  SetActive(iconCoin, isRewardCoin);
  SetActive(iconGem, !isRewardCoin);
  if (PopupManager::current) PopupManager::current->SetCurrentPopup(PopupManager::Popup::FreeGift);
}

void FreeGifManager::OKWatchVideo() {
  if (!isShowPopup || !isFreeGiff) return;
  // The tag comes back in the result event and lets OnRewardedEvent pass over videos shown for
  // other purposes.
  Corehub::GameEntry::Ad().ShowRewardedVideoAd(isRewardCoin ? kTagCoin : kTagGem);
}

void FreeGifManager::HidePopup() {
  SetActive(fade, false);
  scene().tweens().PlayBackwards(kTweenPopup);
  Invoke("HidePopup", kCloseSeconds, [this] {
    SetActive(objPopup, false);
    isShowPopup = false;
  });
  if (PopupManager::current && PopupManager::current->currentPopup == PopupManager::Popup::FreeGift)
    PopupManager::current->SetCurrentPopup(PopupManager::Popup::None);
}

void FreeGifManager::OnRewardedEvent(const void*, const Corehub::GameEventArgs& args) {
  const auto* video = dynamic_cast<const Corehub::RewardedVideoAdEventArgs*>(&args);
  if (!video || (video->Args != kTagCoin && video->Args != kTagGem)) return;
  // A failed video costs nothing: isFreeGiff and the count are untouched, so the same offer can be
  // tried again. The reminder, paused by ShowPopup, starts again.
  if (!video->IsSuccess) {
    scene().tweens().Restart(kTweenReminder);
    Notice(kVideoFailed);
    if (isShowPopup) HidePopup();
    return;
  }
  // Only a ready offer pays: a second result for the same offer finds it
  // collected and the count-down running.
  if (!isFreeGiff) return;
  RewardVideoSuccess();
}

void FreeGifManager::RewardVideoSuccess() {
  engine::Store& store = CacheGame::store();
  countRewardVideo = store.GetInt(numberRewardFreeGiff);
  if (countRewardVideo == 0) GiftTime::WriteNow(runtime().clock(), firstTimeFreeGiff.c_str());
  store.SetInt(numberRewardFreeGiff, ++countRewardVideo);
  needRandomFreeGiff = true;
  isFreeGiff = false;
  engine::TweenHandle reminder = scene().tweens().Find(kTweenReminder);
  // Restarting and then pausing puts the reminder back at its beginning instead of freezing it in
  // mid-swell.
  reminder.Restart();
  reminder.Pause();
  if (isShowPopup) HidePopup();
  // isRewardCoin still holds the reward that was offered, because needRandomFreeGiff only asks for
  // a new draw at the next offer. The notice appears only when GiftPay returns true.
  if (isRewardCoin) {
    if (GiftPay::Coins(numberCoinReward, log())) Notice("金币+" + std::to_string(numberCoinReward));
  } else if (GiftPay::Gems(numberGemReward, log())) {
    Notice("钻石+" + std::to_string(numberGemReward));
  }
  // With the default values, collections 1 to 9 start a wait of 300 seconds; the 10th brings the
  // count to 10 and shows the limit, with timer at 0.
  if (countRewardVideo < maxTimeFreeGiff)
    RunCountDown(static_cast<float>(distanceTimeToFreeGiff) * 60.0f);
  else
    ShowLimitReached();
  ShowIcons(false, false);
  // Must follow the branch above, which sets timer. After the last gift it stores 0, so no old
  // wait is carried into the next gift day.
  SaveTimeCountDown();
}

void FreeGifManager::SaveTimeCountDown() { CacheGame::store().SetFloat(saveTimeCountdown, timer); }

}  // namespace game
