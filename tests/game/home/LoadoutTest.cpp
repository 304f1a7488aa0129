// The loadout on the home screen: the level's name, the equipped character and
// primary gun, refilling the special guns for coins and buying potion and
// grenade packs for gems, at the edges of what the wallet holds.
#include <gtest/gtest.h>

#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/home/HomeTestBed.h"
#include "game/progress/GameContext.h"
#include "game/progress/GunConfig.h"

namespace {

using game::GameContext;
using game::LoadoutManager;
using game::ProgressKeys;
using testing_support::HomeTestBed;

// The home screen with the loadout open for `level`.
struct LoadoutBed {
  // The round limits are static, so they are set again for each bed and do not depend on an
  // earlier test. A best level of 15 covers the levels passed to Open.
  LoadoutBed() {
    game::GunConfig::S_Ammo = 150;
    game::GunConfig::SPlus_Ammo = 200;
    game::GunConfig::F_Ammo = 300;
    bed.store().SetInt(ProgressKeys::NormalMaxLevel, 15);
  }
  // Values a test needs in the store are written before this call, because the screens read them
  // while opening. The level is set by hand once the scene is up: the home screen's Play button
  // would pick the best level instead, 15 here. The twenty frames let the panel settle before a
  // touch is aimed at it.
  LoadoutManager& Open(int level = 1) {
    bed.Open();
    GameContext::currentLevel = level;
    bed.home().ShowPanelLoadout();
    bed.world().Step(20);
    return bed.loadout();
  }
  // The row is searched first, so that a name such as Refill or Buy is taken from the right row.
  // The checks are EXPECT because gtest's ASSERT macros need a function that returns void.
  engine::Object& Part(const char* row, const char* name) {
    engine::Object* o = bed.loadout().loadout->FindDeep(row);
    EXPECT_NE(o, nullptr) << row;
    engine::Object* part = o ? o->FindDeep(name) : nullptr;
    EXPECT_NE(part, nullptr) << name;
    return *part;
  }
  HomeTestBed bed;
};

// With 40 of 150 rounds stored, 110 are missing and the price is 330, three coins a round. A
// wallet of 329 changes nothing, while 330 fills the gun and leaves 0.
TEST(LoadoutTest, ARefillCostsTheMissingRoundsAndIsRefusedOneCoinShort) {
  struct Case {
    int coins;
    int roundsAfter;
    int coinsAfter;
    const char* notice;
  };
  for (const Case& c : {Case{329, 40, 329, "你没有足够的金币"}, Case{330, 150, 0, "弹药补给成功"}}) {
    LoadoutBed b;
    b.bed.store().SetInt(ProgressKeys::GunSUnlock, 1);
    b.bed.store().SetInt(ProgressKeys::CurrentAmmorGunS, 40);
    b.bed.store().SetInt(ProgressKeys::TotalCoin, c.coins);
    LoadoutManager& m = b.Open();
    const LoadoutManager::Gun& s = m.arrGuns[3];
    EXPECT_EQ(s.priceRefillAmmor, 330);
    EXPECT_EQ(s.textPriceRefillAmmor->text, "330");
    EXPECT_EQ(GameContext::currentBulletGunS, 40) << "the level carries the stored rounds in";
    b.bed.Tap(b.Part("SpecialS", "Refill"));
    EXPECT_EQ(b.bed.Notice(), c.notice);
    // A refill has to reach the loadout's entry, the store and the count the level starts with, so
    // all three are compared.
    EXPECT_EQ(s.numberAmmor, c.roundsAfter);
    EXPECT_EQ(b.bed.store().GetInt(ProgressKeys::CurrentAmmorGunS), c.roundsAfter);
    EXPECT_EQ(GameContext::currentBulletGunS, c.roundsAfter);
    EXPECT_EQ(b.bed.store().GetInt(ProgressKeys::TotalCoin), c.coinsAfter);
    EXPECT_EQ(b.bed.home().textCoin->text, std::to_string(c.coinsAfter));
    EXPECT_EQ(s.ammorText->text, std::to_string(c.roundsAfter) + "/150");
    EXPECT_EQ(HomeTestBed::Shown(s.objDisableBtnBuyAmmor), c.roundsAfter == 150);
  }
}

// The 10000 coins make sure that neither refusal comes from a lack of money, and the unchanged
// total shows that nothing was charged. Owning S plus lifts the S limit from 150 to 200, so 200
// stored rounds count as full. F has room for more than its 3 rounds, but its lock decides first.
TEST(LoadoutTest, AFullOrLockedGunIsNotRefilledAndThePlusGunCarriesMore) {
  LoadoutBed b;
  b.bed.store().SetInt(ProgressKeys::GunSUnlock, 1);
  b.bed.store().SetInt(ProgressKeys::GunSPlusUnlock, 1);
  b.bed.store().SetInt(ProgressKeys::CurrentAmmorGunS, 200);
  b.bed.store().SetInt(ProgressKeys::CurrentAmmorGunF, 3);
  b.bed.store().SetInt(ProgressKeys::TotalCoin, 10000);
  LoadoutManager& m = b.Open();
  EXPECT_EQ(m.arrGuns[3].maxAmmor, 200) << "S plus owned";
  m.RefilAmmorGun(3);
  EXPECT_EQ(b.bed.Notice(), "弹药已经到最大值");
  m.RefilAmmorGun(4);  // F is not owned
  EXPECT_EQ(b.bed.Notice(), GameContext::GetStringUnlockGun(1, 8));
  EXPECT_EQ(b.bed.store().GetInt(ProgressKeys::TotalCoin), 10000);
  EXPECT_TRUE(HomeTestBed::Shown(m.arrGuns[4].objLock));
}

// The rows sit at the edge of the prices: 45 items cost 270 gems, so 269 is refused and 270 leaves
// 0. One item costs 9, and 14 cost 90, leaving 10 of 100. A pack of 7 is turned down even with 500
// gems.
TEST(LoadoutTest, PacksCostTheirGemsAndAreRefusedOneGemShort) {
  struct Case {
    bool potions;
    int pack, gems;
    int itemsAfter, gemsAfter;
  };
  const Case cases[] = {{true, 45, 269, 2, 269}, {true, 45, 270, 47, 0},   {false, 1, 9, 4, 0},
                        {false, 6, 44, 3, 44},   {false, 14, 100, 17, 10}, {true, 7, 500, 2, 500}};
  for (const Case& c : cases) {
    LoadoutBed b;
    b.bed.store().SetInt(ProgressKeys::TotalGem, c.gems);
    b.bed.store().SetInt(ProgressKeys::TotalHP, 2);
    b.bed.store().SetInt(ProgressKeys::TotalGrenade, 3);
    LoadoutManager& m = b.Open();
    c.potions ? m.BuyHP(c.pack) : m.BuyGrenade(c.pack);
    const char* key = c.potions ? ProgressKeys::TotalHP : ProgressKeys::TotalGrenade;
    EXPECT_EQ(b.bed.store().GetInt(key), c.itemsAfter) << c.pack << " for " << c.gems;
    EXPECT_EQ(b.bed.store().GetInt(ProgressKeys::TotalGem), c.gemsAfter) << c.pack << " for " << c.gems;
    EXPECT_EQ(m.arrItems[c.potions ? 0 : 1].textNumberItem->text, std::to_string(c.itemsAfter));
    // Unchanged gems alone do not mean a shortage: the pack of 7 leaves them untouched too, so the
    // notice is checked only for sizes that have a price.
    if (c.gemsAfter == c.gems && LoadoutManager::PackPrice(c.pack) > 0) {
      EXPECT_EQ(b.bed.Notice(), "你没有足够的钻石");
    }
  }
}

TEST(LoadoutTest, ThePackShopOpensOnItsPageAndSellsByTouch) {
  LoadoutBed b;
  b.bed.store().SetInt(ProgressKeys::TotalGem, 90);
  b.bed.store().SetInt(ProgressKeys::TotalHP, 0);
  LoadoutManager& m = b.Open();
  b.bed.Tap(b.Part("Potions", "Buy"));
  b.bed.world().Step(20);
  EXPECT_TRUE(m.isShowPanelSupportItem);
  EXPECT_EQ(m.scrollSnap->currentPage(), 1);
  // Potions names a row of the loadout as well as a part of the pack shop, so this search starts
  // from the shop's own panel.
  b.bed.Tap(*m.panelItemSupport->FindDeep("Potions")->FindDeep("Pack14"));
  EXPECT_EQ(b.bed.store().GetInt(ProgressKeys::TotalHP), 14);
  EXPECT_EQ(b.bed.Notice(), "购买成功，生命药水数量 +14");
  EXPECT_EQ(b.bed.home().textGem->text, "0");
}

// Level 11 opens the third world: (11 - 1) / 5 + 1 = 3 and (11 - 1) % 5 + 1 = 1. The stored -2
// grenades must come out as 0.
TEST(LoadoutTest, TheLevelCharacterAndPrimaryGunComeFromTheStore) {
  LoadoutBed b;
  b.bed.store().SetInt(ProgressKeys::GunEquip, 10);
  b.bed.store().SetInt(ProgressKeys::GunHUnlock, 1);
  b.bed.store().SetInt(ProgressKeys::CurrentCharacterEquip, 2);
  b.bed.store().SetInt(ProgressKeys::TotalGrenade, -2);
  LoadoutManager& m = b.Open(11);
  EXPECT_EQ(m.textLevel->text, "关卡 3-1");
  EXPECT_EQ(m.currentIndexGunEquip, 1) << "H plus marks the H slot";
  EXPECT_EQ(m.textNameCharacter->text, "Gordon");
  EXPECT_EQ(m.arrItems[1].textNumberItem->text, "0");
  EXPECT_EQ(m.arrItems[1].numberItem, 0);
  // Choosing H writes the base gun; the locked L answers with its hint.
  m.ShowPanelPrimaryGun();
  b.bed.world().Step(20);
  b.bed.Tap(b.Part("PanelPrimaryGun", "SlotH"));
  EXPECT_EQ(b.bed.store().GetInt(ProgressKeys::GunEquip), 9);
  b.bed.Tap(b.Part("PanelPrimaryGun", "SlotL"));
  EXPECT_EQ(b.bed.Notice(), GameContext::GetStringUnlockGun(2, 10));
  EXPECT_EQ(b.bed.store().GetInt(ProgressKeys::GunEquip), 9);
  b.bed.Tap(b.Part("PanelPrimaryGun", "SlotM"));
  EXPECT_EQ(b.bed.store().GetInt(ProgressKeys::GunEquip), 1);
  EXPECT_EQ(m.currentIndexGunEquip, 0);
}

TEST(LoadoutTest, AnUnrepairedCharacterNumberShowsTheFirstCharacter) {
  LoadoutBed b;
  b.bed.store().SetInt(ProgressKeys::CurrentCharacterEquip, 7);
  // LoadoutBed's own Open would show the loadout too early. The home screen repairs the number
  // while it opens, so the 0 is written afterwards and OpenLoadout meets it unrepaired.
  b.bed.Open();
  b.bed.store().SetInt(ProgressKeys::CurrentCharacterEquip, 0);  // after the home screen's repair
  LoadoutManager& m = b.bed.loadout();
  m.OpenLoadout();
  EXPECT_EQ(m.textNameCharacter->text, "Meii");
  EXPECT_TRUE(HomeTestBed::Shown(m.arrCharacter[0].art));
}

}  // namespace
