// Buying upgrade steps on a real store with the shipped tracks: payments and
// refusals, the records and live stats changed at once, the step counters,
// the complete tracks, the badges, clear-data and a restart.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/data/DataJson.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GunConfig.h"
#include "game/upgrades/UpgradeTestBed.h"

using namespace game;

namespace {

// Buys upgrade steps by calling the manager directly and compares the stored counters, the static
// records and the live gun stats with the track data. The bed's constructor runs the data loader
// first; Manager() then adds the wallet, the badges and the manager and steps the world once. A
// purchase takes two stages: a load call selects a gun or character and puts its next step on
// offer, then an upgrade call pays for that offer from the stored coins. Records such as
// SaveDataGun and GunConfig are static, so tests that compare before and after take copies.
class UpgradeManagerTest : public ::testing::Test {
 protected:
  // Entry 0 is the gun as it stands with no step bought, so n counts steps and 1 is the first
  // purchase. A number past the end throws.
  GunUpgrade GunStep(int gunID, int n) {
    return UpgradeTracks::LoadGunTrack(res(), gunID).listGunUpgrade.at(n);
  }
  Ammo AmmoStep(int n) { return UpgradeTracks::LoadAmmoTrack(res()).listAmmoUpgrade.at(n); }
  // Parses a shipped data file afresh, giving a reference that purchases cannot have touched. A
  // parse error fails the test but does not stop it, so the container is returned in whatever
  // state it reached.
  template <class C>
  C Resource(const char* path) {
    C c;
    std::string error;
    EXPECT_TRUE(ReadContainer(bed.bed.resources().LoadText(path).text, c, error)) << error;
    return c;
  }
  // Reads the guns back from the store rather than from the static record, which shows whether a
  // change was also written out.
  GunsContainer CachedGuns() {
    GunsContainer c;
    std::string error;
    EXPECT_TRUE(ReadContainer(bed.bed.store().GetString("GunData"), c, error)) << error;
    return c;
  }
  // A key that was never written reads as 0, the same as no steps bought.
  int Counter(const char* key) { return bed.bed.store().GetInt(key); }
  engine::Resources& res() { return bed.bed.resources(); }
  /// A text and `dots` dots for one track's view.
  UpgradeManager::TrackView View(int dots) {
    // The scene owns these objects and the view only points at them, so a view is good for as long
    // as the bed's scene.
    engine::Object& root = bed.world().scene().CreateObject("View");
    UpgradeManager::TrackView v;
    v.textInfo = &root.AddComponent<engine::ui::Text>();
    v.textPrice = &bed.world().scene().CreateObject("Price", &root).AddComponent<engine::ui::Text>();
    for (int i = 0; i < dots; ++i) v.dots.push_back(&bed.world().scene().CreateObject("Dot", &root));
    return v;
  }
  static int DotsShown(const UpgradeManager::TrackView& v) {
    int n = 0;
    for (engine::Object* d : v.dots) n += d->activeSelf();
    return n;
  }

