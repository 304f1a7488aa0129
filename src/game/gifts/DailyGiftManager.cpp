/*
 * Works out at the start of the home screen which day of the seven-day cycle is on offer, then
 * shows the calendar and pays that day's gift. Start runs GetGift, which leaves the day in
 * DailyGift::numberDayReceived and the waiting flag in the member stReceived; collecting relies on
 * both and does not check the date again. The static DailyGift::stReceived is a different flag,
 * which says that a cycle has begun. Closing runs through delayed calls, so the tweens can play
 * before the objects are hidden.
 */
#include "game/gifts/DailyGiftManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/device/LocalClock.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "game/gifts/DailyGift.h"
#include "game/gifts/DayObj.h"
#include "game/gifts/GiftTime.h"
#include "game/home/PopupManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/StoredDateTime.h"
#include "game/rewards/Notification.h"
#include "game/services/corehub/GameEntry.h"

namespace game {

namespace {

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void Notice(const std::string& text) {
  if (Notification* n = Notification::Instance()) n->ShowMessenger(text);
}

// The local calendar date of an instant.
engine::DateTime Local(std::int64_t utcTicks) { return engine::LocalClock::ToLocal(utcTicks); }

}  // namespace

void DailyGiftManager::Awake() { current = this; }

void DailyGiftManager::OnDestroy() {
  if (current == this) current = nullptr;
}

std::int64_t DailyGiftManager::ReadEndDate() const {
  // "0" (the zero date-time) and an unreadable value both mean: never collected.
  return GiftTime::Read(DailyGift::stringDayEnd).value_or(0);
}

void DailyGiftManager::Start() {
  engine::Store& store = CacheGame::store();
  SetActive(canvasDailyGift, false);
  // No calendar before the intro level is won.
  if (store.GetString(ProgressKeys::IntroGame).empty()) return;
  DailyGift::stReceived = store.GetInt(DailyGift::stringStReceived) == 1 ? 1 : 0;
  if (DailyGift::stReceived == 1) endDate = ReadEndDate();
  const std::int64_t now = runtime().clock().NowUtcTicks();
  const bool collectedToday =
      DailyGift::stReceived == 1 && endDate != 0 && Local(endDate).day == Local(now).day;
  GetGift();
  // Past the intro check, only collectedToday keeps the calendar closed: it opens by itself even
  // when GetGift found nothing to offer, for example before hourGift.
  if (!collectedToday) GetButtonOpen();
}

void DailyGiftManager::StoreDay(int n) {
  DailyGift::numberDayReceived = n;
  CacheGame::store().SetInt(DailyGift::stringNumberDayReceived, n);
}

void DailyGiftManager::GetGift() {
  engine::Store& store = CacheGame::store();
  DailyGift::stReceived = store.GetInt(DailyGift::stringStReceived) == 1 ? 1 : 0;
  DailyGift::numberDayReceived =
      std::clamp(store.GetInt(DailyGift::stringNumberDayReceived), 0, DailyGift::kDays);
  if (DailyGift::stReceived == 1) {
    endDate = ReadEndDate();
    stReceived = OfferOfStartedCycle(runtime().clock().NowUtcTicks());
  } else {
    StartCycle();
    stReceived = true;
  }
  // The preview shows the day on offer, or else the day that comes next.
  const int n = DailyGift::numberDayReceived;
  // With day 3 waiting the index is 2, the preview of day 3; once day 3 is collected it is 3, the
  // preview of day 4. After day 7 the remainder is 0, so day 1 is previewed.
  ShowOnly(dayGiftDemoObj, stReceived ? n - 1 : n % DailyGift::kDays);
  ShowBadge();
}

bool DailyGiftManager::OfferOfStartedCycle(std::int64_t now) {
  const int n = DailyGift::numberDayReceived;
  const engine::DateTime today = Local(now);
  const bool collected = endDate != 0;
  if ((collected && Local(endDate).day == today.day) || today.hour < hourGift) {
    LoadDailyGift(n);
    return false;
  }
  // A negative count means that the clock stands before the last collection. 0 and 1 both go on to
  // the next day, since the same-day case has already returned. An endDate of 0, a first gift
  // never collected, gives a huge count and so offers day 1 again.
  const std::int64_t d = GiftTime::WholeDays(endDate, now);
  if (d < 0) {
    LoadDailyGift(n);
    return false;
  }
  if (d >= 2) {
    // A day was missed: the cycle starts again.
    StoreDay(1);
    LoadDailyGift(0, 0);
    return true;
  }
  // After day 3, previous is 3: day 4 is stored, cells 0 to 2 show received and cell 3 glows.
  // After day 7, previous is 0, so day 1 is stored and no cell counts as received.
  const int previous = n >= DailyGift::kDays ? 0 : n;
  StoreDay(previous + 1);
  LoadDailyGift(previous, previous);
  return true;
}

void DailyGiftManager::StartCycle() {
  engine::Store& store = CacheGame::store();
  DailyGift::stReceived = 1;
  StoreDay(1);
  store.SetString(DailyGift::stringDayEnd, StoredDateTime::Encode(0));
  store.SetInt(DailyGift::stringStReceived, 1);
  endDate = 0;
  LoadDailyGift(0, 0);
}

void DailyGiftManager::LoadDailyGift(int received, int today) {
  for (int i = 0; i < static_cast<int>(dayObj.size()); ++i) {
    DayObj* cell = dayObj[static_cast<std::size_t>(i)];
    if (!cell) continue;
    if (i < received) {
      cell->SetDayReceived();
    } else {
      // ResetDay comes first because it sets the waiting background and, on the special cell, the
      // day-7 gift; SetToDay then adds the glow.
      cell->ResetDay();
      if (i == today) cell->SetToDay();
    }
  }
}

void DailyGiftManager::ShowOnly(const std::vector<engine::Object*>& objects, int index) {
  for (int i = 0; i < static_cast<int>(objects.size()); ++i)
    SetActive(objects[static_cast<std::size_t>(i)], i == index);
}

void DailyGiftManager::ShowBadge() { SetActive(badge, stReceived); }

// Stays true for the half second between GetButtonExit and ExitDailyGift, while the closing tween
// plays.
bool DailyGiftManager::isOpen() const { return dailyGift && dailyGift->activeInHierarchy(); }

void DailyGiftManager::GetButtonOpen() {
  Corehub::GameEntry::Ad().ShowNativeAd(true);
  // A close still pending from GetButtonExit would otherwise hide the panel just after it was
  // reopened.
  CancelInvoke("ExitDailyGift");
  SetActive(canvasDailyGift, true);
  SetActive(dailyGift, true);
  SetActive(parentGift, false);
  SetActive(parentDayGiftDemo, true);
  scene().tweens().Restart(kTweenDailyGift);
  if (buttonCollect) buttonCollect->interactable = true;
  if (PopupManager::current) PopupManager::current->SetCurrentPopup(PopupManager::Popup::DailyGift);
}

void DailyGiftManager::GetButtonCollect() {
  if (buttonCollect) buttonCollect->interactable = false;
  GetGiftDay();
}

void DailyGiftManager::GetGiftDay() {
  if (!stReceived) {
    Notice(kAlreadyReceived);
    Invoke("ExitGiftReceived", kExitReceivedSeconds, [this] { ExitGiftReceived(); });
    return;
  }
  // Cleared before anything is paid, so another call takes the already-received branch above.
  stReceived = false;
  ShowBadge();
  const int n = std::clamp(DailyGift::numberDayReceived, 1, DailyGift::kDays);
  ShowOnly(giftObj, n - 1);
  scene().tweens().Restart(kTweenEffDaily);
  // The collection is stamped before the payment: a run killed in between
  // loses this gift rather than paying it twice.
  endDate = runtime().clock().NowUtcTicks();
  GiftTime::WriteNow(runtime().clock(), DailyGift::stringDayEnd);
  SetActive(parentDayGiftDemo, false);
  SetActive(parentGift, true);
  if (n - 1 < static_cast<int>(dayObj.size()) && dayObj[static_cast<std::size_t>(n - 1)])
    dayObj[static_cast<std::size_t>(n - 1)]->AddGift();
  Invoke("ExitGift", kExitGiftSeconds, [this] { ExitGift(); });
}

void DailyGiftManager::ExitGift() {
  // Only the paying path started this tween, which is why ExitGiftReceived does not play it back.
  scene().tweens().PlayBackwards(kTweenEffDaily);
  SetActive(parentGift, false);
  SetActive(parentDayGiftDemo, true);
  GetButtonExit();
}

void DailyGiftManager::ExitGiftReceived() {
  SetActive(parentGift, false);
  SetActive(parentDayGiftDemo, true);
  GetButtonExit();
}

void DailyGiftManager::GetButtonExit() {
  scene().tweens().PlayBackwards(kTweenDailyGift);
  // Cleared only while the calendar is the current popup, so that another one set meanwhile keeps
  // its place.
  if (PopupManager::current && PopupManager::current->currentPopup == PopupManager::Popup::DailyGift)
    PopupManager::current->SetCurrentPopup(PopupManager::Popup::None);
  Invoke("ExitDailyGift", kExitDailyGiftSeconds, [this] { ExitDailyGift(); });
}

void DailyGiftManager::ExitDailyGift() {
  SetActive(dailyGift, false);
  SetActive(canvasDailyGift, false);
}

}  // namespace game
