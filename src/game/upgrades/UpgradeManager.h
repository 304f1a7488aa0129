#pragma once
// The upgrades of the home scene: for the gun or character shown in the
// inventory it knows the next step of each track and its price, takes the
// coins, applies the step to the records and the live gun stats at once,
// stores the step counter, and keeps the inventory's badges up to date.
// The tracks, counters and step effects are UpgradeTracks'.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/Containers.h"
#include "game/rewards/WarningManager.h"

namespace engine {
class Object;
class Resources;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class UpgradeManager : public engine::Component {
 public:
  static inline UpgradeManager* current = nullptr;

  /// The next damage step of the shown gun.
  struct DataGunUpGrade {
    int noUpgrade = 0;
    int price = 0;
    std::string upgradeInfo;
    int damageBullet = 0;
    float speedBullet = 0;
    float fireRate = 0;
  };
  /// The next step of a percentage track (ammunition, health, skill).
  struct PercentOffer {
    int noUpgrade = 0;
    int price = 0;
    std::string upgradeInfo;
    int percentIncrease = 0;
  };
  using DataAmmoUprade = PercentOffer;
  using DataHPCharacterUprade = PercentOffer;
  using SkillCharacterUprade = PercentOffer;

  /// What the inventory shows for one track: the step's text, its price (or
  /// "MAX") and the steps bought, one dot each.
  struct TrackView {
    engine::ui::Text* textInfo = nullptr;
    engine::ui::Text* textPrice = nullptr;
    std::vector<engine::Object*> dots;
  };

  static constexpr const char* kMax = "MAX";
  static constexpr const char* kUpgraded = "升级成功，";
  static constexpr const char* kGunAtMax = "你的枪已经是最高等级";
  static constexpr const char* kAmmoAtMax = "你的弹药已经是最高等级";
  static constexpr const char* kCannotUpgrade = "不能升级";
  static constexpr const char* kHPAtMax = "你的生命值是最大值";
  static constexpr const char* kSkillAtMax = "你的技能已经是最高等级";

  GunUpgradeContainer gunUpgradeContainer;
  AmmoUpgradeContainer ammoUpgradeContainer;
  HPPlayerUpgradeContainer hpPlayerUpgradeContainer;
  DataSkillUpgradeCharacter skillPlayerUpgradeContainer;
  DataBaseCharacter dataBaseCharacter;

  int maxDamageGunUpgrade = 0, maxAmmoGunUpgrade = 0;
  int maxHPCharacterUpgrade = 0, maxSkillCharacterUpgrade = 0;
  int currentGunID = 1;
  std::string currentGunName = "GunM";
  WarningManager::WarningUpgrade currentWarningGun = WarningManager::WarningUpgrade::GunM;
  int currentCharacterID = 1;
  std::string currentCharacterName = "Meii";

  DataGunUpGrade dataDamageGunUpgrade;
  DataAmmoUprade dataAmmoGunUpgrade;
  DataHPCharacterUprade dataHPCharacterUprade;
  SkillCharacterUprade skillCharacterUprade;

  engine::ui::Text* textCoin = nullptr;
  TrackView damageView, ammoView, hpView, skillView;

  bool isWarningUpgradeDamageGun = false, isWarningUpgradeAmmoGun = false;
  bool isWarningUpgradeHP = false, isWarningUpgradeSkill = false;
  bool warningGunM = false, warningGunH = false, warningGunS = false, warningGunF = false;
  bool warningGunL = false, warningGunC = false;
  bool warningCharacterMeii = false, warningCharacterGordon = false;
  bool isWarningInventory = false;

  void Awake() override;
  /// Loads the health track and the base values, then runs every badge check.
  void Start() override;
  void OnDestroy() override;

  /// Selects gun `gunID` (1 to 11; another number keeps the shown gun) and
  /// prepares its damage and ammunition offers.
  void LoadGunUpgrade(int gunID);
  void UpgradeGun();
  void UpgradeAmmo();
  /// Selects a character: its skill track first, then its counters and offers.
  void LoadDataSkillCharacter(int charID);
  void GetCurrentNumberUpgradeCharacter(int charID);
  void UpgradeHPCharacter();
  void UpgradeSkillCharacter();

  void CheckWarningUpgradeGun();
  void CheckWarningUpgradeCharacter();
  void CheckWarningGun();
  void CheckWarningCharacter();
  /// Every badge recomputed from the coins owned now, the inventory button's
  /// from scratch: call it whenever the coins change outside a level (a
  /// closed inventory, a shop purchase, a gift) and on closing the inventory.
  void RefreshBadges();

  /// Every gun, ammunition and character record back to its base values.
  void SetDefaulData();
  /// Pays `coins` and runs `action`; too few coins open the coin-shortage popup.
  void MinusCoin(int coins, const std::function<void()>& action);

 private:
  const engine::Resources& Resources() const;
  static void Notice(const std::string& text);
  static void Badge(WarningManager::WarningUpgrade w, bool shown);
  bool isWarning(int price);
  void CheckWarningUpgrade(int price, WarningManager::WarningUpgrade badge);
  static void ShowDots(TrackView& view, int n);
  /// Shows a track's next step (or "MAX" when complete) and its button's badge.
  void PresentOffer(TrackView& view, const std::string& info, int price, bool complete,
                    WarningManager::WarningUpgrade badge);
  void AfterStep();
  bool* GunFlag(int baseGunID);
};

}  // namespace game