  // This bed wraps a progress bed that holds the store and the resources, hence the bed.bed in the
  // helpers.
  testing_support::UpgradeTestBed bed;
};

TEST_F(UpgradeManagerTest, TheExactPriceBuysTheDamageStepAndItIsInForceAtOnce) {
  UpgradeManager& m = bed.Manager();
  m.LoadGunUpgrade(2);
  const GunUpgrade step = GunStep(2, 1);
  // noUpgrade is the number of the step on offer, not of those owned: 1 before the first purchase
  // and 2 after it.
  EXPECT_EQ(m.dataDamageGunUpgrade.noUpgrade, 1);
  // Selecting a gun loads its ammunition offer along with the damage one.
  EXPECT_EQ(m.dataAmmoGunUpgrade.price, AmmoStep(1).Price);
  bed.SetCoins(step.Price);

  m.UpgradeGun();
  EXPECT_EQ(bed.Coins(), 0);
  EXPECT_EQ(bed.Notice(), "升级成功，" + step.UpgradeInfo);
  EXPECT_EQ(Counter("NumberDamageUpgradeGunS"), 1);
  EXPECT_EQ(GameContext::countNumberUpgradeGun, 1);
  EXPECT_EQ(GunConfig::S_damageBullet, step.DamageBullet);
  EXPECT_FLOAT_EQ(GunConfig::S_fireRate, step.FireRate);
  EXPECT_FLOAT_EQ(GunConfig::S_speedBullet, step.SpeedBullet);
  const Gun cached = *FindGun(CachedGuns(), 2);
  EXPECT_EQ(cached, (Gun{2, "S", step.FireRate, step.SpeedBullet, step.DamageBullet})) << "written back";
  // Gun 3 is the plus version of gun 2. One purchase raises the shared counter to 1, and each gun
  // takes step 1 from its own track, so their values can differ.
  const GunUpgrade plus = GunStep(3, 1);
  EXPECT_EQ(GunConfig::SPlus_damageBullet, plus.DamageBullet) << "the plus gun shares the counter";
  EXPECT_FLOAT_EQ(GunConfig::SPlus_fireRate, plus.FireRate);
  EXPECT_EQ(m.dataDamageGunUpgrade.noUpgrade, 2) << "the next step is on offer";
  EXPECT_EQ(m.dataDamageGunUpgrade.price, GunStep(2, 2).Price);
}

TEST_F(UpgradeManagerTest, OneCoinTooFewBuysNothing) {
  UpgradeManager& m = bed.Manager();
  struct Case {
    const char* what;
    std::function<int()> select;  ///< selects and returns the price on offer
    std::function<void()> buy;
    const char* counter;
  };
  // Each select makes the offer before returning its price, because there is no price to read
  // until a gun or character is chosen. The character cases need both calls: one loads the skill
  // track, the other finds how many steps are owned.
  const Case cases[] = {
      {"damage",
       [&] {
         m.LoadGunUpgrade(9);
         return m.dataDamageGunUpgrade.price;
       },
       [&] { m.UpgradeGun(); }, "NumberDamageUpgradeGunH"},
      {"ammunition",
       [&] {
         m.LoadGunUpgrade(9);
         return m.dataAmmoGunUpgrade.price;
       },
       [&] { m.UpgradeAmmo(); }, "NumberAmmoUpgradeGunH"},
      {"health",
       [&] {
         m.LoadDataSkillCharacter(1);
         m.GetCurrentNumberUpgradeCharacter(1);
         return m.dataHPCharacterUprade.price;
       },
       [&] { m.UpgradeHPCharacter(); }, "NumberHPCharacterMeiiUpgrade"},
      {"skill",
       [&] {
         m.LoadDataSkillCharacter(1);
         m.GetCurrentNumberUpgradeCharacter(1);
         return m.skillCharacterUprade.price;
       },
       [&] { m.UpgradeSkillCharacter(); }, "NumberSkillCharacterMeiiUpgrade"},
  };
  // Copies taken before any attempt; they are compared once after all four refusals, so a change
  // made by any of them shows.
  const GunsContainer guns = SaveDataGun::gunContainer;
  const AmmoContainer ammos = SaveDataAmmo::ammoDataContainer;
  const PlayersContainer players = SaveDataPlayer::playerContainer;
  for (const Case& c : cases) {
    const int price = c.select();
    // Guards the case itself: a price of 0 would turn the balance below into -1 and prove nothing
    // about being one coin short.
    ASSERT_GT(price, 0) << c.what;
    bed.SetCoins(price - 1);
    c.buy();
    EXPECT_EQ(bed.Coins(), price - 1) << c.what;
    EXPECT_EQ(Counter(c.counter), 0) << c.what;
  }
  EXPECT_EQ(SaveDataGun::gunContainer, guns);
  EXPECT_EQ(SaveDataAmmo::ammoDataContainer, ammos);
  EXPECT_EQ(SaveDataPlayer::playerContainer, players);
  EXPECT_EQ(GunConfig::H_damageBullet, FindGun(guns, 9)->DamageBullet);
}

TEST_F(UpgradeManagerTest, ACompleteTrackShowsMaxWithEveryDotAndRefusesMore) {
  UpgradeManager& m = bed.Manager();
  // The views are attached before anything is selected, so that the first selection already has
  // texts and dots to fill in.
  m.damageView = View(10);
  m.skillView = View(5);
  struct Case {
    const char* what;
    std::function<void()> select, buy;
    // A reference to the manager's own view, so the checks see what each purchase changes rather
    // than an early copy.
    UpgradeManager::TrackView& view;
    int steps;
    std::function<std::string()> lastInfo;
    const char* refusal;
  };
  const Case cases[] = {
      {"damage", [&] { m.LoadGunUpgrade(2); }, [&] { m.UpgradeGun(); }, m.damageView, 10,
       [&] { return GunStep(2, 10).UpgradeInfo; }, "你的枪已经是最高等级"},
      {"skill",
       [&] {
         m.LoadDataSkillCharacter(1);
         m.GetCurrentNumberUpgradeCharacter(1);
       },
       [&] { m.UpgradeSkillCharacter(); }, m.skillView, 5,
       [&] { return UpgradeTracks::LoadSkillTrack(res(), 1).listDataSkill.at(5).UpgradeInfo; },
       "你的技能已经是最高等级"},
  };
  for (const Case& c : cases) {
    bed.SetCoins(1000000);
    c.select();
    // Before purchase i + 1 exactly i dots are lit and a price is still shown. For damage that
    // runs from 0 dots to 9, and the tenth purchase lights the last dot and turns the price to
    // MAX.
    for (int i = 0; i < c.steps; ++i) {
      EXPECT_EQ(DotsShown(c.view), i) << c.what;
      EXPECT_NE(c.view.textPrice->text, "MAX") << c.what;
      c.buy();
    }
    EXPECT_EQ(DotsShown(c.view), c.steps) << c.what;
    EXPECT_EQ(c.view.textPrice->text, "MAX") << c.what;
    // With no next step to describe, the text stays on the last one bought.
    EXPECT_EQ(c.view.textInfo->text, c.lastInfo()) << c.what;
    // Plenty of coins are left at this point, so the refusal that follows comes from the full
    // track and must not charge anything.
    const int coins = bed.Coins();
    c.buy();
    EXPECT_EQ(bed.Notice(), c.refusal) << c.what;
    EXPECT_EQ(bed.Coins(), coins) << c.what;
  }
}

TEST_F(UpgradeManagerTest, AnAmmunitionStepRaisesTheBaseCapacityNeverTheLastOne) {
  // These two checks pin the shipped numbers behind the literal 195 below: 150 plus 30% of 150. If
  // the data files change, they fail first and point to the reason.
  ASSERT_EQ(AmmoStep(3).PercentIncrease, 30);
  ASSERT_EQ(FindAmmo(SaveDataAmmo::ammoDataContainer, 2)->BaseAmmo, 150);
  // Two steps are recorded as owned before the manager exists, so selecting the gun offers step 3.
  bed.bed.store().SetInt("NumberAmmoUpgradeGunS", 2);
  UpgradeManager& m = bed.Manager();
  m.LoadGunUpgrade(2);
  bed.SetCoins(AmmoStep(3).Price);
  m.UpgradeAmmo();
  // The percentage is a total measured from the base capacity. Applied to a capacity already
  // raised by earlier steps, it would give more than 195.
  EXPECT_EQ(GunConfig::S_Ammo, 195);
  EXPECT_EQ(FindAmmo(SaveDataAmmo::ammoDataContainer, 2)->CurrentAmmo, 195);
  EXPECT_EQ(Counter("NumberAmmoUpgradeGunS"), 3);
  EXPECT_EQ(bed.Coins(), 0);

  m.LoadGunUpgrade(1);
  m.UpgradeAmmo();
  EXPECT_EQ(bed.Notice(), "不能升级") << "gun M never runs out";
}

TEST_F(UpgradeManagerTest, APlusGunRaisesItsBaseGunsCounter) {
  bed.bed.store().SetInt("GunSUnlock", 1);
  bed.bed.store().SetInt("GunSPlusUnlock", 1);
  UpgradeManager& m = bed.Manager();
  m.LoadGunUpgrade(3);
  // The price comes from the plus gun's own track, although the purchase is counted under S.
  bed.SetCoins(GunStep(3, 1).Price);
  m.UpgradeGun();
  EXPECT_EQ(Counter("NumberDamageUpgradeGunS"), 1);
  EXPECT_EQ(GunConfig::SPlus_damageBullet, GunStep(3, 1).DamageBullet);
  // Back on the base gun, the shared counter already stands at 1, so step 2 is offered at the base
  // gun's own price.
  m.LoadGunUpgrade(2);
  EXPECT_EQ(m.dataDamageGunUpgrade.noUpgrade, 2);
  EXPECT_EQ(m.dataDamageGunUpgrade.price, GunStep(2, 2).Price);
}

TEST_F(UpgradeManagerTest, CharacterStepsRaiseTheirValueFromTheBaseRecord) {
  // Gordon's cooldown from a base of 10 and a first skill step of 15%.
  DataBaseCharacter base = UpgradeTracks::LoadBaseCharacters(res());
  // The list is indexed from 0 while character IDs start at 1, so entry 1 is character 2.
  base.basePlayers.at(1).BaseCoolDownSkill = 10;
  bed.bed.store().SetString("BaseDataPlayer", WriteContainer(base));
  DataSkillUpgradeCharacter gordon = UpgradeTracks::LoadSkillTrack(res(), 2);
  gordon.listDataSkill.at(1).PercentIncrease = 15;
  bed.bed.store().SetString("DataSkillUpgradeCharacterGordon", WriteContainer(gordon));

  // Created after both containers are stored, so it works from the altered base and skill track.
  UpgradeManager& m = bed.Manager();
  bed.SetCoins(1000000);
  m.LoadDataSkillCharacter(2);
  m.GetCurrentNumberUpgradeCharacter(2);
  m.UpgradeSkillCharacter();
  // 15% off a cooldown of 10 is 8.5, and the record keeps the whole part.
  EXPECT_EQ(FindPlayer(SaveDataPlayer::playerContainer, 2)->CoolDownSkill, 8) << "8.5 truncated";
  EXPECT_EQ(Counter("NumberSkillCharacterGordonUpgrade"), 1);

  const int hpPercent = UpgradeTracks::LoadHPTrack(res()).hpCharacterUpgrade.at(1).PercentIncrease;
  m.LoadDataSkillCharacter(1);
  m.GetCurrentNumberUpgradeCharacter(1);
  m.UpgradeHPCharacter();
  const float baseHealth = base.basePlayers.at(0).BaseHealth;
  // Health is not truncated like the cooldown, and it grows from the base record: a base of 200
  // with 10% would give 220.
  EXPECT_FLOAT_EQ(FindPlayer(SaveDataPlayer::playerContainer, 1)->Health,
                  baseHealth + hpPercent / 100.0f * baseHealth);
  EXPECT_EQ(Counter("NumberHPCharacterMeiiUpgrade"), 1);
  // One tally covers both characters and both kinds of step: Gordon's skill and Meii's health make
  // 2.
  EXPECT_EQ(GameContext::countNumberUpgradeCharacter, 2);
}

TEST_F(UpgradeManagerTest, TheInventoryBadgeShowsOnlyForAnAffordableStepOfAnOwnedGun) {
  // The cheapest first step, so a wallet holding just this much can light a badge only through
  // ammunition. The checks below guard that, since otherwise gun M or a character could light the
  // inventory badge and spoil the unowned case.
  const int ammoPrice = AmmoStep(1).Price;
  // Below every other first price: gun M's, the health and skill tracks'.
  ASSERT_LT(ammoPrice, GunStep(1, 1).Price);
  ASSERT_LT(ammoPrice, UpgradeTracks::LoadHPTrack(res()).hpCharacterUpgrade.at(1).Price);
  struct Case {
    int coins;
    bool ownS;
    bool badge;
  };
  for (Case c : {Case{0, true, false}, Case{ammoPrice, false, false}, Case{ammoPrice, true, true}}) {
    bed.SetCoins(c.coins);
    bed.bed.store().SetInt("GunSUnlock", c.ownS);
    // Called for its effect: a new manager starts with the coins and ownership just stored, and
    // bed.badges now points at the new set of badges, which begin hidden.
    bed.Manager();
    EXPECT_EQ(bed.badges->warningInventory->activeSelf(), c.badge) << c.coins << " coins, S owned " << c.ownS;
    EXPECT_EQ(bed.badges->warningUpgradeGunS->activeSelf(), c.badge);
  }
}

TEST_F(UpgradeManagerTest, AnUpgradeButtonsBadgeFollowsWhetherItsStepIsAffordable) {
  UpgradeManager& m = bed.Manager();
  engine::Object& badge = bed.world().scene().CreateObject("BadgeDamage");
  // The bed does not provide this badge, so the test attaches one, hidden, after the manager has
  // started. Selecting a gun is what updates it.
  bed.badges->warningBtnUpgradeDamageGun = &badge;
  badge.SetActive(false);
  const int price = GunStep(1, 1).Price;
  bed.SetCoins(price);
  m.LoadGunUpgrade(1);
  EXPECT_TRUE(badge.activeSelf());
  // Coins spent elsewhere: looking at the gun again shows no step to buy.
  bed.SetCoins(price - 1);
  // Affordability is judged when the gun is loaded, so the lower balance has to be in the store
  // before this call.
  m.LoadGunUpgrade(1);
  EXPECT_FALSE(badge.activeSelf());
}

TEST_F(UpgradeManagerTest, ClearDataPutsEveryRecordBackAndARestartKeepsTheSteps) {
  UpgradeManager& m = bed.Manager();
  bed.SetCoins(1000000);
  m.LoadGunUpgrade(1);
  m.UpgradeGun();
  m.UpgradeGun();
  m.LoadGunUpgrade(6);
  m.UpgradeAmmo();
  m.LoadDataSkillCharacter(1);
  m.GetCurrentNumberUpgradeCharacter(1);
  m.UpgradeHPCharacter();
  m.UpgradeSkillCharacter();
  const GunsContainer guns = SaveDataGun::gunContainer;
  const AmmoContainer ammos = SaveDataAmmo::ammoDataContainer;
  const PlayersContainer players = SaveDataPlayer::playerContainer;
  // Makes sure the purchases really changed the records; otherwise the comparison after the
  // restart could pass with nothing bought.
  ASSERT_NE(guns, Resource<GunsContainer>("Data/guns"));

  bed.Launch();  // a restart puts the files back, then the steps bought
  EXPECT_EQ(SaveDataGun::gunContainer, guns);
  EXPECT_EQ(SaveDataAmmo::ammoDataContainer, ammos);
  EXPECT_EQ(SaveDataPlayer::playerContainer, players);
  // Two damage steps were bought for gun M, so its live damage must be that of entry 2.
  EXPECT_EQ(GunConfig::M_damageBullet, GunStep(1, 2).DamageBullet);
  EXPECT_EQ(GunConfig::C_Ammo, FindAmmo(ammos, 6)->CurrentAmmo);

  bed.bed.store().DeleteAll();  // clear-data
  // The order matters: with the counters already gone from the store, the records return to the
  // shipped files and no steps are put back on top.
  m.SetDefaulData();
  EXPECT_EQ(SaveDataGun::gunContainer, Resource<GunsContainer>("Data/guns"));
  EXPECT_EQ(SaveDataAmmo::ammoDataContainer, Resource<AmmoContainer>("Data/AmmoData"));
  EXPECT_EQ(SaveDataPlayer::playerContainer, Resource<PlayersContainer>("Data/players"));
  EXPECT_EQ(CachedGuns(), Resource<GunsContainer>("Data/guns"));
  EXPECT_EQ(GunConfig::M_damageBullet, GunStep(1, 0).DamageBullet);
  // The copy was taken after the ammunition step, but a step raises only CurrentAmmo, so its
  // BaseAmmo is still the capacity to return to.
  EXPECT_EQ(GunConfig::C_Ammo, FindAmmo(ammos, 6)->BaseAmmo);
}

}  // namespace
