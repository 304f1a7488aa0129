#pragma once
// The home scene's screen manager: the first-run set-up of the progress store,
// the intro level for a new player, the coin and gem counters, the choice of
// difficulty mode with its coin-bonus badges, the three level-map pages, quick
// play, the title bar with its back button, the five sub-screens (shop,
// inventory, daily missions, lucky wheel, loadout), the device back key, the
// settings dialog, and leaving the scene through the loading scene. One per
// home scene, reached as HomeScreenManager.current.
//
// The shop, inventory, daily-missions and lucky-wheel panels are scene
// objects owned by their own features: this class opens and closes them and
// keeps `currentScreen`; a feature that needs to know when its panel opens or
// closes listens on `onScreenOpened` / `onScreenClosed`.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class ScreenTransition;
namespace ui {
class Image;
class ScrollSnap;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class LevelManager;
class Setting;

class HomeScreenManager : public engine::Component {
 public:
  enum class SCREEN { Home = 0, Shop = 1, Inventory = 2, Daily_Mission = 3, Lucky_Wheel = 4, Loadout = 5 };

  static inline HomeScreenManager* current = nullptr;

  // ---- set per scene ----
  engine::Object* shop = nullptr;
  engine::Object* inventory = nullptr;
  engine::Object* dailyMission = nullptr;
  engine::Object* luckyWheel = nullptr;
  engine::Object* dialogSetting = nullptr;
  engine::Object* fade = nullptr;
  engine::Object* btnBack = nullptr;
  engine::Object* objTitle = nullptr;
  engine::ui::Text* textTitle = nullptr;
  engine::ui::Text* textCoin = nullptr;
  engine::ui::Text* textGem = nullptr;
  engine::ScreenTransition* transitionsFX = nullptr;
  engine::ui::Image* imgBtnNormal = nullptr;
  engine::ui::Image* imgBtnHard = nullptr;
  engine::ui::Image* imgBtnHell = nullptr;
  std::array<LevelManager*, 3> levelManager{};
  engine::ui::ScrollSnap* HSS = nullptr;
  engine::Color invisibleButton{0.37f, 0.37f, 0.37f, 1};
  std::vector<engine::Object*> objBonusCoinModeLevel;
  std::vector<engine::ui::Text*> textBonusCoinModeLevel;
  engine::Object* BtnMore = nullptr;

  // ---- state ----
  SCREEN currentScreen = SCREEN::Home;
  int maxLevel = 0;

  /// Runs with the screen just opened / closed (features fill their panels here).
  std::vector<std::function<void(SCREEN)>> onScreenOpened;
  std::vector<std::function<void(SCREEN)>> onScreenClosed;
  /// Asked in order by the back button and key before the open sub-screen
  /// closes: a listener that closed something of its own instead (a dialog
  /// over the screen) returns true, and the screen stays open.
  std::vector<std::function<bool(SCREEN)>> onBack;
  /// Asked before the back key, the back button or a shop shortcut closes the
  /// open sub-screen; a feature that must keep it open (a wheel still
  /// spinning) returns false and says why.
  std::vector<std::function<bool(SCREEN)>> canCloseScreen;

  /// Titles of the sub-screens.
  static constexpr const char* kTitleShop = "商城";
  static constexpr const char* kTitleInventory = "背包";
  static constexpr const char* kTitleLuckyWheel = "幸运轮盘";
  static constexpr const char* kTitleLoadout = "武器";
  /// Seconds after which a closed panel is deactivated (its closing tween's length).
  static constexpr float kPanelCloseSeconds = 0.3f;
  /// Seconds (real time) of the settings dialog's vertical scale in and out.
  static constexpr float kSettingScaleSeconds = 0.15f;
  /// The named tween that brings the home view in (played backwards on leaving).
  static constexpr const char* kHomeTween = "UI_HOME_SCREEN";

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- progress ----
  void InitFirstGame();
  void GetMaxLevel();
  void GetStateGunPlus();
  /// Shows the stored coins and gems on the counters.
  void RefreshWallet();

  // ---- modes and map ----
  void SetModeLevel();
  void SetNormalLevel();
  void SetHardLevel();
  void SetHellLevel();
  void ShowImgBonus();
  void HideImgBonus();
  void CheckActiveMap();
  void CheckDisableLevel();
  void JumpToPage(int jumpPage);
  /// The map page for best level `b`: 6..10 page 1, 11..15 page 2, otherwise 0.
  static int PageForLevel(int b);
  /// The best level of the selected mode (GameContext's copy), or -1 for an unknown mode.
  static int SelectedModeMaxLevel();

  // ---- play ----
  void Play();
  void QuickPlayLevel(int level);

  // ---- sub-screens ----
  void ShowPanelLoadout();
  void HidePanelLoadout();
  void ShowDialogShop();
  void ShowDialogShop(int tabIndex);
  void ShowDialogShop(int tabIndex, int idGun);
  void HideShop();
  void OpenShopCoin();
  void OpenShopGem();
  void ShowDialogInventory();
  void ShowDialogInventory(int indexTab);
  void HideInventory();
  void ShowLuckyWheel();
  void HideLuckyWheel();
  void ShowButtonBack(const std::string& titleName);
  void HideDailyMission();
  /// Closes whichever sub-screen is open (its tween and panel), leaving
  /// `currentScreen` as it was.
  void CloseCurrentScreen();
  void HideDialog();
  /// The tab the shop was last opened on (1 when opened plainly), and the gun asked for (0 none).
  int shopTab() const { return shopTab_; }
  int shopGun() const { return shopGun_; }
  int inventoryTab() const { return inventoryTab_; }
  /// Asks the open inventory to select entry `item` of its tab (the unlocked
  /// popup's equip jump); the inventory reads it through inventoryItem().
  void SelectInventoryItem(int item);
  int inventoryItem() const { return inventoryItem_; }

  // ---- settings ----
  void ShowDialogSetting();
  void HideDialogSetting();
  bool isSettingOpen() const { return settingOpen_; }

  // ---- leaving ----
  void PlayTransitionExit();
  void TransitionExitEnded();
  void LoadTryRoom();
  void ClearData();
  void OnClickMore();
  void OnClickCustomerService();
  void OnClickPrivacyPolicy();

 private:
  void OpenScreen(SCREEN screen, engine::Object* panel, const std::string& title);
  void ClosePanel(SCREEN screen, engine::Object* panel);
  void ShowTitle(bool on, const std::string& title = {});
  void SelectMode(int mode);
  void TintModeButtons(int mode);
  static void ShowNotice(const std::string& text);
  void Notify(std::vector<std::function<void(SCREEN)>>& listeners, SCREEN screen);
  bool MayClose(SCREEN screen);

  int shopTab_ = 1;
  int shopGun_ = 0;
  int inventoryTab_ = 1;
  int inventoryItem_ = 0;
  bool settingOpen_ = false;
  bool leaving_ = false;
};

}  // namespace game
