/*
 * Runs the home screen's small dialogs through one shared way of opening and closing. Open
 * activates a dialog and restarts its named tween; Close plays that tween backwards and, after a
 * real-time wait, deactivates the dialog unless it has been reopened. Dialogs that the back key
 * can close record themselves in currentPopup, and BackToHidePopup picks the closing method from
 * it. The reward popup leaves currentPopup alone and counts its showings instead. The fade is one
 * object shared by the dialogs, so the delayed steps check currentPopup before hiding it.
 */
#include "game/home/PopupManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/HomeScreenManager.h"
#include "game/home/Setting.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/StoredDateTime.h"
#include "game/rewards/Notification.h"
#include "game/services/FirebaseLogger.h"
#include "game/services/corehub/GameEntry.h"

namespace game {

namespace {

constexpr const char* kTweenPopup = "POP-UP";
constexpr const char* kTweenTutorial = "UPGRADE_TUTORIAL";
constexpr const char* kTweenConfirm = "CONFIRM_BUY_GEM_COIN";
constexpr const char* kTweenGetItem = "GET_ITEM";
constexpr const char* kTweenQuit = "QUIT_GAME";
constexpr const char* kTweenRating = "RATING";
constexpr const char* kTweenFeedback = "FEEDBACK";
// A tick is 100 nanoseconds, 10,000,000 to the second, which makes a day 864,000,000,000 ticks;
// the LL keeps the product in 64 bits.
constexpr std::int64_t kTicksPerDay = 24LL * 3600 * 10'000'000;

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void SetShown(engine::ui::Image* image, bool on) {
  if (image) image->object().SetActive(on);
}

// The inventory entry of a bought plus gun.
int InventoryItemOfGun(int gunID) {
  // The numbering differs from the gun IDs: gun 8 is entry 5, gun 10 is entry 2. An ID without an
  // entry gives 0, which EquipGun takes as nothing to select.
  switch (gunID) {
    case 3:
      return 3;
    case 5:
      return 4;
    case 8:
      return 5;
    case 10:
      return 2;
    case 11:
      return 6;
    default:
      return 0;
  }
}

}  // namespace

void PopupManager::Awake() { current = this; }

void PopupManager::OnDestroy() {
  // Clears the pointer only while it is still this one, so a manager that woke later stays
  // reachable.
  if (current == this) current = nullptr;
}

void PopupManager::Start() {
  if (RatingDue()) ShowPopupRating();
}

// ---- helpers ----

void PopupManager::Open(engine::Object* dialog, const char* tween) {
  if (!dialog) return;
  dialog->SetActive(true);
  scene().tweens().Find(tween, dialog).Restart();
}

void PopupManager::After(float seconds, std::function<void()> call) {
  // Real time: the home screen may be halted by a dialog.
  engine::ObjectRef self = object().ref();
  // The tween changes nothing; its empty step makes it a plain timer.
  scene()
      .tweens()
      .Value(object(), 0, 1, seconds, [](float) {})
      .SetRealTime()
      .OnComplete([self, call = std::move(call)] {
        if (self) call();
      });
}

void PopupManager::Close(engine::Object* dialog, const char* tween, float seconds,
                         std::function<bool()> stillOpen) {
  if (!dialog) return;
  scene().tweens().Find(tween, dialog).PlayBackwards();
  engine::ObjectRef ref = dialog->ref();
  // stillOpen is asked when the wait ends, not now. If the tutorial is closed and shown again 0.2
  // seconds later, the check at 0.35 seconds finds it open and leaves it active.
  After(seconds, [ref, stillOpen = std::move(stillOpen)] {
    if (ref && !stillOpen()) ref->SetActive(false);
  });
}

void PopupManager::ShowFade() {
  if (fade && !fade->activeSelf()) fade->SetActive(true);
}

void PopupManager::HideFade() {
  if (fade && fade->activeSelf()) fade->SetActive(false);
}

// ---- unlocked popup ----

void PopupManager::ShowPopupGun(int gunID) {
  Open(popup, kTweenPopup);
  ShowFade();
  // Both kinds of unlock share one popup and one equip button, so each showing replaces the action
  // and hides the other kind's pictures.
  equipAction_ = [this] { EquipGun(); };
  SetShown(imgCharacter, false);
  for (const Gun& gun : guns) {
    if (static_cast<int>(gun.gunID) != gunID) continue;
    if (imgGun) imgGun->picture = gun.sprGun;
    if (imgIconGun) imgIconGun->picture = gun.sprIconGun;
    SetShown(imgGun, true);
    SetShown(imgIconGun, true);
    if (textDescription) textDescription->SetText("武器" + gun.gunName + "已解锁");
    break;
  }
  // Recorded even when no entry in `guns` matched, in which case the popup keeps its earlier text.
  currentGunID = gunID;
  currentPopup = Popup::Shop;
}

void PopupManager::ShowPopupCharacter(int charID) {
  Open(popup, kTweenPopup);
  ShowFade();
  equipAction_ = [this] { EquipCharacter(); };
  SetShown(imgGun, false);
  SetShown(imgIconGun, false);
  for (const Character& c : characters) {
    if (static_cast<int>(c.charID) != charID) continue;
    if (imgCharacter) imgCharacter->picture = c.sprCharacter;
    SetShown(imgCharacter, true);
    if (textDescription) textDescription->SetText("角色" + c.charName + "已解锁");
    break;
  }
  currentCharID = charID;
  currentPopup = Popup::Shop;
}

void PopupManager::HidePopup() {
  currentPopup = Popup::None;
  Close(popup, kTweenPopup, kUnlockedCloseSeconds, [this] { return currentPopup == Popup::Shop; });
  // The fade outlasts the closing tween, and stays if another popup has been recorded as open in
  // the meantime.
  After(kUnlockedCloseSeconds, [this] {
    if (currentPopup == Popup::None) HideFade();
  });
}

void PopupManager::EquipGun() {
  HomeScreenManager* home = HomeScreenManager::current;
  if (home) home->HideShop();
  HidePopup();
  if (!home) return;
  home->ShowDialogInventory(1);
  if (int item = InventoryItemOfGun(currentGunID); item > 0) home->SelectInventoryItem(item);
}

void PopupManager::EquipCharacter() {
  HomeScreenManager* home = HomeScreenManager::current;
  HidePopup();
  if (!home) return;
  home->HideShop();
  home->ShowDialogInventory(3);
  // The character IDs 1 to 3 serve directly as inventory entries, with no mapping as for guns; 0,
  // the value before a character was shown, selects nothing.
  if (currentCharID >= 1 && currentCharID <= 3) home->SelectInventoryItem(currentCharID);
}

// ---- upgrade tutorial ----

void PopupManager::ShowPopupTutorial() {
  Corehub::GameEntry::Ad().ShowNativeAd(true);
  ShowFade();
  Open(popupUpgradeTutorial, kTweenTutorial);
  // Stored on showing, not on closing, so the tutorial counts as seen even if the game ends while
  // it is open.
  CacheGame::store().SetInt(ProgressKeys::IsShowUpgradeTutorial, 1);
  currentPopup = Popup::UpgradeTutorial;
}

void PopupManager::HidePopupTutorial() {
  currentPopup = Popup::None;
  Close(popupUpgradeTutorial, kTweenTutorial, kCloseSeconds,
        [this] { return currentPopup == Popup::UpgradeTutorial; });
  HideFade();
}

// ---- coin and gem shortage ----

void PopupManager::ShowPopupConfirmBuyCoin() {
  isBuyGem = false;
  // Each showing puts back the default action, so a caller that wants another must call
  // AddListenerBtnOkBuyGem after this, not before.
  okAction_ = [this] { OKBuyGemCoin(); };
  if (textDoYouWantBuy) textDoYouWantBuy->SetText("金币不足，需要购买更多金币吗？");
  ShowFade();
  Open(popupConfirmBuyGemCoin, kTweenConfirm);
  currentPopup = Popup::ConfirmBuyGemCoin;
}

void PopupManager::ShowPopupConfirmBuyGem() {
  // A gem shortage is only a passing message: no dialog, no fade, and currentPopup stays as it is.
  if (Notification* n = Notification::Instance()) n->ShowMessenger("你没有足够的钻石");
}

void PopupManager::AddListenerBtnOkBuyGem(std::function<void()> action) { okAction_ = std::move(action); }

void PopupManager::OnClickOkBuyGem() {
  if (okAction_) okAction_();
}

void PopupManager::OnClickEquip() {
  if (equipAction_) equipAction_();
}

void PopupManager::HidePopupConfirmBuyCoinGem() {
  currentPopup = Popup::None;
  Close(popupConfirmBuyGemCoin, kTweenConfirm, kCloseSeconds,
        [this] { return currentPopup == Popup::ConfirmBuyGemCoin; });
  HideFade();
}

void PopupManager::OKBuyGemCoin() {
  // Closing first returns currentPopup to None before the shop is opened, so a value set while
  // opening the shop is not overwritten.
  HidePopupConfirmBuyCoinGem();
  if (!isBuyGem && HomeScreenManager::current) HomeScreenManager::current->OpenShopCoin();
}

// ---- get item ----

void PopupManager::ShowPopupGetItem(const engine::ui::Picture& sprite, const std::string& text) {
  ShowFade();
  Open(popupGetItem, kTweenGetItem);
  if (imgGetItem) imgGetItem->picture = sprite;
  if (textGetItem) textGetItem->SetText(text);
  // Each showing takes a number, and timers of an older one give up. With rewards at 0 and 1
  // second, the first timer fires at 1.5, finds 1 against 2 and returns; the second starts the
  // closing at 2.5 and deactivates the popup at 3.5.
  const int show = ++getItemShows_;
  After(kGetItemShowSeconds, [this, show] {
    if (show != getItemShows_) return;  // a newer reward is showing
    if (popupGetItem) scene().tweens().Find(kTweenGetItem, popupGetItem).PlayBackwards();
    // A reward can appear over another dialog, which still needs the fade; currentPopup tells
    // whether one is open.
    if (currentPopup == Popup::None) HideFade();
    After(kGetItemHideSeconds, [this, show] {
      if (show == getItemShows_) SetActive(popupGetItem, false);
    });
  });
}

// ---- quit ----

void PopupManager::ShowPopupQuitGame() {
  if (isShowPopupQuitGame) return;
  Corehub::GameEntry::Ad().ShowNativeAd(true);
  isShowPopupQuitGame = true;
  ShowFade();
  Open(popupQuitGame, kTweenQuit);
  currentPopup = Popup::QuitGame;
}

void PopupManager::NoQuitGame() {
  // Cleared before the delayed check in Close reads it; left true, the check would take the dialog
  // as reopened and keep it active.
  isShowPopupQuitGame = false;
  HideFade();
  currentPopup = Popup::None;
  Close(popupQuitGame, kTweenQuit, kCloseSeconds, [this] { return isShowPopupQuitGame; });
}

void PopupManager::YesQuitGame() {
  NoQuitGame();
  // The store is written out before the quit is requested, so the progress does not depend on what
  // runs afterwards.
  CacheGame::store().Save();
  runtime().device().RequestQuit();
}

// ---- rating and feedback ----

bool PopupManager::RatingDue() const {
  if (!GameContext::needShowPopupRating) return false;
  const engine::Store& store = CacheGame::store();
  if (store.GetInt(ProgressKeys::StateRating) != 0) return false;
  const int shown = store.GetInt(ProgressKeys::NumberShowPopUpRate);
  if (shown >= kMaxRatingPrompts) return false;
  if (shown == 0) return true;
  std::optional<std::int64_t> first =
      StoredDateTime::Decode(store.GetString(ProgressKeys::FirstTimeShowPopupRate));
  // A first time that cannot be read counts as long past.
  if (!first) return true;
  const std::int64_t waited = runtime().clock().NowUtcTicks() - *first;
  // The wait grows with the prompts already shown, as it is measured from the first: after one
  // prompt 3 days, after two 6 days. After three the limit above has already said no.
  return waited >= kTicksPerDay * kRatingPromptDays * shown;
}

void PopupManager::ShowPopupRating() {
  engine::Store& store = CacheGame::store();
  const int shown = store.GetInt(ProgressKeys::NumberShowPopUpRate);
  // Written with the first prompt only; later ones must not move the time that RatingDue counts
  // from.
  if (shown == 0)
    store.SetString(ProgressKeys::FirstTimeShowPopupRate, StoredDateTime::Now(runtime().clock()));
  store.SetInt(ProgressKeys::NumberShowPopUpRate, shown + 1);
  // Uses up the request, so another prompt needs the flag raised again as well as the days passed.
  GameContext::needShowPopupRating = false;
  isShowPopupRating = true;
  ShowFade();
  Open(popupRate, kTweenRating);
  currentPopup = Popup::Rate;
}

void PopupManager::ClosePopupRating() {
  isShowPopupRating = false;
  currentPopup = Popup::None;
  Close(popupRate, kTweenRating, kCloseSeconds, [this] { return isShowPopupRating; });
  HideFade();
}

void PopupManager::Answer(int rating) {
  // The answers are 1, 2 and 3. RatingDue takes a value other than 0 as answered, so storing one
  // ends the prompts.
  CacheGame::store().SetInt(ProgressKeys::StateRating, rating);
  FirebaseLogger::LogStateRating(rating);
}

void PopupManager::NotGood() {
  ShowPopupFeedback();
  Answer(1);
}

void PopupManager::ItOK() {
  ShowPopupFeedback();
  Answer(2);
}

void PopupManager::LoveIt() {
  if (urlGame.empty())
    log().Info("PopupManager: no store page is configured to open");
  else
    log().Info("PopupManager: opening the store page " + urlGame);
  isShowPopupRating = false;
  Close(popupRate, kTweenRating, kCloseSeconds, [this] { return isShowPopupRating; });
  HideFade();
  Answer(3);
  currentPopup = Popup::None;
}

void PopupManager::ShowPopupFeedback() {
  Open(popupFeedback, kTweenFeedback);
  // Feedback takes over from the rating popup under the same fade, which is why HideFade is not
  // called here. The flag is lowered so that the delayed check lets the rating popup be
  // deactivated.
  isShowPopupRating = false;
  Close(popupRate, kTweenRating, kCloseSeconds, [this] { return isShowPopupRating; });
  currentPopup = Popup::Feedback;
}

void PopupManager::ClosePoupFeedback() {
  currentPopup = Popup::None;
  Close(popupFeedback, kTweenFeedback, kCloseSeconds, [this] { return currentPopup == Popup::Feedback; });
  HideFade();
}

// ---- back key ----

void PopupManager::BackToHidePopup() {
  switch (currentPopup) {
    case Popup::None:
      return ShowPopupQuitGame();
    case Popup::Shop:
      return HidePopup();
    case Popup::Feedback:
      return ClosePoupFeedback();
    case Popup::UpgradeTutorial:
      return HidePopupTutorial();
    case Popup::ConfirmBuyGemCoin:
      return HidePopupConfirmBuyCoinGem();
    case Popup::QuitGame:
      return NoQuitGame();
    case Popup::Setting:
      // The settings dialog may have something of its own to close first; when backFirst returns
      // true the key press is used up and the dialog stays.
      if (Setting::current && Setting::current->backFirst && Setting::current->backFirst()) return;
      if (HomeScreenManager::current) HomeScreenManager::current->HideDialogSetting();
      return;
    case Popup::Rate:
      return ClosePopupRating();
    case Popup::FreeGift:
    case Popup::Achievement:
    case Popup::Comunity:
    case Popup::DailyGift:
      // The owning feature does the closing; currentPopup is passed on and not reset here.
      if (closeFeaturePopup) closeFeaturePopup(currentPopup);
      return;
  }
}

}  // namespace game
