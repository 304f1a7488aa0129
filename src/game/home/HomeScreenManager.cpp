/*
 * Runs the home screen: it loads progress into GameContext, shows the chosen mode and its map,
 * opens and closes the sub-screens, and leaves through a transition. Awake must fill the best
 * levels before Start selects a mode from them. Sub-screens share one path, OpenScreen and
 * ClosePanel, which tell listeners what happened; currentScreen records which one is open and
 * decides what the back key does. Leaving ends in TransitionExitEnded, which saves the time and
 * loads the loading scene.
 */
#include "game/home/HomeScreenManager.h"

#include "engine/camera/ScreenTransition.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "game/base/SceneNames.h"
#include "game/base/ScenesIndex.h"
#include "game/data/UpgradeTracks.h"
#include "game/home/AudioClips.h"
#include "game/home/LevelManager.h"
#include "game/home/LoadoutManager.h"
#include "game/home/MusicManager.h"
#include "game/home/PopupManager.h"
#include "game/home/Setting.h"
#include "game/home/SoundManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/StoredDateTime.h"
#include "game/rewards/Notification.h"
#include "game/services/corehub/GameEntry.h"

namespace game {

namespace {

// Each sub-screen's tween is restarted on opening and played backwards on closing, so both sides
// must use the same id.
constexpr const char* kTweenShop = "SHOP";
constexpr const char* kTweenInventory = "INVENTORY";
constexpr const char* kTweenLuckyWheel = "LUCKY_WHEEL_ANIM";
constexpr const char* kTweenDailyMission = "DAILYMISSION";
constexpr int kHomeSceneIndex = 2;

void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

Corehub::AdComponent& Ad() { return Corehub::GameEntry::Ad(); }

// The stored counterpart of MaxLevelCopy: both must map the same mode numbers, and both give null
// for a number that is no mode.
const char* MaxLevelKey(int mode) {
  switch (mode) {
    case 1:
      return ProgressKeys::NormalMaxLevel;
    case 2:
      return ProgressKeys::HardMaxLevel;
    case 3:
      return ProgressKeys::HellMaxLevel;
    default:
      return nullptr;
  }
}

// Returns a pointer so that SelectMode can raise the value in place.
int* MaxLevelCopy(int mode) {
  switch (mode) {
    case 1:
      return &GameContext::currentMaxLevelNormal;
    case 2:
      return &GameContext::currentMaxLevelHard;
    case 3:
      return &GameContext::currentMaxLevelHell;
    default:
      return nullptr;
  }
}

}  // namespace

// ---- creation ----

void HomeScreenManager::Awake() {
  current = this;
  // Must come before GetMaxLevel, which reads the values a first start writes here.
  InitFirstGame();
  GetMaxLevel();
}

void HomeScreenManager::OnDestroy() {
  // Cleared only if it still points here, so a newer manager that has already registered itself is
  // not lost.
  if (current == this) current = nullptr;
}

void HomeScreenManager::OnEnable() {
  // A player who has not won the intro level yet plays it first.
  if (!CacheGame::store().GetString(ProgressKeys::IntroGame).empty()) return;
  // The context is set before the scene is requested, so the intro finds it ready.
  GameContext::isSceneIntro = true;
  // The intro's continue button leads on to the first level.
  GameContext::currentLevel = 1;
  runtime().scenes().LoadScene(SceneNames::LevelName(0));
}

void HomeScreenManager::Start() {
  GetStateGunPlus();
  SetActive(BtnMore, Ad().IsMoreWonderfulAllowed);
  if (GameContext::needShowUpgradeTutorial) {
    // Cleared before the popup is shown, so the request is used up even when no PopupManager
    // exists.
    GameContext::needShowUpgradeTutorial = false;
    if (PopupManager::current) PopupManager::current->ShowPopupTutorial();
  }
  // Selects again the mode kept in GameContext from earlier play. A number outside 1 to 3 changes
  // nothing on the map.
  SetModeLevel();
  RefreshWallet();
  GameContext::countPlayLevel = 0;
  GameContext::isGameScreen = false;
  if (transitionsFX) {
    transitionsFX->PlayEntry();
    // The transition keeps the callback and may outlive this manager, so the reference is tested
    // before `this` is touched.
    engine::ObjectRef self = object().ref();
    transitionsFX->onExitEnded.push_back([this, self] {
      if (self) TransitionExitEnded();
    });
  }
  scene().tweens().Restart(kHomeTween);
  if (MusicManager::current && AudioClips::current) {
    MusicManager::current->SetClip(AudioClips::current->musicHome, true);
    if (SoundManager::current) SoundManager::current->SoundConfig();
    MusicManager::current->SetMusic();
  }
  runtime().device().SetTargetFrameRate(60);
  GameContext::isTryRoom = false;
  if (GameContext::needShowInventory) {
    // A one-time request as well: without the reset the inventory would open again on the next
    // visit.
    GameContext::needShowInventory = false;
    ShowDialogInventory();
  }
}

void HomeScreenManager::Update() {
  // Once leaving has begun the back key is ignored, so nothing opens or closes during the exit
  // transition.
  if (!runtime().device().backPressed() || leaving_) return;
  if (currentScreen != SCREEN::Home)
    HideDialog();
  else if (PopupManager::current)
    PopupManager::current->BackToHidePopup();
}

// ---- progress ----

void HomeScreenManager::InitFirstGame() {
  engine::Store& store = CacheGame::store();
  // An empty mark means a first start or a wiped store; the mark is written so that later visits
  // keep the player's values.
  if (store.GetString(ProgressKeys::FirstGame).empty()) {
    store.SetString(ProgressKeys::FirstGame, ProgressKeys::kFirstGameDone);
    ProgressKeys::WriteFirstValues(store);
  }
  // Repaired on every visit: a partial wipe may have left them at 0.
  if (store.GetInt(ProgressKeys::CurrentCharacterEquip) == 0)
    store.SetInt(ProgressKeys::CurrentCharacterEquip, 1);
  if (store.GetInt(ProgressKeys::GunEquip) == 0) store.SetInt(ProgressKeys::GunEquip, 1);
}

void HomeScreenManager::GetMaxLevel() {
  const engine::Store& store = CacheGame::store();
  GameContext::currentMaxLevelNormal = store.GetInt(ProgressKeys::NormalMaxLevel);
  GameContext::currentMaxLevelHard = store.GetInt(ProgressKeys::HardMaxLevel);
  GameContext::currentMaxLevelHell = store.GetInt(ProgressKeys::HellMaxLevel);
}

void HomeScreenManager::GetStateGunPlus() {
  const engine::Store& store = CacheGame::store();
  // Only the exact value 1 counts as unlocked; a missing entry does not.
  GameContext::isUnlockGunHPlus = store.GetInt(ProgressKeys::GunHPlusUnlock) == 1;
  GameContext::isUnlockGunLPlus = store.GetInt(ProgressKeys::GunLPlusUnlock) == 1;
  GameContext::isUnlockGunSPlus = store.GetInt(ProgressKeys::GunSPlusUnlock) == 1;
  GameContext::isUnlockGunFPlus = store.GetInt(ProgressKeys::GunFPlusUnlock) == 1;
  GameContext::isUnlockGunCPlus = store.GetInt(ProgressKeys::GunCPlusUnlock) == 1;
}

void HomeScreenManager::RefreshWallet() {
  if (textCoin) textCoin->SetText(std::to_string(CacheGame::GetTotalCoins()));
  if (textGem) textGem->SetText(std::to_string(CacheGame::store().GetInt(ProgressKeys::TotalGem)));
}

// ---- modes and map ----

void HomeScreenManager::SetModeLevel() {
  switch (GameContext::numHard) {
    case 1:
      return SetNormalLevel();
    case 2:
      return SetHardLevel();
    case 3:
      return SetHellLevel();
    default:
      return;
  }
}

void HomeScreenManager::SetNormalLevel() { SelectMode(1); }

void HomeScreenManager::SetHardLevel() {
  // A refusal returns before SelectMode, so the mode, the page and the bonus badges stay as they
  // were. Hell asks the same of the hard mode's best level.
  if (GameContext::currentMaxLevelNormal < 5) return ShowNotice("你需要通关普通模式的1-5");
  SelectMode(2);
}

void HomeScreenManager::SetHellLevel() {
  if (GameContext::currentMaxLevelHard < 5) return ShowNotice("你需要通关困难模式的1-5");
  SelectMode(3);
}

void HomeScreenManager::SelectMode(int mode) {
  // Set first, because CheckDisableLevel further down reads the best level through numHard.
  GameContext::numHard = mode;
  if (mode == 1) {
    HideImgBonus();
  } else {
    ShowImgBonus();
    const char* label = mode == 2 ? "x1.2" : "x1.5";
    for (engine::ui::Text* text : textBonusCoinModeLevel)
      if (text) text->SetText(label);
  }
  TintModeButtons(mode);
  // Dereferenced without a test, so `mode` must be 1, 2 or 3, as the calls above pass it.
  int& best = *MaxLevelCopy(mode);
  // A mode entered for the first time has best level 0. It is raised to 1 in memory and in the
  // store, which keeps the two equal.
  if (best == 0) {
    best = 1;
    CacheGame::store().SetInt(MaxLevelKey(mode), 1);
  }
  JumpToPage(PageForLevel(best));
  CheckActiveMap();
  CheckDisableLevel();
}

void HomeScreenManager::TintModeButtons(int mode) {
  const engine::Color white{1, 1, 1, 1};
  if (imgBtnNormal) imgBtnNormal->color = mode == 1 ? white : invisibleButton;
  if (imgBtnHard) imgBtnHard->color = mode == 2 ? white : invisibleButton;
  if (imgBtnHell) imgBtnHell->color = mode == 3 ? white : invisibleButton;
}

// Levels lie five to a page: 5 gives page 0, 7 gives page 1, 12 gives page 2. Values outside 1 to
// 15 fall back to the first page.
int HomeScreenManager::PageForLevel(int b) {
  if (b >= 6 && b <= 10) return 1;
  if (b >= 11 && b <= 15) return 2;
  return 0;
}

int HomeScreenManager::SelectedModeMaxLevel() {
  const int* best = MaxLevelCopy(GameContext::numHard);
  // -1 stands for no valid mode and is distinct from a best level of 0; callers test for it.
  return best ? *best : -1;
}

void HomeScreenManager::ShowImgBonus() {
  for (engine::Object* badge : objBonusCoinModeLevel) SetActive(badge, true);
}

void HomeScreenManager::HideImgBonus() {
  for (engine::Object* badge : objBonusCoinModeLevel) SetActive(badge, false);
}

void HomeScreenManager::CheckActiveMap() {
  for (LevelManager* panel : levelManager)
    if (panel) panel->CheckActiveMap();
}

// Locks the map panels the best level has not reached: with 4, panels 1 and 2; with 8, panel 2;
// from 11 on, none. Panel 0 is not locked here.
void HomeScreenManager::CheckDisableLevel() {
  const int b = SelectedModeMaxLevel();
  if (b < 0) return;
  auto lock = [this](int panel) {
    if (levelManager[panel]) levelManager[panel]->DisableLevel();
  };
  if (b < 6) {
    lock(1);
    lock(2);
  } else if (b <= 10) {
    lock(2);
  }
}

void HomeScreenManager::JumpToPage(int jumpPage) {
  if (HSS) HSS->GoToPage(jumpPage);
}

// ---- play ----

void HomeScreenManager::Play() {
  // Without a valid mode maxLevel keeps its former value.
  if (int best = SelectedModeMaxLevel(); best >= 0) maxLevel = best;
  // The best level may be one this build does not hold yet (a world to come).
  if (maxLevel >= 1 && maxLevel <= SceneNames::kLevels &&
      runtime().scenes().NameAt(SceneNames::LevelPosition(maxLevel)).empty())
    return ShowNotice(LevelManager::kComingSoon);
  Ad().ShowNativeAd(true);
  GameContext::currentLevel = maxLevel;
  QuickPlayLevel(maxLevel);
  // Play prepares the level and opens the loadout; it does not load the scene itself.
  ShowPanelLoadout();
}

void HomeScreenManager::QuickPlayLevel(int level) {
  // Level 1 maps to index 4 and level 15 to 18. Other numbers leave the index unchanged.
  if (level >= 1 && level <= 15) ScenesIndex::sceneIndex = level + 3;
}

// ---- sub-screens ----

void HomeScreenManager::Notify(std::vector<std::function<void(SCREEN)>>& listeners, SCREEN screen) {
  // Runs over a copy, since a listener may add or remove listeners and would otherwise invalidate
  // the loop.
  for (auto& listener : std::vector(listeners)) listener(screen);
}

bool HomeScreenManager::MayClose(SCREEN screen) {
  // The first listener that says no settles it, and those after it are not asked.
  for (auto& ask : canCloseScreen)
    if (!ask(screen)) return false;
  return true;
}

void HomeScreenManager::ShowTitle(bool on, const std::string& title) {
  SetActive(objTitle, on);
  SetActive(btnBack, on);
  // When hidden, the old text stays in place; the next opening overwrites it.
  if (on && textTitle) textTitle->SetText(title);
}

// The steps common to opening any sub-screen. `panel` may be null, as for the loadout, whose own
// manager shows it.
void HomeScreenManager::OpenScreen(SCREEN screen, engine::Object* panel, const std::string& title) {
  if (panel) {
    // A close still pending for this panel must not switch it off again.
    CancelInvoke("ClosePanel" + std::to_string(static_cast<int>(screen)));
    panel->SetActive(true);
  }
  ShowTitle(true, title);
  // Set before the listeners run, so they already see the new screen as the current one.
  currentScreen = screen;
  Notify(onScreenOpened, screen);
}

// Hides the title and tells the listeners at once but switches the panel off later, which leaves
// time for the tween played backwards. currentScreen is not touched; the caller has to see to it.
void HomeScreenManager::ClosePanel(SCREEN screen, engine::Object* panel) {
  ShowTitle(false);
  Notify(onScreenClosed, screen);
  if (!panel) return;
  // The panel may be gone when the delay ends, so the delayed call holds a reference it can test.
  // Its name is the one OpenScreen cancels.
  engine::ObjectRef ref = panel->ref();
  Invoke("ClosePanel" + std::to_string(static_cast<int>(screen)), kPanelCloseSeconds, [ref] {
    if (ref) ref->SetActive(false);
  });
}

void HomeScreenManager::ShowPanelLoadout() {
  OpenScreen(SCREEN::Loadout, nullptr, kTitleLoadout);
  if (LoadoutManager::current) LoadoutManager::current->OpenLoadout();
}

void HomeScreenManager::HidePanelLoadout() {
  ShowTitle(false);
  // The loadout has no panel to switch off here, so it does by hand what ClosePanel would and
  // leaves the rest to LoadoutManager.
  Notify(onScreenClosed, SCREEN::Loadout);
  if (LoadoutManager::current) LoadoutManager::current->CloseLoadout();
}

void HomeScreenManager::ShowDialogShop() { ShowDialogShop(1); }

void HomeScreenManager::ShowDialogShop(int tabIndex) { ShowDialogShop(tabIndex, 0); }

void HomeScreenManager::ShowDialogShop(int tabIndex, int idGun) {
  // Tab and gun are stored before OpenScreen, whose listeners are told only the screen and not
  // these values.
  shopTab_ = tabIndex;
  shopGun_ = idGun;
  OpenScreen(SCREEN::Shop, shop, kTitleShop);
  scene().tweens().Restart(kTweenShop);
}

void HomeScreenManager::HideShop() {
  scene().tweens().PlayBackwards(kTweenShop);
  ClosePanel(SCREEN::Shop, shop);
}

void HomeScreenManager::OpenShopCoin() {
  // A screen that may not close, for example one a listener holds open, keeps the shop from
  // opening.
  if (currentScreen != SCREEN::Shop && !MayClose(currentScreen)) return;
  // Another sub-screen gives way to the shop; an open shop only changes its tab.
  if (currentScreen != SCREEN::Shop) CloseCurrentScreen();
  // CloseCurrentScreen leaves currentScreen as it was, so this is true only if the shop was
  // already open.
  if (currentScreen == SCREEN::Shop) {
    shopTab_ = 3;
    // The open signal is sent again to announce the new tab; listeners must accept it for a shop
    // that is already open.
    Notify(onScreenOpened, SCREEN::Shop);
  } else {
    ShowDialogShop(3);
  }
}

void HomeScreenManager::OpenShopGem() {
  // Asked here as well, because OpenShopCoin may return without opening anything, and the lines
  // after it would then announce a shop that is not there.
  if (currentScreen != SCREEN::Shop && !MayClose(currentScreen)) return;
  OpenShopCoin();
  // Listeners hear of tab 3 first and then of tab 5, so the last signal decides.
  shopTab_ = 5;
  Notify(onScreenOpened, SCREEN::Shop);
}

void HomeScreenManager::ShowDialogInventory() {
  Ad().ShowNativeAd(true);
  ShowDialogInventory(1);
}

void HomeScreenManager::ShowDialogInventory(int indexTab) {
  inventoryTab_ = indexTab;
  // Opening a tab drops the earlier item choice; SelectInventoryItem sets one afterwards and sends
  // the open signal again.
  inventoryItem_ = 0;
  OpenScreen(SCREEN::Inventory, inventory, kTitleInventory);
  scene().tweens().Restart(kTweenInventory);
}

void HomeScreenManager::SelectInventoryItem(int item) {
  inventoryItem_ = item;
  Notify(onScreenOpened, SCREEN::Inventory);
}

void HomeScreenManager::HideInventory() {
  scene().tweens().PlayBackwards(kTweenInventory);
  ClosePanel(SCREEN::Inventory, inventory);
}

void HomeScreenManager::ShowLuckyWheel() {
  Ad().ShowNativeAd(true);
  OpenScreen(SCREEN::Lucky_Wheel, luckyWheel, kTitleLuckyWheel);
  scene().tweens().Restart(kTweenLuckyWheel);
}

void HomeScreenManager::HideLuckyWheel() {
  scene().tweens().PlayBackwards(kTweenLuckyWheel);
  ClosePanel(SCREEN::Lucky_Wheel, luckyWheel);
}

void HomeScreenManager::ShowButtonBack(const std::string& titleName) {
  // Despite its general name this opens the daily missions, under a title chosen by the caller.
  OpenScreen(SCREEN::Daily_Mission, dailyMission, titleName);
  scene().tweens().Restart(kTweenDailyMission);
}

void HomeScreenManager::HideDailyMission() {
  scene().tweens().PlayBackwards(kTweenDailyMission);
  // Switched off at once instead of through ClosePanel, so no delayed close is left pending for
  // this panel.
  SetActive(dailyMission, false);
  ShowTitle(false);
  Notify(onScreenClosed, SCREEN::Daily_Mission);
}

void HomeScreenManager::CloseCurrentScreen() {
  switch (currentScreen) {
    case SCREEN::Shop:
      HideShop();
      break;
    case SCREEN::Inventory:
      HideInventory();
      break;
    case SCREEN::Daily_Mission:
      HideDailyMission();
      break;
    case SCREEN::Lucky_Wheel:
      HideLuckyWheel();
      break;
    case SCREEN::Loadout:
      HidePanelLoadout();
      break;
    case SCREEN::Home:
      break;
  }
}

// One step back. The banner goes first, then an onBack listener may use the step up for itself,
// then canCloseScreen may refuse; only after that is the screen closed.
void HomeScreenManager::HideDialog() {
  Ad().HideBannerAd();
  if (currentScreen == SCREEN::Home) return;
  for (auto& listener : std::vector(onBack))
    if (listener(currentScreen)) return;
  if (!MayClose(currentScreen)) return;
  CloseCurrentScreen();
  // Set after closing, so the onScreenClosed listeners still find the old screen in currentScreen.
  currentScreen = SCREEN::Home;
}

// ---- settings ----

void HomeScreenManager::ShowDialogSetting() {
  // Ignores a second call while the dialog is open, which would restart its opening and show the
  // ads again.
  if (!dialogSetting || settingOpen_) return;
  settingOpen_ = true;
  Ad().ShowNativeAd(true);
  Ad().ShowBannerAd(true);
  SetActive(fade, true);
  GameContext::isShowDialog = true;
  GameContext::isPause = true;
  dialogSetting->SetActive(true);
  auto& tweens = scene().tweens();
  // A closing tween may still be running; its completion would switch the reopened dialog off and
  // end the pause.
  tweens.Kill(*dialogSetting);
  // Starts flat, with height 0, and the tween unfolds it to full height.
  dialogSetting->transform().SetLocalScale({1, 0});
  tweens.Scale(*dialogSetting, {1, 1}, kSettingScaleSeconds, engine::Ease::Linear).SetRealTime();
  if (Setting* setting = dialogSetting->GetComponent<Setting>()) setting->SetAudio();
  if (PopupManager::current) PopupManager::current->SetCurrentPopup(PopupManager::Popup::Setting);
}

void HomeScreenManager::HideDialogSetting() {
  if (!dialogSetting || !settingOpen_) return;
  settingOpen_ = false;
  auto& tweens = scene().tweens();
  tweens.Kill(*dialogSetting);
  engine::ObjectRef dialog = dialogSetting->ref();
  tweens.Scale(*dialogSetting, {1, 0}, kSettingScaleSeconds, engine::Ease::Linear)
      .SetRealTime()
      .OnComplete([dialog] {
        if (dialog) dialog->SetActive(false);
        // The pause ends only when the dialog has folded up, and even if the dialog object is gone
        // by then; isShowDialog is cleared right away.
        GameContext::isPause = false;
      });
  SetActive(fade, false);
  GameContext::isShowDialog = false;
  Ad().HideBannerAd();
  if (Setting* setting = dialogSetting->GetComponent<Setting>()) setting->SaveVolume();
  // Comes after SaveVolume, so the volume settings are part of what is saved.
  CacheGame::store().Save();
  if (PopupManager::current) PopupManager::current->SetCurrentPopup(PopupManager::Popup::None);
}

// ---- leaving ----

void HomeScreenManager::PlayTransitionExit() {
  // Several buttons can lead here; the flag lets only the first one start the exit, and it is not
  // reset in this class.
  if (leaving_) return;
  leaving_ = true;
  scene().tweens().PlayBackwards(kHomeTween);
  if (transitionsFX)
    transitionsFX->PlayExit();
  else
    TransitionExitEnded();
}

void HomeScreenManager::TransitionExitEnded() {
  // The lucky wheel, the free gift and the community panel save their
  // count-downs here once they exist (they listen on onScreenClosed of Home).
  Notify(onScreenClosed, SCREEN::Home);
  // Written after the listeners have run and before the scene change, so their data and the time
  // of leaving are both in the store when loading starts.
  CacheGame::store().SetString(ProgressKeys::LastTimeInSceneHome, StoredDateTime::Now(runtime().clock()));
  runtime().scenes().LoadScene(SceneNames::kLoading);
}

void HomeScreenManager::LoadTryRoom() {
  // Set before the exit begins, because without a transition the scene change is requested within
  // the next call.
  GameContext::isTryRoom = true;
  PlayTransitionExit();
}

void HomeScreenManager::ClearData() {
  // This also removes the first-start mark, so InitFirstGame writes the first values again on the
  // next visit to the home screen.
  CacheGame::store().DeleteAll();
  // The upgraded records go back to their base values with the step counters.
  if (const engine::Resources* resources = runtime().Service<engine::Resources>())
    UpgradeTracks::ResetRecords(*resources);
  // Replaces a level index that QuickPlayLevel may have left behind, before the loading scene is
  // requested.
  ScenesIndex::sceneIndex = kHomeSceneIndex;
  PlayTransitionExit();
}

void HomeScreenManager::OnClickMore() { Ad().MoreWonderful(); }
void HomeScreenManager::OnClickCustomerService() { Ad().ContactCustomerService(); }
void HomeScreenManager::OnClickPrivacyPolicy() { Ad().PrivacyPolicy(); }

void HomeScreenManager::ShowNotice(const std::string& text) {
  // Without a Notification in place the text is dropped silently.
  if (Notification* n = Notification::Instance()) n->ShowMessenger(text);
}

}  // namespace game
