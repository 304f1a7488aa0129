#pragma once
// The loadout panel, the last stop before a level: it names the chosen level,
// shows the equipped character, lets the player pick the primary gun (M, H or
// L), shows the special guns S, F and C with their rounds and refills them for
// coins, shows the potions and grenades owned and sells packs of them for
// gems, and holds the play button. The same panel serves the home scene and
// the level scene (GameContext.isGameScreen tells which); one per scene,
// reached as LoadoutManager.current. Every opening re-reads the store.
//
// Its waits run on real time: in a level the game is frozen behind it.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Picture.h"

namespace engine::ui {
class Button;
class Image;
class ScrollSnap;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class LoadoutManager : public engine::Component {
 public:
  enum class GunID { GunM = 1, GunS = 2, GunF = 4, GunC = 6, GunL = 7, GunH = 9 };
  enum class Item { Bomb = 0, HP = 1 };
  enum class CharacterID { Mei = 1, Gordon = 2, Sia = 3 };

  /// One gun slot: M at index 0, H at 1, L at 2, then S, F, C.
  struct Gun {
    GunID gunID = GunID::GunM;
    engine::ui::Image* imgGun = nullptr;
    engine::ui::Image* iconGun = nullptr;
    engine::ui::Image* imgBGGun = nullptr;
    engine::ui::Picture sprGunPlus, iconGunPlus;
    engine::ui::Picture sprrGun, sprrGunClick;
    int numberAmmor = 0;
    int maxAmmor = 0;
    engine::ui::Text* ammorText = nullptr;
    engine::ui::Slider* sliderAmmor = nullptr;
    engine::Object* objLock = nullptr;
    bool isUnlock = false;
    std::string textInfoUnlockLevel;
    int priceBullet = 10;
    int priceRefillAmmor = 0;
    engine::Object* objDisableBtnBuyAmmor = nullptr;
    engine::ui::Text* textPriceRefillAmmor = nullptr;
    int stateGunPlus = 0;

    /// Reads the slot's rounds, capacity, price, ownership and plus state.
    void SetGun();
    bool IsSpecial() const { return gunID == GunID::GunS || gunID == GunID::GunF || gunID == GunID::GunC; }
    /// Shows rounds, bar, overlay and price from numberAmmor and maxAmmor.
    void ShowAmmo();
  };
  struct ItemSupport {
    Item item = Item::HP;
    engine::ui::Text* textNumberItem = nullptr;
    int numberItem = 0;
    void GetNumberItem();
  };
  struct Character {
    CharacterID charID = CharacterID::Mei;
    std::string name;
    engine::Object* art = nullptr;
  };

  /// What the loadout needs of a running level: the level session sets these
  /// when its scene carries a loadout (on the home screen they stay empty).
  struct LevelSession {
    std::function<void(int)> addHealthPotion;  ///< potions bought go to the session
    std::function<void(int)> addBomb;          ///< grenades bought go to the session
    std::function<void()> refreshWallet;       ///< the session's coin and gem counters
    std::function<void()> playTransitionExit;  ///< leaves the level for the chosen scene
  };

  /// The wallet the loadout pays through, set by the scene from the shop's
  /// wallet (which sits above the home screen). Each pays the amount and runs
  /// `goods` (the writes of what was bought) as one purchase, or returns false
  /// and changes nothing when the wallet holds too little.
  struct Wallet {
    std::function<bool(int coins, const std::function<void()>& goods)> payCoins;
    std::function<bool(int gems, const std::function<void()>& goods)> payGems;
  };

  static inline LoadoutManager* current = nullptr;

  // ---- set per scene ----
  engine::Object* loadout = nullptr;
  engine::ui::Image* imgGun = nullptr;
  engine::ui::Image* iconGun = nullptr;
  engine::Object* panelPrimaryGun = nullptr;
  engine::Object* panelItemSupport = nullptr;
  engine::Object* panelConfirmBuyItem = nullptr;
  engine::ui::Button* btnOKBuyItem = nullptr;
  engine::ui::Text* textConfirm = nullptr;
  engine::Object* fade = nullptr;
  engine::ui::Text* textLevel = nullptr;
  engine::ui::ScrollSnap* scrollSnap = nullptr;
  engine::ui::Text* textNameCharacter = nullptr;
  std::vector<ItemSupport> arrItems;  ///< potions at 0, grenades at 1
  std::vector<Character> arrCharacter;
  std::vector<Gun> arrGuns;
  LevelSession levelSession;
  Wallet wallet;

  // ---- state ----
  int currentGunEquip = 1;
  bool isShowPanelPrimaryGun = false;
  bool isShowPanelSupportItem = false;
  int currentIndexGunEquip = 0;
  int currentIndex = 0;

  /// Gem prices of the potion and grenade packs (pack size, gems).
  struct Pack {
    int size;
    int gems;
  };
  static constexpr Pack kPacks[] = {{1, 9}, {6, 45}, {14, 90}, {45, 270}};
  /// Coins per missing round of S, F and C.
  static constexpr int kPriceAmmoGunS = 3, kPriceAmmoGunF = 2, kPriceAmmoGunC = 20;
  /// Seconds (real time) of the panel's and the inner panels' closing.
  static constexpr float kCloseSeconds = 0.3f;
  static constexpr float kInnerCloseSeconds = 0.25f;

  void Awake() override;
  void OnDestroy() override;

  void OpenLoadout();
  void CloseLoadout();
  bool isOpen() const { return open_; }
  void SetTextLevel();
  void SetGun();
  void CheckCharacterEquip();
  void CheckGunEquip();
  void SetItem();
  void ShowPanelPrimaryGun();
  void HidePanelPrimaryGun();
  void HidePanelItemSupport();
  void SelectGun(int gunIndex);
  void RefilAmmorGun(int gunIndex);
  void OKRefilAmmorGun();
  void BuyItemSupportHP();
  void BuyItemSupportGrenade();
  void ShowPanelItemSupport();
  void BuyHP(int number);
  void BuyGrenade(int number);
  void AddHP(int number);
  void AddGrenade(int number);
  void ShowPanleConfirmBuyItem(const std::string& infoPopup, std::function<void()> action);
  void OKBuyItemSupport();
  void HidePanelConfirmBuyItem();
  void Play();

  /// The gem price of a pack of `number`, or 0 when no such pack is sold.
  static int PackPrice(int number);

 private:
  /// Spends `price` gems for `number` items of `item`; false when refused.
  bool BuyPack(int number, Item item);
  /// False (with a log line) when the scene gave the loadout no wallet.
  bool HasWallet();
  void ShowInner(engine::Object* panel, const char* tween);
  void HideInner(engine::Object* panel, const char* tween, bool& flag);
  /// Deactivates `panel` after `seconds` of real time unless it is opened again meanwhile.
  void DeactivateLater(engine::Object* panel, float seconds);
  void Reopen(engine::Object* panel);
  void RefreshWallet();
  static void Notice(const std::string& text);

  std::function<void()> confirmAction_;
  bool open_ = false;
  /// Per panel, how often it was opened: a pending deactivation of an older opening is void.
  std::unordered_map<const engine::Object*, int> openings_;
};

}  // namespace game
