// Home-screen badges: which badge each selector shows and hides.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressTestBed.h"
#include "game/rewards/WarningManager.h"

namespace {

using game::WarningManager;
using W = WarningManager::WarningUpgrade;
using C = WarningManager::Community;

// Gives a WarningManager one hidden badge object per badge pointer, then shows and hides badges
// through its selectors and compares what is lit. The constructor walks the pointer-to-member list
// from Fields() to fill the manager, and Shown() walks the same list to read it back, so a test
// sees a wrongly lit badge as well as a missing one. Each test starts with no badge lit, since the
// fixture is built anew for it.
class WarningManagerTest : public ::testing::Test {
 protected:
  WarningManagerTest() : manager(bed.world.scene().CreateObject("Warnings").AddComponent<WarningManager>()) {
    for (engine::Object* WarningManager::*field : Fields()) {
      engine::Object& badge = bed.world.scene().CreateObject("badge");
      badge.SetActive(false);
      manager.*field = &badge;
    }
  }
  // Both the constructor and Shown() depend on this list. A badge field left out of it would get
  // no object here, and Shown() would never report it. The order also fixes the order of the
  // vector Shown() returns.
  static std::vector<engine::Object * WarningManager::*> Fields() {
    using M = WarningManager;
    return {&M::warningLuckyWheel,
            &M::warningInventory,
            &M::warningUpgradeGunPrimary,
            &M::warningUpgradeGunSpecial,
            &M::warningUpgradeCharacter,
            &M::warningUpgradeGunM,
            &M::warningUpgradeGunH,
            &M::warningUpgradeGunS,
            &M::warningUpgradeGunF,
            &M::warningUpgradeGunL,
            &M::warningUpgradeGunC,
            &M::warningBtnUpgradeDamageGun,
            &M::warningBtnUpgradeAmmoGun,
            &M::warningUpgradeCharacterMeii,
            &M::warningUpgradeCharacterGordon,
            &M::warningBtnUpgradeHP,
            &M::warningBtnUpgradeSkill,
            &M::warningFreeSpin,
            &M::warningVideoToSpin,
            &M::warningCommunity,
            &M::warningLikeUs,
            &M::warningJoinGroup,
            &M::warningShareFB,
            &M::warningClaimReward1Fr,
            &M::warningClaimReward5Fr,
            &M::warningClaimReward10Fr,
            &M::warningClaimReward20Fr};
  }
  // The badges that are shown now.
  std::vector<engine::Object*> Shown() {
    std::vector<engine::Object*> out;
    // The null check lets a test clear a badge pointer and still call this.
    for (auto field : Fields())
      if (manager.*field && (manager.*field)->activeSelf()) out.push_back(manager.*field);
    return out;
  }
  // Must stay declared before manager: members are initialised in declaration order, and the
  // manager's component is created in this bed's scene.
  testing_support::ProgressTestBed bed;
  WarningManager& manager;
};

TEST_F(WarningManagerTest, EachSelectorShowsAndHidesItsOwnBadge) {
  using M = WarningManager;
  // Pairs each selector with the one field it may light. The plain inventory badge and the
  // community badges are reached through other calls and have tests of their own.
  const std::pair<W, engine::Object * M::*> table[] = {
      {W::GunPrimary, &M::warningUpgradeGunPrimary},
      {W::GunSpecial, &M::warningUpgradeGunSpecial},
      {W::Character, &M::warningUpgradeCharacter},
      {W::GunM, &M::warningUpgradeGunM},
      {W::GunH, &M::warningUpgradeGunH},
      {W::GunF, &M::warningUpgradeGunF},
      {W::GunS, &M::warningUpgradeGunS},
      {W::GunL, &M::warningUpgradeGunL},
      {W::GunC, &M::warningUpgradeGunC},
      {W::BtnUpgradeDamageGun, &M::warningBtnUpgradeDamageGun},
      {W::BtnUpgradeAmmoGun, &M::warningBtnUpgradeAmmoGun},
      {W::Meii, &M::warningUpgradeCharacterMeii},
      {W::Gordon, &M::warningUpgradeCharacterGordon},
      {W::BtnUpgradeHP, &M::warningBtnUpgradeHP},
      {W::BtnUpgradeSkill, &M::warningBtnUpgradeSkill},
      {W::FreeSpinLuckyWheel, &M::warningFreeSpin},
      {W::VideoToSpinLuckyWheel, &M::warningVideoToSpin}};
  for (auto [selector, field] : table) {
    manager.ShowWarningInventory(selector);
    // Comparing the whole list, not just the one badge, also fails when a selector lights a second
    // badge.
    EXPECT_EQ(Shown(), std::vector<engine::Object*>{manager.*field}) << static_cast<int>(selector);
    manager.HideWarningInventory(selector);
    // Both hide calls are needed because the inventory one does not put out the two wheel badges.
    // Without this line the wheel rows would stay lit and fail the check below.
    manager.HideWarningLuckyWheel(selector);
    EXPECT_TRUE(Shown().empty()) << static_cast<int>(selector);
  }
}

TEST_F(WarningManagerTest, InventoryHidingLeavesTheLuckyWheelBadgesAlone) {
  manager.ShowWarningInventory(W::FreeSpinLuckyWheel);
  manager.HideWarningInventory(W::FreeSpinLuckyWheel);
  EXPECT_TRUE(manager.warningFreeSpin->activeSelf());
  manager.HideWarningLuckyWheel(W::FreeSpinLuckyWheel);
  EXPECT_FALSE(manager.warningFreeSpin->activeSelf());
  // The wheel's own selector knows only its two badges.
  manager.ShowWarningLuckyWheel(W::GunM);
  // Empty also because the free spin badge was put out above.
  EXPECT_TRUE(Shown().empty());
  manager.ShowWarningLuckyWheel(W::VideoToSpinLuckyWheel);
  EXPECT_EQ(Shown(), std::vector<engine::Object*>{manager.warningVideoToSpin});
}

TEST_F(WarningManagerTest, TheInventoryBadgeCarriesTheFlagForTheVictoryDialog) {
  // Called without a selector, this lights the general inventory badge and sets the static flag;
  // the matching hide clears both.
  manager.ShowWarningInventory();
  EXPECT_TRUE(manager.warningInventory->activeSelf());
  EXPECT_TRUE(game::GameContext::isWarningInventory);
  manager.HideWarningInventory();
  EXPECT_FALSE(manager.warningInventory->activeSelf());
  EXPECT_FALSE(game::GameContext::isWarningInventory);
}

TEST_F(WarningManagerTest, CommunityEntriesRaiseTheHomeBadgeButHideAlone) {
  // One call lights two badges: the entry's own and the general community one.
  manager.ShowWarningCommunity(C::friend_10);
  EXPECT_TRUE(manager.warningCommunity->activeSelf());
  EXPECT_TRUE(manager.warningClaimReward10Fr->activeSelf());
  manager.HideWarningCommunity(C::friend_10);
  EXPECT_FALSE(manager.warningClaimReward10Fr->activeSelf());
  // Hiding one entry leaves the general badge lit, so it takes the call without an argument below
  // to put it out.
  EXPECT_TRUE(manager.warningCommunity->activeSelf());
  manager.HideWarningCommunity();
  EXPECT_TRUE(Shown().empty());
  manager.ShowWarningCommunity(C::Share);
  EXPECT_TRUE(manager.warningShareFB->activeSelf());
}

TEST_F(WarningManagerTest, MissingBadgesAreSkipped) {
  // Only the manager's pointer is cleared; the badge object itself stays in the scene. The
  // selector then has nothing to light, and the two calls below pass null directly.
  manager.warningUpgradeGunM = nullptr;
  manager.ShowWarningInventory(W::GunM);
  manager.ShowWarning(nullptr);
  manager.HideWarning(nullptr);
  EXPECT_TRUE(Shown().empty());
  // A badge made for a button starts hidden.
  engine::Object& button = bed.world.scene().CreateObject("Button");
  engine::Object& badge = WarningManager::CreateBadge(button);
  EXPECT_FALSE(badge.activeSelf());
  EXPECT_EQ(badge.parent(), &button);
}

}  // namespace
