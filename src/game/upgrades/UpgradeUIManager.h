#pragma once
// The inventory ("背包"): the home-screen sub-screen where the player looks at
// the guns and the characters, unlocks a gun early with coins, equips the
// primary gun and the character, and buys upgrade steps (UpgradeManager sells
// them). Four tabs: primary guns, special guns, characters and items (not in
// the game yet). Guns also unlock by themselves once the player has reached
// their level. One per home scene, reached as UpgradeUIManager.current; the
// scene objects are made by InventoryPanel.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Picture.h"

namespace engine {
class Object;
class SkeletonGraphic;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class UpgradeUIManager : public engine::Component {
 public:
  static inline UpgradeUIManager* current = nullptr;

  /// One gun of the lists, in the order M, H, S, F, L, C (positions 0 to 5).
  struct Gun {
    enum class OriginGunID {
      Gun_M = 1,
      GUN_S = 2,
      GUN_S_PLUS = 3,
      GUN_F = 4,
      GUN_F_PLUS = 5,
      GUN_C = 6,
      GUN_L = 7,
      GUN_L_PLUS = 8,
      GUN_H = 9,
      GUN_H_PLUS = 10,
      GUN_C_PLUS = 11,
    };
    int gunID = 0;                                        ///< item number: M 1, H 2, S 3, F 4, L 5, C 6
    OriginGunID currentOriginGunID = OriginGunID::Gun_M;  ///< the variant shown
    OriginGunID originGunPlusID = OriginGunID::Gun_M;
    std::string gunName, gunNamePlus;
    engine::ui::Image* imgGun = nullptr;
    engine::ui::Image* imgIconGun = nullptr;
    engine::ui::Image* imgButtonGun = nullptr;
    engine::ui::Picture sprGunPlus, sprIconGunPlus;
    bool isUnlock = false;
    engine::Object* objLock = nullptr;
    int levelUnlockGun = 0;  ///< best level that unlocks the gun (0: owned from the start)
    int priceCoinUnlockGun = 10000;
    int stateGun = 0;  ///< the unlock key as last read
    /// The base gun's GunID (the unlock key's gun).
    int BaseGunID() const;
    bool IsPrimary() const;
  };

  struct Character {
    enum class CharID { Meii = 1, Gordon = 2, Sia = 3 };
    CharID characterID = CharID::Meii;
    std::string characterName;
    engine::ui::Image* imgIconCharacter = nullptr;
    engine::ui::Picture sprSkill;
    engine::SkeletonGraphic* skeletonCharInGame = nullptr;  ///< the animated figure
    engine::ui::Image* skeletonCharArt = nullptr;           ///< the portrait
    bool isEquip = false;
  };

  // ---- texts the screen shows ----
  static constexpr const char* kComingSoon = "即将推出，尽请期待！";
  static constexpr const char* kTitlePrimary = "主要武器";
  static constexpr const char* kTitleSpecial = "特殊武器";
  static constexpr const char* kNotEnoughCoins = "你没有足够的金币";
  static constexpr const char* kNeedSia = "你需要解锁角色希雅";
  static constexpr const char* kNeedGordon = "你需要解锁角色戈登";
  // ---- the screen's named tweens ----
  static constexpr const char* kTweenGun = "INVENTORY_GUN";
  static constexpr const char* kTweenGunDetail = "INVENTORY_GUN_2";
  static constexpr const char* kTweenGunPrimary = "INVENTORY_GUN_PRIMARY";
  static constexpr const char* kTweenGunSpecial = "INVENTORY_GUN_SPECIAL";
  static constexpr const char* kTweenCharacter = "INVENTORY_CHARACTER";
  static constexpr const char* kTweenCharacterDetail = "INVENTORY_CHARACTER_2";
  static constexpr const char* kTweenItem = "INVENTORY_ITEM";
  static constexpr const char* kTweenUnlock = "EARLY_UNLOCK_GUN";
  static constexpr const char* kTweenAll = "INVENTORY";
  /// Seconds a closing panel or dialog stays before it is switched off.
  static constexpr float kPanelOffSeconds = 0.3f;
  static constexpr float kDialogOffSeconds = 0.25f;
  /// Seconds of the figure's "win" before "win_loop" loops.
  static constexpr float kWinSeconds = 3.5f;

