// The shop on the real home screen: its tabs, the plus guns and Gordon for
// gems at their price edges with their popups and the jump to the inventory,
// the coin packs, potions and grenades, the gem shard paid only by a watched
// video with its tag, and the buttons a scripted player taps by name.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/HomeTestBed.h"
#include "game/progress/GameContext.h"
#include "game/services/corehub/CorehubTicker.h"
#include "game/services/corehub/GameEntry.h"
#include "game/shop/PhoneShot.h"
#include "game/shop/ShopContext.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopUIManager.h"
#include "game/upgrades/UpgradeUIManager.h"

namespace {

using game::GameContext;
using game::HomeScreenManager;
using game::ProgressKeys;
using game::ShopManager;
using game::ShopUIManager;
using testing_support::HomeTestBed;
namespace Corehub = game::Corehub;

// Opens the real home screen with a chosen number of gems and coins and drives its shop mostly by
// tapping buttons by name. The balances are stored before the home screen opens. Open then brings
// up a tab and steps the world until its tween is over, and the tests check the shop's labels, the
// stored progress, the notices and the popups that a purchase leaves behind. Shop and wallet are
// reached through static current pointers, so they can be used only while a home screen is open.
struct ShopBed {
  explicit ShopBed(int gems = 0, int coins = 0) {
    bed.store().SetInt(ProgressKeys::TotalGem, gems);
    bed.store().SetInt(ProgressKeys::TotalCoin, coins);
    bed.Open();
  }
  // Tabs go by number: 1 guns, 2 characters, 3 currency, 5 gems. The 30 steps let the opening
  // tween finish, because a tab on its way out stays shown until then.
  ShopUIManager& Open(int tab = 1) {
    bed.home().ShowDialogShop(tab);
    bed.world().Step(30);
    return *ShopUIManager::current;
  }
  ShopManager& wallet() { return *ShopManager::current; }
  int Gems() { return bed.store().GetInt(ProgressKeys::TotalGem); }
  int Coins() { return bed.store().GetInt(ProgressKeys::TotalCoin); }
  bool TabShown(engine::Object* tab) { return HomeTestBed::Shown(tab); }
  HomeTestBed bed;
};

TEST(ShopScreenTest, OpeningSwitchingAndClosingTabs) {
  ShopBed b;
  ShopUIManager& shop = b.Open();
  EXPECT_EQ(shop.currentIndexTab, 1);
  EXPECT_TRUE(b.TabShown(shop.tabGun));
  EXPECT_EQ(shop.currentGungID, 0) << "gun item 1 is selected at start";
  EXPECT_EQ(shop.textPriceItemGun->text, "300");
  EXPECT_EQ(shop.textPricePileOfCoin->text, "500");

  b.bed.Tap("ShopTabCurrency");
  b.bed.world().Step(30);
  EXPECT_EQ(shop.currentIndexTab, 3);
  EXPECT_TRUE(b.TabShown(shop.tabCurrency));
  EXPECT_FALSE(b.TabShown(shop.tabGun)) << "the old tab goes once its tween is back";

  // The ad is hidden by hand first, so a tab opening that ran again and brought it back would be
  // seen.
  Corehub::GameEntry::Ad().HideNativeAd();
  shop.ShowPanelItemShop(3);
  EXPECT_FALSE(Corehub::GameEntry::Ad().nativeAdShown()) << "the open tab chosen again does nothing";
  b.bed.Tap("ShopTabItem");
  EXPECT_EQ(b.bed.Notice(), "即将推出，尽请期待！");
  // The item tab answers with a notice only, and the currency tab stays the current one.
  EXPECT_EQ(shop.currentIndexTab, 3);

  b.bed.Tap("ShopTabCharacter");
  b.bed.world().Step(30);
  EXPECT_EQ(shop.currentCharacterID, 1) << "the character tab shows Meii first";
  EXPECT_TRUE(HomeTestBed::Shown(shop.characters[0].skeletonCharInGame));
  EXPECT_FLOAT_EQ(shop.sliderHP->value(), shop.characters[0].baseHP) << "the bars climbed to her values";
  EXPECT_EQ(shop.textPriceCharacter->text, "已解锁");

  b.bed.home().HideDialog();
  b.bed.world().Step(30);
  EXPECT_FALSE(b.TabShown(shop.tabCharacter));
  // This way in leads straight to the gem tab, without passing through the tab used last.
  b.bed.home().OpenShopGem();
  b.bed.world().Step(30);
  EXPECT_EQ(shop.currentIndexTab, 5);
  EXPECT_TRUE(b.TabShown(shop.tabGem));
}

TEST(ShopScreenTest, APlusGunAtItsPriceEdgeThenItsPopupJumpsToTheInventory) {
  {
    // The block tears this home screen down before the next one is built, as both would be reached
    // through the same static pointers.
    ShopBed b(299);
    b.Open();
    b.bed.Tap("BuyGunPlus");
    EXPECT_EQ(b.bed.Notice(), "你没有足够的钻石");
    EXPECT_EQ(b.Gems(), 299);
    EXPECT_EQ(b.bed.store().GetInt(ProgressKeys::GunHPlusUnlock), 0);
  }
  ShopBed b(300);
  ShopUIManager& shop = b.Open();
  b.bed.Tap("BuyGunPlus");
  EXPECT_EQ(b.Gems(), 0);
  EXPECT_EQ(b.bed.store().GetInt(ProgressKeys::GunHPlusUnlock), 1);
  // Buying the plus version unlocks the plain H along with it.
  EXPECT_EQ(b.bed.store().GetInt(ProgressKeys::GunHUnlock), 1);
  EXPECT_TRUE(GameContext::isUnlockGunHPlus);
  EXPECT_EQ(shop.textPriceItemGun->text, "已解锁");
  EXPECT_EQ(b.bed.Notice(), "武器H解锁");
  EXPECT_TRUE(HomeTestBed::Shown(shop.guns[0].objOwned));
  ASSERT_TRUE(HomeTestBed::Shown(b.bed.popups().popup));
  EXPECT_EQ(b.bed.popups().currentGunID, 10);

  // Bought again with no gems left, it answers that the gun is unlocked and not that gems are
  // missing: ownership is tested before the price.
  b.wallet().PurchaseGunHPlus();
  EXPECT_EQ(b.bed.Notice(), "武器H加强版解锁");

  // The popup gets time to come in before its equip button is tapped, and the next 30 steps cover
  // the change of screen.
  b.bed.world().Step(30);
  b.bed.Tap(b.bed.popups().btnEquip->object());
  b.bed.world().Step(30);
  EXPECT_EQ(b.bed.home().currentScreen, HomeScreenManager::SCREEN::Inventory);
  EXPECT_EQ(b.bed.home().inventoryItem(), 2) << "H plus is the inventory's second entry";
}

TEST(ShopScreenTest, SPlusShowsItsPopupWithoutAnUnlockNotice) {
  ShopBed b(500);
  ShopUIManager& shop = b.Open();
  b.bed.Tap("ShopGun2");
  // Selecting the second gun changes the price from 300 to 500, exactly what this wallet holds.
  EXPECT_EQ(shop.textPriceItemGun->text, "500");
  EXPECT_EQ(shop.textGunName->text, shop.guns[1].gunName);
  b.bed.Tap("BuyGunPlus");
  EXPECT_EQ(b.Gems(), 0);
  EXPECT_EQ(b.bed.store().GetInt(ProgressKeys::GunSUnlock), 1);
  EXPECT_EQ(b.bed.popups().currentGunID, 3);
  EXPECT_EQ(b.bed.Notice(), "");
}

TEST(ShopScreenTest, GordonForAThousandGemsAndSiaComingSoon) {
  // One gem short and the exact price, each on a fresh home screen.
  for (int gems : {999, 1000}) {
    ShopBed b(gems);
    ShopUIManager& shop = b.Open(2);
    b.bed.Tap("ShopCharacter2");
    // Selecting a character is enough to set the one to try; nothing has been bought at this
    // point.
    EXPECT_EQ(GameContext::currentPlayerIDToTry, 2);
    EXPECT_EQ(shop.textPriceCharacter->text, "1000");
    b.bed.Tap("BuyCharacter");
    const bool bought = gems == 1000;
    EXPECT_EQ(b.Gems(), bought ? 0 : 999);
    EXPECT_EQ(b.bed.store().GetInt(ProgressKeys::CharGordonUnlock), bought ? 1 : 0);
    EXPECT_EQ(b.bed.Notice(), bought ? "购买成功，角色戈登解锁" : "你没有足够的钻石");
    if (bought) {
      EXPECT_EQ(shop.textPriceCharacter->text, "已解锁");
      EXPECT_EQ(b.bed.popups().currentCharID, 2);
      EXPECT_TRUE(HomeTestBed::Shown(shop.characters[1].objOwned));
      ASSERT_NE(game::UpgradeUIManager::current, nullptr);
      // The upgrade screen holds its own copy of the unlock, so the purchase has to reach it as
      // well as the store.
      EXPECT_TRUE(game::UpgradeUIManager::current->charGordonUnlocked) << "the inventory read the unlock";
    }
  }
  // With 5000 gems the refusal cannot be a matter of price, and the balance must stay whole.
  ShopBed b(5000);
  ShopUIManager& shop = b.Open(2);
  b.bed.Tap("ShopCharacter3");
  b.bed.Tap("BuyCharacter");
  EXPECT_EQ(b.bed.Notice(), "即将推出，尽请期待！");
  EXPECT_EQ(b.Gems(), 5000);
  EXPECT_EQ(shop.currentCharacterID, 3);
}

TEST(ShopScreenTest, CoinPacksPotionsAndGrenadesForGems) {
  struct Case {
    const char* tab;
    const char* button;
    int gems;
    int gemsLeft;
    const char* key;
    int gained;
    const char* notice;
  };
  // The rows mix exact prices, one gem short and a remainder: 250 gems less 200 leave 50, while
  // 499 do not buy the pack for 500 and add nothing to the coins.
  for (const Case& c : {
           Case{"ShopTabCurrency", "BuyPieceOfCoins", 100, 0, ProgressKeys::TotalCoin, 5000,
                "购买成功，金币数量+5000"},
           Case{"ShopTabCurrency", "BuyFistfulOfCoins", 250, 50, ProgressKeys::TotalCoin, 10000,
                "购买成功，金币数量+10000"},
           Case{"ShopTabCurrency", "BuyPileOfCoins", 499, 499, ProgressKeys::TotalCoin, 0,
                "你没有足够的钻石"},
           Case{"ShopTabCurrency", "BuyBagOfCoins", 1000, 0, ProgressKeys::TotalCoin, 100000,
                "购买成功，金币数量+100000"},
           Case{"ShopTabGem", "BuyHpPotions", 200, 0, ProgressKeys::TotalHP, 3, "购买成功，生命值+3"},
           Case{"ShopTabGem", "BuyGrenadeBag", 199, 199, ProgressKeys::TotalGrenade, 0, "你没有足够的钻石"},
           Case{"ShopTabGem", "BuyGrenadeBag", 200, 0, ProgressKeys::TotalGrenade, 3, "购买成功，手榴弹+3"},
       }) {
    ShopBed b(c.gems, 0);
    b.Open();
    // The gain is measured against the amount found after opening, so the test does not depend on
    // what a new save starts with.
    const int before = b.bed.store().GetInt(c.key);
    b.bed.Tap(c.tab);
    b.bed.world().Step(30);
    b.bed.Tap(c.button);
    EXPECT_EQ(b.Gems(), c.gemsLeft) << c.button;
    EXPECT_EQ(b.bed.store().GetInt(c.key), before + c.gained) << c.button;
    EXPECT_EQ(b.bed.Notice(), c.notice) << c.button;
  }
}

TEST(ShopScreenTest, TheGemShardPaysOnlyForAWatchedVideoWithItsTag) {
  struct Case {
    Corehub::AdComponent::RewardedResult result;
    int gems;
    const char* notice;
  };
  for (const Case& c :
       {Case{Corehub::AdComponent::RewardedResult::Watched, 15, "购买成功，钻石数量+10"},
        Case{Corehub::AdComponent::RewardedResult::Failed, 5, "视频未播放完毕，未获得奖励"}}) {
    ShopBed b(5);
    b.Open(5);
    b.bed.world().scene().CreateObject("Corehub").AddComponent<Corehub::CorehubTicker>();
    Corehub::GameEntry::Ad().SetRewardedResult(c.result);
    b.bed.Tap("WatchGemShard");
    // Checked right after the tap, while the request is still pending.
    EXPECT_EQ(b.Gems(), 5) << "nothing before the video ends";
    EXPECT_TRUE(b.bed.world().StepUntil([] { return Corehub::GameEntry::Ad().pendingVideos() == 0; }, 600));
    // One more step after the last video has left the queue, before the payment and its notice are
    // read.
    b.bed.world().Step();
    EXPECT_EQ(b.Gems(), c.gems);
    EXPECT_EQ(b.bed.Notice(), c.notice);
  }
  ShopBed b(5);
  b.Open(5);
  // Fired straight into the hub as a success, with no request and no delay, so only the tag can
  // keep the gem shard from paying.
  Corehub::RewardedVideoAdEventArgs other("Revive", true);
  Corehub::GameEntry::Event().Fire(nullptr, other);
  EXPECT_EQ(b.Gems(), 5) << "another feature's video pays nothing here";
}

TEST(ShopScreenTest, TheLoadoutRefillPricesAreTheShops) {
  EXPECT_EQ(game::ShopContext::priceAmmoGunS, 3);
  // The mini shop test builds on this number: twice 2 gives its 4 coins a round for F.
  EXPECT_EQ(game::ShopContext::priceAmmoGunF, 2);
  EXPECT_EQ(game::ShopContext::priceAmmoGunC, 20);
}

// Every tab drawn at phone size: SALVO_SHOP_SHOTS=DIR keeps the pictures.
TEST(ShopScreenTest, EveryTabDraws) {
  ShopBed b(1234, 56789);
  testing_support::PhoneShot shot(b.bed.world().runtime());
  ShopUIManager& shop = b.Open();
  // Each tab is paired with a button that must come out green in the picture; number 4 is left
  // out.
  const struct {
    int tab;
    const char* button;
  } tabs[] = {{1, "BuyGunPlus"}, {2, "BuyCharacter"}, {3, "BuyBagOfCoins"}, {5, "BuyHpPotions"}};
  for (const auto& t : tabs) {
    // The first row names the tab that is already open, so that call changes nothing; the others
    // start a tween, which 40 steps bring to its end before the picture is taken.
    shop.ShowPanelItemShop(t.tab);
    b.bed.world().Step(40);
    shot.ExpectGreenButton("shop-tab" + std::to_string(t.tab), t.button);
  }
}

}  // namespace
