#pragma once
// The shop's screen on the home screen: five tabs (guns 1, characters 2,
// currency 3, items 4, gems 5), each a panel with its tweens and a tab button
// that shows whether it is open; the gun tab's five plus guns with their detail
// view and buy button, the character tab's three characters with their stat
// bars and buy button, and the fixed price labels of the coin packs. What is
// bought is ShopManager's. One per home scene, reached as ShopUIManager.current;
// ShopPanel builds it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Picture.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class ShopUIManager : public engine::Component {
 public:
  /// One item of the gun tab; position 0 to 4 sells H, S, F, L and C plus.
  struct ItemGun {
    int gunID = 0;  ///< the item's number, 1 to 5
    std::string gunName;
    engine::ui::Image* imgButtonGun = nullptr;
    engine::ui::Image* imgGun = nullptr;
    engine::ui::Picture sprSkill;
    std::string stringInfoGuns;
    engine::Object* objOwned = nullptr;  ///< the owned mark on the item
  };
  enum class CharacterID { Meii = 1, Gordon = 2, Sia = 3 };
  /// One entry of the character tab.
  struct Character {
    CharacterID characterID = CharacterID::Meii;
    std::string characterName;
    std::string informationSkill;
    engine::ui::Image* imgIconCharacter = nullptr;
    engine::ui::Picture sprSkill;
    engine::Object* skeletonCharInGame = nullptr;  ///< the running figure
    engine::Object* skeletonCharArt = nullptr;     ///< the art behind it
    engine::Object* objOwned = nullptr;            ///< the owned mark on the icon
    float baseHP = 0, baseDamage = 0, baseSpeed = 0;
  };

  static inline ShopUIManager* current = nullptr;

  // ---- set per scene ----
  std::vector<ItemGun> guns;
  std::vector<Character> characters;
  engine::Object *tabGun = nullptr, *tabCharacter = nullptr, *tabCurrency = nullptr, *tabItem = nullptr,
                 *tabGem = nullptr;
  engine::ui::Image *imgBtnTabGun = nullptr, *imgBtnTabCharacter = nullptr, *imgBtnCurrency = nullptr,
                    *imgBtnItem = nullptr, *imgBtnGem = nullptr;
  engine::ui::Picture sprBtnTabGun, sprBtnTabCharacter, sprBtnTabCurrency, sprBtnTabItem, sprBtnTabGem;
  engine::ui::Picture sprBtnTabGunClick, sprBtnTabCharacterClick, sprBtnTabCurrencyClick, sprBtnTabItemClick,
      sprBtnTabGemClick;
  /// The gun items' button looks, normal and selected.
  engine::ui::Picture sprBtn, sprBtnClick;
  engine::ui::Button* btnBuyGunPlus = nullptr;
  engine::ui::Text* textPriceItemGun = nullptr;
  engine::ui::Button* btnBuyCharacter = nullptr;
  engine::ui::Text* textPriceCharacter = nullptr;
  engine::ui::Image* imgGun = nullptr;
  engine::ui::Image* imgSkillGun = nullptr;
  engine::ui::Text* textInfoGun = nullptr;
  engine::ui::Text* textGunName = nullptr;
  engine::ui::Image* imgSkillCharacter = nullptr;
  engine::ui::Text* textCharacterName = nullptr;
  engine::ui::Text* textInfoSkill = nullptr;
  engine::ui::Slider *sliderHP = nullptr, *sliderDamage = nullptr, *sliderSpeed = nullptr;
  engine::ui::Text *textPriceFistfulOfCoin = nullptr, *textPricePileOfCoin = nullptr,
                   *textPriceBagOfCoin = nullptr;
  /// The glow behind the gun tab, played as three named tweens.
  engine::Object* spineEffectGuns = nullptr;
  std::string spineEffectGuns_Start = "SHOP_GUN_GLOW_START", spineEffectGuns_Loop = "SHOP_GUN_GLOW_LOOP",
              spineEffectGuns_End = "SHOP_GUN_GLOW_END";
  std::string animWin = "run", animWinIdle = "run";
  engine::Color invisibleColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color invisibleColor2{0.44f, 0.44f, 0.44f, 1};

  // ---- state ----
  int currentIndexTab = 0;
  int currentGungID = 0;
  int currentCharacterID = 0;
  int currentIndexPlayer = 0;

  static constexpr const char* kUnlocked = "已解锁";
  /// Marks Sia owned; nothing sells her yet, so it is only read.
  static constexpr const char* kCharSiaUnlock = "CharSiaUnlock";
  /// Real seconds from a tab's closing tween to its panel's deactivation.
  static constexpr float kTabCloseSeconds = 0.3f;
  /// Real seconds before the gun glow's loop follows its start.
  static constexpr float kGlowLoopDelay = 0.52f;

  /// Selects gun item 1 and writes the fixed price labels.
  void Awake() override;
  void OnDestroy() override;

  void OpenShop(int tabIndex);
  void ShowPanelItemShop(int tab);
  void HidePanelItemShop();
  void SetGun(int gunID);
  void SelectCharacter(int charID);
  void OpenCharacter();
  void SetPriceItemGun(int itemID);
  void SetPriceBtnCharacter(int charID);
  /// Marks character `charID` owned or not on its icon, by its key.
  void SetUnlockCharacter(int charID);
  void SetTextPriceUnlocked();
  void OnTips();
  /// Whether a tab is open (the shop is on screen).
  bool isOpen() const { return currentIndexTab != 0; }

 private:
  struct Tab {
    engine::Object* panel;
    engine::ui::Image* button;
    const engine::ui::Picture* normal;
    const engine::ui::Picture* selected;
    const char* tweens[2];
    const char* analytics;
  };
  /// Tab 1 to 5, or null.
  const Tab* TabOf(int tab) const;
  void OpenTab(int tab);
  void ShowCharacter(int position);
  void HideCharacter(int position);
  void RefreshOwnedMarks();
  engine::Routine RaiseBars(float hp, float damage, float speed);
  static void Raise(engine::ui::Slider* bar, float target, bool& moving);

  std::vector<Tab> tabs_;
  /// Per tab, how often it was opened: a pending deactivation of an older opening is void.
  int openings_[6] = {};
};

}  // namespace game
