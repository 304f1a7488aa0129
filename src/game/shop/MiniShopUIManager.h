#pragma once
// The shop inside a level. Opening it halts the level (isPause, then time
// scale 0 once its panel is in); it refills the special guns S, F and C at
// twice the home screen's price per round, restores half of the character's
// health once per opening for coins or for a rewarded video, sells potion and
// grenade packs to the running level (through the loadout's pack purchase),
// and moves to a coin and gem panel when coins run short. Closing it starts
// the ready count-down that brings the level back. One per level scene,
// reached as MiniShopUIManager.current; MiniShopPanel builds it.
//
// Its panels move on real time: the level is frozen behind them. It reaches
// the level's session and HUD (a layer above it) through `levelSession`.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class MiniShopUIManager : public engine::Component {
 public:
  /// One special gun's slot.
  struct Gun {
    int gunID = 2;  ///< 2 S, 4 F, 6 C
    int numberAmmor = 0;
    int maxAmmor = 0;
    int priceBullet = 0;
    int priceRefillAmmor = 0;
    bool isUnlock = false;
    int stateGunPlus = 0;
    std::string textInfoUnlockLevel;
    engine::ui::Image* imgGun = nullptr;
    engine::Object* objPlus = nullptr;  ///< the plus gun's look, shown when it is owned
    engine::Object* objLock = nullptr;
    engine::ui::Slider* sliderAmmor = nullptr;
    engine::ui::Text* ammorText = nullptr;
    engine::ui::Text* textPriceRefillAmmor = nullptr;
    engine::Object* objDisableBtnBuyAmmor = nullptr;  ///< the refill overlay of a full magazine

    /// Reads the rounds, capacity, price, ownership and plus state and shows them.
    void SetGun();
    void ShowAmmo();
  };
  enum class Item { Bomb = 0, HP = 1 };
  struct ItemSupport {
    Item item = Item::HP;
    engine::ui::Text* textNumberItem = nullptr;
    int numberItem = 0;
    void GetNumberItem();
  };
  /// What the mini shop needs of the running level; the level's HUD sets these.
  struct LevelSession {
    std::function<void()> saveBullet;                  ///< store the special-gun rounds
    std::function<void(float)> recoveryHP;             ///< heal this share of full health
    std::function<void(int, int)> addBulletForGun2;    ///< gun, rounds: refilled, in hand
    std::function<void()> startDelayReady;             ///< the ready count-down into play
    std::function<bool()> isShowingDialogRevive;       ///< the revive dialog is open
    std::function<void()> startCounter;                ///< the revive count-down goes on
    std::function<void()> checkIsShowingDialogRevive;  ///< the revive count-down holds
  };

  static inline MiniShopUIManager* current = nullptr;

  // ---- set per scene ----
  std::vector<Gun> arrGuns;
  std::vector<ItemSupport> arrItems;
  engine::Object* panelShop = nullptr;
  engine::Object* panelItemSupport = nullptr;
  engine::Object* panelShopCoinGem = nullptr;
  engine::ui::Text* titlePanelShopCoinGem = nullptr;
  engine::Object* fade = nullptr;
  engine::ui::Button* btnHP = nullptr;
  engine::ui::Button* btnGrenade = nullptr;
  engine::Object* objDisableButtonRecoveryHPCoin = nullptr;
  engine::Object* objDisableButtonRecoveryHPVideoAds = nullptr;
  engine::ui::Text* textPriceRecoverHP = nullptr;
  int priceRecoveryHP = 2000;
  engine::Color invisibleColor{0.5f, 0.5f, 0.5f, 1};
  LevelSession levelSession;

  // ---- state ----
  bool isRecoveryHP = false;
  int currentIndex = 0;

  static constexpr const char* kRecoveryTag = "Recovery_HP";
  /// Real seconds a panel takes to open or close.
  static constexpr float kPanelSeconds = 0.2f;
  /// Each round costs this many times the home screen's price here.
  static constexpr int kPriceFactor = 2;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OpenMiniShop();
  void CloseMiniShop();
  bool isOpen() const { return open_; }
  void RefilAmmorGun(int gunIndex);
  void OKRefilAmmorGun();
  void CoinToRecoveryHP();
  void VideoAdsToRecoveryHP();
  void BuyItemSupportHP();
  void BuyItemSupportGrenade();
  void SnapToItemHP();
  void SnapToItemGrenade();
  void HidePanelItemSupport();
  void HidePanelItemSupport2();
  void ShowPanelShopCoinGem();
  void HidePanelShopCoinGem();
  void ShowMiniShopCoin();
  void ShowMiniShopGem() {}
  /// Refreshes every gun slot and item count.
  void RefreshAll();

 private:
  void ShowPanel(engine::Object* panel, std::function<void()> done = {});
  void HidePanel(engine::Object* panel, std::function<void()> done = {});
  void Freeze();
  /// Too few coins: the main panel gives way to the coin page of the coin and gem panel.
  void ToCoinPage();
  void Recovered(const std::string& notice);
  void OnRewardedVideo(const std::string& tag, bool success);
  void Notice(const std::string& text);
  void SetFade(bool on);

  bool open_ = false;
  int rewardedHandle_ = 0;
};

}  // namespace game
