// The inventory button's badge on the real home scene: raised when an owned
// gun has a step the wallet affords, following the wallet when the inventory
// closes and when coins arrive outside a level.
#include <gtest/gtest.h>

#include "game/data/UpgradeTracks.h"
#include "game/home/HomeTestBed.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/rewards/WarningManager.h"
#include "game/upgrades/UpgradeManager.h"

namespace {

using game::ProgressKeys;
using game::UpgradeTracks;

class HomeBadgeTest : public ::testing::Test {
 protected:
  // The first ammunition step is the cheapest first step of every track.
  int AmmoPrice() { return UpgradeTracks::LoadAmmoTrack(home.bed.resources()).listAmmoUpgrade.at(1).Price; }
  int GunMPrice() { return UpgradeTracks::LoadGunTrack(home.bed.resources(), 1).listGunUpgrade.at(1).Price; }
  game::WarningManager& badges() { return *game::WarningManager::current; }

  testing_support::HomeTestBed home;
};

TEST_F(HomeBadgeTest, TheInventoryBadgeFollowsTheAffordableStepsOfOwnedGuns) {
  ASSERT_LT(AmmoPrice(), GunMPrice());
  struct Case {
    int coins;
    bool ownS;
    bool shown;
  };
  for (Case c : {Case{0, true, false}, Case{AmmoPrice(), false, false}, Case{AmmoPrice(), true, true},
                 Case{GunMPrice(), false, true}}) {
    testing_support::HomeTestBed bed;
    bed.store().SetInt(ProgressKeys::TotalCoin, c.coins);
    bed.store().SetInt(ProgressKeys::GunSUnlock, c.ownS);
    bed.Open();
    ASSERT_NE(game::WarningManager::current, nullptr);
    EXPECT_EQ(bed.Shown(game::WarningManager::current->warningInventory), c.shown)
        << c.coins << " coins, S owned " << c.ownS;
    EXPECT_EQ(game::GameContext::isWarningInventory, c.shown);
  }
}

TEST_F(HomeBadgeTest, ClosingTheInventoryLowersTheBadgeOnceTheCoinsAreSpent) {
  home.store().SetInt(ProgressKeys::TotalCoin, AmmoPrice());
  home.store().SetInt(ProgressKeys::GunSUnlock, 1);
  home.Open();
  ASSERT_TRUE(home.Shown(badges().warningInventory));
  home.Tap("Inventory");
  home.world().StepSeconds(0.5);
  home.store().SetInt(ProgressKeys::TotalCoin, 0);  // spent in the inventory
  home.Back();
  home.world().StepSeconds(0.5);
  EXPECT_FALSE(home.Shown(badges().warningInventory));
}

TEST_F(HomeBadgeTest, CoinsGainedOnTheHomeScreenRaiseTheBadge) {
  home.store().SetInt(ProgressKeys::GunSUnlock, 1);
  home.Open();
  ASSERT_FALSE(home.Shown(badges().warningInventory));
  // A gift pays less than gun M's next step but enough for S's ammunition:
  // the cheaper step of the owned gun lights the badge.
  home.store().SetInt(ProgressKeys::TotalCoin, AmmoPrice());
  game::UpgradeManager::current->RefreshBadges();
  EXPECT_TRUE(home.Shown(badges().warningInventory));
}

}  // namespace