  // ---- set by the builder ----
  std::array<Gun, 6> arrGuns{};
  std::array<Character, 3> characters{};
  engine::Object* panelGun = nullptr;
  engine::Object* listPrimary = nullptr;
  engine::Object* listSpecial = nullptr;
  engine::Object* panelCharacter = nullptr;
  engine::Object* panelItem = nullptr;
  engine::Object* panelUnlock = nullptr;  ///< the upgrades of an owned gun
  engine::Object* panelLock = nullptr;    ///< how a locked gun unlocks
  engine::Object* dialogUnlockGun = nullptr;
  engine::Object* fade = nullptr;
  std::array<engine::ui::Image*, 4> imgTabs{};
  engine::ui::Picture sprTab, sprTabSelected;
  engine::ui::Picture sprButtonGun, sprButtonGunSelected;
  engine::ui::Text* textTypeGun = nullptr;
  engine::ui::Text* textLockGun = nullptr;
  engine::ui::Text* textPriceUnlockGun = nullptr;
  engine::ui::Text* textPriceDialogUnlock = nullptr;
  engine::ui::Text* textNameGun = nullptr;
  engine::ui::Image* imgGunBig = nullptr;
  engine::ui::Text* textDamage = nullptr;
  engine::ui::Text* textFireRate = nullptr;
  engine::ui::Text* textAmmo = nullptr;
  engine::ui::Slider* sliderDamage = nullptr;
  engine::ui::Slider* sliderFireRate = nullptr;
  engine::ui::Slider* sliderAmmo = nullptr;
  engine::Object* objAmmoUpgrade = nullptr;  ///< the ammunition track's row
  engine::Object* objAmmoStat = nullptr;     ///< the ammunition statistic
  engine::Object* objInfinity = nullptr;     ///< shown instead for primary guns
  engine::Object* imgEquip = nullptr;        ///< the equipped gun's marker
  engine::ui::Text* textCharacterName = nullptr;
  engine::ui::Image* imgSkill = nullptr;
  engine::Object* objCharacterEquipped = nullptr;
  engine::Object* btnEquipCharacter = nullptr;
  engine::Color invisibleColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color invisibleColor2{0.44f, 0.44f, 0.44f, 1};
  std::string animWin = "win";
  std::string animWinIdle = "win-idle";

  // ---- state ----
  int currentTabID = 0;
  int currentGunID = 0;      ///< position of the selected entry
  int currentGunSelect = 0;  ///< item number of the selected entry
  int currentGunEquip = 1;   ///< GunID in "GunEquip"
  int currentGunIDEquip = 1;
  int currentCharacterID = 0;  ///< 0 until a character is shown
  bool charGordonUnlocked = false;
  int priceUnlockGun = 0;
  int maxLevelNormalUnlock = 0;
  bool isShowDialogUnlockGun = false;

  UpgradeUIManager();
  void Awake() override;
  void OnDestroy() override;

  void OpenInventory(int tabID);
  void ShowPanelItemInventory(int tabID);
  void HidePanelItemInventory();
  void CheckUnlockGun();
  void SelectGun(int gunID);
  void EquipGun(int indexGun, int gunID);
  void CheckGunEquip();
  void SetViewGunUnlock();
  void EarlyUnlockGun();
  void OkUnlockGun();
  void NoUnlockGun();
  void EvolutionGun();
  void OpenCharacter();
  void SelectCharacter(int charID);
  void EquipCharacter();
  void CheckCharacterUnlock();
  void SetUnlockCharacter() { CheckCharacterUnlock(); }
  void SetViewInfoGun(int gunID);
  void SetInfoGun(float damage, float fireRate, float ammo);

  /// Fills the gun table (names, plus variants, unlock levels and prices).
  void SetUpGuns();
  /// The entry with item number `gunID`, or -1.
  int IndexOfGun(int gunID) const;

 private:
  void ShowTab(int tabID, bool opening);
  void TintTabs();
  void SetActiveList(bool primary);
  void ShowCharacter(int index);
  void StartFigure(Character& c);
  static void Notice(const std::string& text);
  static void SetActive(engine::Object* o, bool on);
  void OffLater(const std::string& name, engine::Object* o, float seconds);
};

}  // namespace game
