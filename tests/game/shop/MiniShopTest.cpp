// The mini shop on a real level with its HUD: it halts the level and gives it
// back through the ready count-down, refills at twice the home price at its
// coin edge, heals once per opening for coins or a video, sells packs to the
// running level, opens from a broken support crate and from the revive
// dialog (whose count-down it holds), and drops a power-up from its list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/GameUtil.h"
#include "game/home/LoadoutManager.h"
#include "game/level/HudTestBed.h"
#include "game/pickups/ItemSupport.h"
#include "game/player/HealPlayerManager.h"
#include "game/services/corehub/GameEntry.h"
#include "game/shop/MiniShopManager.h"
#include "game/shop/MiniShopUIManager.h"
#include "game/shop/PhoneShot.h"

namespace {

using game::GameContext;
using game::MiniShopUIManager;
using game::ProgressKeys;
using testing_support::HudTestBed;

// A level whose player carries 100 rounds of an owned F into it.
struct MiniShopLevel {
  // Coins come first here while HudTestBed takes gems first, so the two swap places on the way.
  // The 100 rounds go into both the store and the running counter, because the tests read both and
  // a refill has to change both. The two stored potions are the base that the pack test adds to.
  explicit MiniShopLevel(int coins = 0, int gems = 0)
      : bed(3, 1, gems, coins, [](engine::Store& store) {
          store.SetInt(ProgressKeys::GunFUnlock, 1);
          store.SetInt(ProgressKeys::CurrentAmmorGunF, 100);
          GameContext::currentBulletGunF = 100;  // carried in, as the loadout does
          store.SetInt(ProgressKeys::TotalHP, 2);
        }) {}
  MiniShopUIManager& shop() { return *MiniShopUIManager::current; }
  // Guns are addressed by position, and F stands at index 1; RefilAmmorGun takes the same index.
  MiniShopUIManager::Gun& F() { return shop().arrGuns[1]; }
  void Open() {
    shop().OpenMiniShop();
    bed.world().StepSeconds(0.3);
  }
  // A null panel is reported like a missing control. ASSERT_NE leaves only this helper, so the
  // calling test goes on after a failed lookup. The extra step lets the world run once after the
  // tap before the caller looks at the result.
  void Tap(engine::Object* panel, const char* name) {
    engine::Object* o = panel ? panel->FindDeep(name) : nullptr;
    ASSERT_NE(o, nullptr) << name;
    bed.Tap(o->GetComponent<engine::ui::Button>());
    bed.world().Step();
  }
  int Coins() { return bed.store().GetInt(ProgressKeys::TotalCoin); }
  std::string Notice() { return game::Notification::Instance()->text(); }
  HudTestBed bed;
};

TEST(MiniShopTest, OpeningHaltsTheLevelAndClosingGivesItBackThroughTheReadyCountDown) {
  MiniShopLevel l;
  const engine::Vec2 at = l.bed.session->playerTransform->transform().position();
  l.Open();
  EXPECT_TRUE(GameContext::isPause);
  EXPECT_EQ(l.bed.world().time().timeScale(), 0) << "frozen once the panel is in";
  EXPECT_TRUE(HudTestBed::Shown(l.shop().panelShop));
  l.bed.world().StepSeconds(2);
  EXPECT_EQ(l.bed.session->playerTransform->transform().position(), at) << "nothing moves behind the shop";
  l.Tap(l.shop().panelShop, "CloseMiniShop");
  l.bed.world().StepSeconds(0.3);
  EXPECT_FALSE(HudTestBed::Shown(l.shop().panelShop));
  EXPECT_TRUE(l.bed.hud->isReadyRunning());
  // Closing the panel does not restart time by itself: the ready count-down is still running after
  // 0.3 s, and only when it has ended is the time scale 1 and the pause flag down.
  l.bed.world().StepSeconds(3.5);
  EXPECT_EQ(l.bed.world().time().timeScale(), 1);
  EXPECT_FALSE(GameContext::isPause);
}

TEST(MiniShopTest, ARefillCostsTwiceTheHomePriceAndOneCoinShortGoesToTheCoinPage) {
  for (int shortBy : {1, 0}) {
    MiniShopLevel probe;
    probe.Open();  // reads the capacity of F from the level's data
    // Four coins for each missing round, twice the home price of 2 for F. A capacity of 300, for
    // example, would give 4 * (300 - 100) = 800 coins.
    const int price = 4 * (probe.F().maxAmmor - 100);
    probe.shop().CloseMiniShop();
    // Four seconds let the ready count-down finish, so the second opening starts from a running
    // level.
    probe.bed.world().StepSeconds(4);
    probe.bed.store().SetInt(ProgressKeys::TotalCoin, price - shortBy);
    probe.Open();
    ASSERT_EQ(probe.F().numberAmmor, 100);
    EXPECT_EQ(probe.F().priceRefillAmmor, price);
    EXPECT_EQ(probe.F().textPriceRefillAmmor->text, std::to_string(price));
    probe.Tap(probe.shop().panelShop, "RefillF");
    probe.bed.world().StepSeconds(0.5);
    if (shortBy) {
      EXPECT_EQ(probe.Notice(), "你没有足够的金币");
      // A refused refill takes nothing, so the balance is still the one set above, price - 1.
      EXPECT_EQ(probe.Coins(), price - 1);
      EXPECT_FALSE(HudTestBed::Shown(probe.shop().panelShop));
      EXPECT_TRUE(HudTestBed::Shown(probe.shop().panelShopCoinGem));
      EXPECT_EQ(probe.shop().titlePanelShopCoinGem->text, "购买金币");
    } else {
      EXPECT_EQ(probe.Notice(), "弹药补给成功");
      EXPECT_EQ(probe.Coins(), 0);
      EXPECT_EQ(probe.F().numberAmmor, probe.F().maxAmmor);
      // The refill has to reach the running level's counter as well as the stored one; a change to
      // only one of them would leave the level and the save apart.
      EXPECT_EQ(GameContext::currentBulletGunF, probe.F().maxAmmor);
      EXPECT_EQ(probe.bed.store().GetInt(ProgressKeys::CurrentAmmorGunF), probe.F().maxAmmor);
      EXPECT_TRUE(HudTestBed::Shown(probe.F().objDisableBtnBuyAmmor)) << "full: the refill is greyed";
      // Called directly, past the greyed button, to show that the method itself also refuses a
      // full gun.
      probe.shop().RefilAmmorGun(1);
      EXPECT_EQ(probe.Notice(), "弹药已经到最大值");
    }
  }
}

TEST(MiniShopTest, ALockedGunAnswersWithItsUnlockHint) {
  MiniShopLevel l(100000);
  l.Open();
  ASSERT_FALSE(l.shop().arrGuns[2].isUnlock);
  // With 100000 coins in hand the refusal can only come from the lock, and the unchanged balance
  // shows that nothing was charged.
  l.shop().RefilAmmorGun(2);
  EXPECT_EQ(l.Notice(), GameContext::GetStringUnlockGun(1, 13));
  EXPECT_EQ(l.Coins(), 100000);
}

TEST(MiniShopTest, HealthComesBackOncePerOpeningForCoinsOrAVideo) {
  MiniShopLevel l(2000);
  game::HealPlayerManager& health = *l.bed.player().healManager;
  // Health starts at 1 so that a recovery has room to show; the checks ask only for more than 1,
  // not for an exact amount.
  health.healPlayer = 1;
  l.Open();
  ASSERT_EQ(l.shop().priceRecoveryHP, 2000);
  l.Tap(l.shop().panelShop, "RecoveryCoin");
  EXPECT_EQ(l.Notice(), "购买成功，+50%最大生命值");
  EXPECT_EQ(l.Coins(), 0) << "exactly the price leaves nothing";
  EXPECT_GT(health.healPlayer, 1);
  EXPECT_TRUE(HudTestBed::Shown(l.shop().objDisableButtonRecoveryHPVideoAds));
  // The wallet is empty by now, yet the notice names the limit and not the coins: the
  // once-per-opening rule is tested before the price.
  l.shop().CoinToRecoveryHP();
  EXPECT_EQ(l.Notice(), "不能购买更多的生命值");
  l.shop().VideoAdsToRecoveryHP();
  EXPECT_EQ(l.Notice(), "无法观看视频");
  // The refusal comes before any request, so no video is left waiting.
  EXPECT_EQ(game::Corehub::GameEntry::Ad().pendingVideos(), 0);

  // The next opening allows one recovery again: by video this time.
  l.shop().CloseMiniShop();
  l.bed.world().StepSeconds(4);
  health.healPlayer = 1;
  l.Open();
  // Opening the shop again clears the used-up recovery and ungreys its buttons.
  EXPECT_FALSE(l.shop().isRecoveryHP);
  EXPECT_FALSE(HudTestBed::Shown(l.shop().objDisableButtonRecoveryHPCoin));
  l.Tap(l.shop().panelShop, "RecoveryVideo");
  // The level is frozen behind the shop, so this wait works only because the video's delay runs on
  // real time. The limit of 600 ends the wait if no answer comes.
  ASSERT_TRUE(
      l.bed.world().StepUntil([] { return game::Corehub::GameEntry::Ad().pendingVideos() == 0; }, 600));
  l.bed.world().Step();
  EXPECT_EQ(l.Notice(), "+50%最大生命值");
  EXPECT_GT(health.healPlayer, 1);
  // Coins and video share one allowance, so a recovery paid by video also closes the way for
  // coins.
  l.shop().CoinToRecoveryHP();
  EXPECT_EQ(l.Notice(), "不能购买更多的生命值");
}

TEST(MiniShopTest, TooFewCoinsForARecoveryGoesToTheCoinPageAndAFailedVideoHealsNothing) {
  // One coin below the recovery price of 2000.
  MiniShopLevel l(1999);
  game::Corehub::GameEntry::Ad().SetRewardedResult(game::Corehub::AdComponent::RewardedResult::Failed);
  l.Open();
  l.shop().VideoAdsToRecoveryHP();
  ASSERT_TRUE(
      l.bed.world().StepUntil([] { return game::Corehub::GameEntry::Ad().pendingVideos() == 0; }, 600));
  l.bed.world().Step();
  // A failed video leaves the allowance unused. That is why the coin attempt below gets as far as
  // the price and is refused for its 1999 coins, not for the limit.
  EXPECT_FALSE(l.shop().isRecoveryHP);
  EXPECT_EQ(l.Notice(), "视频未播放完毕，未获得奖励");
  l.shop().CoinToRecoveryHP();
  l.bed.world().StepSeconds(0.5);
  EXPECT_EQ(l.Notice(), "你没有足够的金币");
  EXPECT_EQ(l.Coins(), 1999);
  EXPECT_TRUE(HudTestBed::Shown(l.shop().panelShopCoinGem));
}

TEST(MiniShopTest, PacksBoughtInTheShopGoToTheRunningLevel) {
  MiniShopLevel l(0, 45);
  l.Open();
  l.Tap(l.shop().panelShop, "BuyPotions");
  l.bed.world().StepSeconds(0.5);
  ASSERT_TRUE(HudTestBed::Shown(l.shop().panelItemSupport));
  l.Tap(l.shop().panelItemSupport, "Potions6");
  EXPECT_EQ(l.bed.store().GetInt(ProgressKeys::TotalGem), 0);
  // Two potions at the start plus the pack of six make 8, in the session and in the store alike.
  EXPECT_EQ(l.bed.session->numberHP, 8) << "the running level's potions";
  EXPECT_EQ(l.bed.store().GetInt(ProgressKeys::TotalHP), 8);
  l.Tap(l.shop().panelItemSupport, "BackItemSupport");
  l.bed.world().StepSeconds(0.5);
  EXPECT_TRUE(HudTestBed::Shown(l.shop().panelShop));
  // The main panel's label has to be brought up to date on the way back, since the pack was bought
  // on another panel.
  EXPECT_EQ(l.shop().arrItems[0].textNumberItem->text, "8");
}

TEST(MiniShopTest, ABrokenSupportCrateOpensTheShopWithItsPrice) {
  MiniShopLevel l;
  engine::Object* crate = game::GameUtil::PickupSpawn(l.bed.scene(), "ItemSupport", {3, 0.5f});
  ASSERT_NE(crate, nullptr);
  game::ItemSupport* support = crate->GetComponent<game::ItemSupport>();
  ASSERT_NE(support, nullptr);
  // A price other than the usual 2000 shows that the shop takes it from the crate that opened it.
  support->priceRecoveryHP = 1500;
  l.bed.world().Step();
  crate->SendMessage("TakeDamage", 1000);
  l.bed.world().StepSeconds(0.3);
  EXPECT_TRUE(l.shop().isOpen());
  EXPECT_EQ(l.shop().priceRecoveryHP, 1500);
  EXPECT_EQ(l.shop().textPriceRecoverHP->text, "1500");
  // The place of the crate is handed on as the drop point, where SpawRandomItemGun later puts its
  // item.
  EXPECT_EQ(game::MiniShopManager::current->positionSpawItem, crate->transform().position());
}

TEST(MiniShopTest, TheRevivesShopHoldsItsCountDownAndClosingResumesIt) {
  MiniShopLevel l;
  l.bed.hud->PlayerDie();
  l.bed.world().StepSeconds(0.5);
  l.bed.hud->ShowDialogRevive();
  // The dialog's count-down gets a little over a second to run before the shop is opened over it.
  l.bed.world().StepSeconds(1.2);
  l.Tap(l.bed.hud->dialogRevive, "ReviveShop");
  l.bed.world().StepSeconds(0.3);
  ASSERT_TRUE(HudTestBed::Shown(l.shop().panelShopCoinGem));
  // Read once the panel is in; three seconds of an unheld count-down would then show as a lower
  // number.
  const int held = l.bed.hud->timeDisplay;
  l.bed.world().StepSeconds(3);
  EXPECT_EQ(l.bed.hud->timeDisplay, held) << "the count-down holds while the panel is open";
  l.Tap(l.shop().panelShopCoinGem, "CloseCoinGem");
  l.bed.world().StepSeconds(0.3);
  EXPECT_FALSE(HudTestBed::Shown(l.shop().panelShop)) << "the revive dialog, not the main panel, comes back";
  l.bed.world().StepSeconds(2);
  EXPECT_LT(l.bed.hud->timeDisplay, held);
}

TEST(MiniShopTest, TheDropPointGetsAPowerUpOfTheList) {
  MiniShopLevel l;
  game::MiniShopManager& drops = *game::MiniShopManager::current;
  drops.positionSpawItem = {2, 4};
  // Six draws, because the item is picked at random: each one must stand at the drop point and
  // carry a name from the list.
  for (int n = 0; n < 6; ++n) {
    engine::Object* item = drops.SpawRandomItemGun();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform().position(), (engine::Vec2{2, 4}));
    EXPECT_NE(std::find(drops.arrItemPowerUp.begin(), drops.arrItemPowerUp.end(), item->name()),
              drops.arrItemPowerUp.end())
        << item->name();
  }
}

// The three panels drawn at phone size: SALVO_SHOP_SHOTS=DIR keeps the pictures.
TEST(MiniShopTest, EveryPanelDraws) {
  MiniShopLevel l(5000, 300);
  testing_support::PhoneShot shot(l.bed.world().runtime());
  l.Open();
  // The order of the rows matters: each show starts from the panel the row before left open. The
  // first does nothing because Open has already brought in the main panel.
  const struct {
    const char* name;
    const char* button;
    std::function<void()> show;
  } panels[] = {{"main", "RefillF", [] {}},
                {"items", "Potions6", [&] { l.shop().BuyItemSupportHP(); }},
                {"coins", "BuyBagOfCoins", [&] { l.shop().HidePanelItemSupport2(); }}};
  for (const auto& p : panels) {
    p.show();
    // The panel gets 0.6 s to settle, since the picture is sampled at the button's place.
    l.bed.world().StepSeconds(0.6);
    shot.ExpectGreenButton(std::string("minishop-") + p.name, p.button);
  }
}

}  // namespace
