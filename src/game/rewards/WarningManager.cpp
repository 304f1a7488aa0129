/*
 * Turns badge objects on and off by selector. The two lookup methods map an enum value to a badge
 * field, and the public methods pass the result to ShowWarning or HideWarning, which accept null,
 * so a badge that was never assigned is skipped. The inventory button's pair also keeps a flag in
 * GameContext, and CreateBadge builds the marker itself.
 */
#include "game/rewards/WarningManager.h"

#include "engine/core/Object.h"
#include "engine/ui/UiFactory.h"
#include "game/art/Palette.h"
#include "game/progress/GameContext.h"

namespace game {

namespace {
using W = WarningManager::WarningUpgrade;
using C = WarningManager::Community;
}  // namespace

// Testing activeSelf first avoids a redundant SetActive when a badge is requested again while it
// is already on.
void WarningManager::ShowWarning(engine::Object* obj) {
  if (obj && !obj->activeSelf()) obj->SetActive(true);
}

void WarningManager::HideWarning(engine::Object* obj) {
  if (obj && obj->activeSelf()) obj->SetActive(false);
}

// Covers the lucky wheel's two badges as well, so callers that must leave those alone filter the
// selector first. There is no default label, which lets a compiler warn when a new enum value is
// not handled.
engine::Object* WarningManager::InventoryBadge(WarningUpgrade w) const {
  switch (w) {
    case W::GunPrimary:
      return warningUpgradeGunPrimary;
    case W::GunSpecial:
      return warningUpgradeGunSpecial;
    case W::Character:
      return warningUpgradeCharacter;
    case W::GunM:
      return warningUpgradeGunM;
    case W::GunH:
      return warningUpgradeGunH;
    case W::GunF:
      return warningUpgradeGunF;
    case W::GunS:
      return warningUpgradeGunS;
    case W::GunL:
      return warningUpgradeGunL;
    case W::GunC:
      return warningUpgradeGunC;
    case W::BtnUpgradeDamageGun:
      return warningBtnUpgradeDamageGun;
    case W::BtnUpgradeAmmoGun:
      return warningBtnUpgradeAmmoGun;
    case W::Meii:
      return warningUpgradeCharacterMeii;
    case W::Gordon:
      return warningUpgradeCharacterGordon;
    case W::BtnUpgradeHP:
      return warningBtnUpgradeHP;
    case W::BtnUpgradeSkill:
      return warningBtnUpgradeSkill;
    case W::FreeSpinLuckyWheel:
      return warningFreeSpin;
    case W::VideoToSpinLuckyWheel:
      return warningVideoToSpin;
  }
  // Reached only by a number cast into the enum from outside its range, such as 17.
  return nullptr;
}

engine::Object* WarningManager::CommunityBadge(Community c) const {
  switch (c) {
    case C::LikeUs:
      return warningLikeUs;
    case C::JoinGroup:
      return warningJoinGroup;
    case C::Share:
      return warningShareFB;
    case C::friend_1:
      return warningClaimReward1Fr;
    case C::friend_5:
      return warningClaimReward5Fr;
    case C::friend_10:
      return warningClaimReward10Fr;
    case C::friend_20:
      return warningClaimReward20Fr;
  }
  // As above, for a cast value outside 0 to 6.
  return nullptr;
}

void WarningManager::ShowWarningInventory(WarningUpgrade w) { ShowWarning(InventoryBadge(w)); }

void WarningManager::HideWarningInventory(WarningUpgrade w) {
  // The lucky wheel's two badges are hidden through HideWarningLuckyWheel only.
  if (w == W::FreeSpinLuckyWheel || w == W::VideoToSpinLuckyWheel) return;
  HideWarning(InventoryBadge(w));
}

void WarningManager::ShowWarningInventory() {
  ShowWarning(warningInventory);
  // Set even when the badge is null or already on, so the flag records the request and not what is
  // on screen.
  GameContext::isWarningInventory = true;
}

void WarningManager::HideWarningInventory() {
  HideWarning(warningInventory);
  GameContext::isWarningInventory = false;
}

void WarningManager::ShowWarningLuckyWheel(WarningUpgrade w) {
  // Other selectors are stopped here because the lookup would find them: GunM (3) would otherwise
  // light its inventory badge.
  if (w == W::FreeSpinLuckyWheel || w == W::VideoToSpinLuckyWheel) ShowWarning(InventoryBadge(w));
}

void WarningManager::HideWarningLuckyWheel(WarningUpgrade w) {
  if (w == W::FreeSpinLuckyWheel || w == W::VideoToSpinLuckyWheel) HideWarning(InventoryBadge(w));
}

// Lights two levels, so the player is led first to the community button and then to the entry.
void WarningManager::ShowWarningCommunity(Community c) {
  ShowWarning(warningCommunity);
  ShowWarning(CommunityBadge(c));
}

// The community badge stays up, since other entries may still be marked; the overload without an
// argument takes it down.
void WarningManager::HideWarningCommunity(Community c) { HideWarning(CommunityBadge(c)); }

// The badge is made as a child of the button and is not stored in any field here. The caller has
// to assign the returned object to the matching field before the selectors can reach it.
engine::Object& WarningManager::CreateBadge(engine::Object& button) {
  namespace ui = engine::ui;
  ui::Image& badge = ui::MakeImage(
      button, "Warning",
      ui::Picture::Of(
          ui::Shape::Oval(engine::Color::Hex(0xe0362c)).Outlined(engine::Color::Hex(0xfdfbf5), 4)));
  ui::RectOf(badge.object()).Place({1, 1}, {-6, -6}, {44, 44});
  // Clicks on the disc pass through to the button it partly covers.
  badge.raycastTarget = false;
  ui::MakeText(badge.object(), "Mark", "!", 34, Palette::text);
  // Starts inactive, which is the state ShowWarning looks for before activating it.
  badge.object().SetActive(false);
  return badge.object();
}

}  // namespace game
