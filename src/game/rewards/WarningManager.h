#pragma once
// The badges of the home screen: markers on buttons that tell the player
// something can be done there. Other screens decide when a badge shows; this
// only shows and hides them.

#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace game {

class WarningManager : public engine::Component {
 public:
  static inline WarningManager* current = nullptr;

  /// Selects a badge of the inventory and lucky-wheel screens.
  enum class WarningUpgrade {
    GunPrimary = 0,
    GunSpecial = 1,
    Character = 2,
    GunM = 3,
    GunH = 4,
    GunF = 5,
    GunS = 6,
    GunL = 7,
    GunC = 8,
    BtnUpgradeDamageGun = 9,
    BtnUpgradeAmmoGun = 10,
    Meii = 11,
    Gordon = 12,
    BtnUpgradeHP = 13,
    BtnUpgradeSkill = 14,
    FreeSpinLuckyWheel = 15,
    VideoToSpinLuckyWheel = 16,
  };
  /// Selects a badge of the community panel.
  enum class Community {
    LikeUs = 0,
    JoinGroup = 1,
    Share = 2,
    friend_1 = 3,
    friend_5 = 4,
    friend_10 = 5,
    friend_20 = 6
  };

  engine::Object* warningLuckyWheel = nullptr;
  engine::Object* warningInventory = nullptr;
  engine::Object* warningUpgradeGunPrimary = nullptr;
  engine::Object* warningUpgradeGunSpecial = nullptr;
  engine::Object* warningUpgradeCharacter = nullptr;
  engine::Object* warningUpgradeGunM = nullptr;
  engine::Object* warningUpgradeGunH = nullptr;
  engine::Object* warningUpgradeGunS = nullptr;
  engine::Object* warningUpgradeGunF = nullptr;
  engine::Object* warningUpgradeGunL = nullptr;
  engine::Object* warningUpgradeGunC = nullptr;
  engine::Object* warningBtnUpgradeDamageGun = nullptr;
  engine::Object* warningBtnUpgradeAmmoGun = nullptr;
  engine::Object* warningUpgradeCharacterMeii = nullptr;
  engine::Object* warningUpgradeCharacterGordon = nullptr;
  engine::Object* warningBtnUpgradeHP = nullptr;
  engine::Object* warningBtnUpgradeSkill = nullptr;
  engine::Object* warningFreeSpin = nullptr;
  engine::Object* warningVideoToSpin = nullptr;
  engine::Object* warningCommunity = nullptr;
  engine::Object* warningLikeUs = nullptr;
  engine::Object* warningJoinGroup = nullptr;
  engine::Object* warningShareFB = nullptr;
  engine::Object* warningClaimReward1Fr = nullptr;
  engine::Object* warningClaimReward5Fr = nullptr;
  engine::Object* warningClaimReward10Fr = nullptr;
  engine::Object* warningClaimReward20Fr = nullptr;

  /// Activates / deactivates a badge (when it is not already so; null does nothing).
  void ShowWarning(engine::Object* obj);
  void HideWarning(engine::Object* obj);
  /// The badge selected by `w` (all seventeen values).
  void ShowWarningInventory(WarningUpgrade w);
  /// The badge selected by `w`, for 0 to 14; the lucky-wheel values do nothing.
  void HideWarningInventory(WarningUpgrade w);
  /// The inventory button's badge, and `GameContext.isWarningInventory` with it.
  void ShowWarningInventory();
  void HideWarningInventory();
  void ShowWarningLuckyWheel() { ShowWarning(warningLuckyWheel); }
  void HideWarningLuckyWheel() { HideWarning(warningLuckyWheel); }
  /// 15: the free-spin badge, 16: the video-spin badge; other values nothing.
  void ShowWarningLuckyWheel(WarningUpgrade w);
  void HideWarningLuckyWheel(WarningUpgrade w);
  void ShowWarningCommunity() { ShowWarning(warningCommunity); }
  void HideWarningCommunity() { HideWarning(warningCommunity); }
  /// The community badge, then the entry badge of `c`.
  void ShowWarningCommunity(Community c);
  /// The entry badge of `c` only.
  void HideWarningCommunity(Community c);

  /// Makes a hidden badge (a red disc with "!") at the top-right corner of
  /// `button`, a UI element.
  static engine::Object& CreateBadge(engine::Object& button);

  void Awake() override { current = this; }
  void OnDestroy() override {
    if (current == this) current = nullptr;
  }

 private:
  engine::Object* InventoryBadge(WarningUpgrade w) const;
  engine::Object* CommunityBadge(Community c) const;
};

}  // namespace game
