/*
 * Runs the community panel: four rewards for reaching a number of friends, a share button with a
 * waiting time, and the panel's opening and closing. Start restores the claimed flags and the
 * remaining wait from the store, and Update counts the wait down until ShareReady unlocks the
 * button. Claims and shares are written to the store as they happen, and the wait is saved again
 * when the app pauses or quits. Badges, buttons and texts are optional and are skipped when
 * absent.
 */
#include "game/gifts/CommunityManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/device/Device.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/gifts/GiftPay.h"
#include "game/gifts/GiftTime.h"
#include "game/home/PopupManager.h"
#include "game/progress/CacheGame.h"
#include "game/rewards/Notification.h"
#include "game/rewards/WarningManager.h"

namespace game {

struct CommunityManager::Reward {
  int friends;
  int amount;
  // Chooses the currency of amount: gems when true, coins when false.
  bool gems;
  // The store holds 1 under this key once the reward is claimed.
  const char* key;
  WarningManager::Community badge;
};

namespace {

using C = WarningManager::Community;

// The message is dropped when no Notification exists.
void Notice(const std::string& text) {
  if (Notification* n = Notification::Instance()) n->ShowMessenger(text);
}

// Drops fractions and treats negative time as zero: 3725.9 seconds reads 1:02:05.
std::string ShareClock(float seconds) {
  const long total = std::lround(std::floor(std::max(seconds, 0.0f)));
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", (total / 3600) % 24, (total / 60) % 60, total % 60);
  return text;
}

constexpr const char* kTweenCommunity = "COMMUNITY";

}  // namespace

// The slot must be 0 to 3; the loops over four slots and the range test in ClaimReward keep to
// that.
const CommunityManager::Reward& CommunityManager::RewardOf(int slot) {
  static const Reward kRewards[4] = {{1, 1000, false, "RewardFriend1", C::friend_1},
                                     {5, 5000, false, "RewardFriend5", C::friend_5},
                                     {10, 10000, false, "RewardFriend10", C::friend_10},
                                     {20, 100, true, "RewardFriend20", C::friend_20}};
  return kRewards[slot];
}

// Returns a reference so that Start and ClaimReward can set the flag through it.
bool& CommunityManager::Claimed(int slot) {
  switch (slot) {
    case 0:
      return isGetReward1Friend;
    case 1:
      return isGetReward5Friend;
    case 2:
      return isGetReward10Friend;
    default:
      return isGetReward20Friend;
  }
}

void CommunityManager::Awake() { current = this; }

void CommunityManager::OnDestroy() {
  // The listener captures this object, so it has to be removed before the object goes.
  if (appListener_) runtime().device().RemoveAppListener(appListener_);
  // Another instance may have taken over current in its Awake, and that one must stay.
  if (current == this) current = nullptr;
}

void CommunityManager::Start() {
  engine::Store& store = CacheGame::store();
  // The flags must be loaded before ShowFriendBadges, which would otherwise mark rewards already
  // taken.
  for (int slot = 0; slot < 4; ++slot) {
    Claimed(slot) = store.GetInt(RewardOf(slot).key) == 1;
    if (Claimed(slot)) MarkDone(slot);
  }
  if (textTotalFriend) textTotalFriend->SetText(std::to_string(numberFriend));
  bool never = false;  // time away counted from the last home visit
  // The wait goes on while the player is away: 7200 seconds saved and 1800 away leave 5400.
  timer = store.GetFloat(kSaveShare) - static_cast<float>(GiftTime::SecondsAway(runtime().clock(), never));
  if (timer > 0) {
    isSetTime = true;
    canShare = false;
    if (btnShare) btnShare->interactable = false;
    if (textTimeShare) textTimeShare->SetText(ShareClock(timer));
  } else {
    ShareReady();
  }
  ShowFriendBadges();
  appListener_ = runtime().device().AddAppListener([this](engine::AppEvent event) {
    if (event == engine::AppEvent::Pause || event == engine::AppEvent::Quit) SaveTimeCountDown();
  });
}

// Marks each reward that is unclaimed and within reach of the current friend count.
void CommunityManager::ShowFriendBadges() {
  WarningManager* badges = WarningManager::current;
  if (!badges) return;
  for (int slot = 0; slot < 4; ++slot)
    if (!Claimed(slot) && numberFriend >= RewardOf(slot).friends)
      badges->ShowWarningCommunity(RewardOf(slot).badge);
}

void CommunityManager::Update() {
  if (!isSetTime) return;
  timer -= time().deltaTime();
  if (timer <= 0) return ShareReady();
  if (textTimeShare) textTimeShare->SetText(ShareClock(timer));
}

void CommunityManager::ShareReady() {
  // An exact zero replaces the slightly negative rest of the countdown, so a later save stores 0.
  timer = 0;
  // Stops Update from coming back here every frame.
  isSetTime = false;
  canShare = true;
  if (textTimeShare) textTimeShare->SetText("00:00:00");
  if (btnShare) btnShare->interactable = true;
  if (textShare) textShare->SetText(kShare);
  if (WarningManager::current) WarningManager::current->ShowWarningCommunity(C::Share);
}

void CommunityManager::ClaimReward(int action) {
  // Actions 3 to 6 stand for slots 0 to 3, so action 5 is the reward for 10 friends; other values
  // are ignored.
  const int slot = action - 3;
  if (slot < 0 || slot > 3) return;
  if (!IsLoggedIn()) return;
  const Reward& reward = RewardOf(slot);
  if (numberFriend < reward.friends) return Notice(kNeedFriends);
  if (Claimed(slot)) return Notice(kAlreadyClaimed);
  // The key is written first: a run killed before the credit loses the
  // reward rather than paying it again.
  CacheGame::store().SetInt(reward.key, 1);
  Claimed(slot) = true;
  const bool paid = reward.gems ? GiftPay::Gems(reward.amount, log()) : GiftPay::Coins(reward.amount, log());
  if (paid) Notice(std::string(reward.gems ? "钻石+" : "金币+") + std::to_string(reward.amount));
  // Runs whatever paid says, because the key is already written and the button must agree with it.
  MarkDone(slot);
}

// Shared by Start, for rewards claimed earlier, and ClaimReward, for a new one.
void CommunityManager::MarkDone(int slot) {
  if (engine::ui::Button* b = btnClaim[static_cast<std::size_t>(slot)]) b->interactable = false;
  if (engine::ui::Text* t = textClaim[static_cast<std::size_t>(slot)]) t->SetText(kDone);
  if (WarningManager::current) WarningManager::current->HideWarningCommunity(RewardOf(slot).badge);
}

void CommunityManager::Share() {
  if (!canShare) return Notice(kWaitShare);
  // Sharing goes to the game's fan page (when one is set); then the wait starts.
  OpenPage(Page::FanPage);
  canShare = false;
  isSetTime = true;
  // The setting is in hours and the timer in seconds, so 2 becomes 7200.
  timer = distanceTimeToShare * 3600.0f;
  if (btnShare) btnShare->interactable = false;
  if (textTimeShare) textTimeShare->SetText(ShareClock(timer));
  if (WarningManager::current) WarningManager::current->HideWarningCommunity(C::Share);
  // Saved at once, so the wait is kept even if the run ends without a pause or quit event.
  SaveTimeCountDown();
}

void CommunityManager::SaveTimeCountDown() {
  CacheGame::store().SetFloat(kSaveShare, timer);
  log().Info("save time count down share fb " + std::to_string(timer));
}

void CommunityManager::OpenComunity() {
  if (!panel) return;
  // A close from the last 0.3 seconds may still be pending and would hide the panel just opened.
  CancelInvoke("CloseCommunity");
  panel->SetActive(true);
  scene().tweens().Restart(kTweenCommunity);
  if (PopupManager::current) {
    PopupManager::current->ShowFade();
    PopupManager::current->SetCurrentPopup(PopupManager::Popup::Comunity);
  }
}

void CommunityManager::CloseCommunity() {
  if (!panel || !panel->activeSelf()) return;
  scene().tweens().PlayBackwards(kTweenCommunity);
  if (PopupManager::current) {
    PopupManager::current->HideFade();
    // Cleared only if this panel is still the current popup, so one opened since keeps its place.
    if (PopupManager::current->currentPopup == PopupManager::Popup::Comunity)
      PopupManager::current->SetCurrentPopup(PopupManager::Popup::None);
  }
  engine::ObjectRef ref = panel->ref();
  // The panel stays active for 0.3 seconds so the backward tween can be seen. The captured
  // reference is tested first because the panel may be destroyed in the meantime.
  Invoke("CloseCommunity", 0.3f, [ref] {
    if (ref) ref->SetActive(false);
  });
}

bool CommunityManager::isOpen() const { return panel && panel->activeSelf(); }

void CommunityManager::LikeUs() { OpenPage(Page::FanPage); }
void CommunityManager::JoinGroup() { OpenPage(Page::Group); }

}  // namespace game
