// The campaign pilot's round of the real home screen, played through taps:
// in the inventory it buys, cheapest first, the steps of the equipped gun and
// character that leave the coins kept for the refills (checked against the
// tracks of the data files, the store's counters and the wallet); on a new
// day it collects the calendar's gift, the free gift and the wheel's free
// spin, and writes each claim down with what the wallet gained.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/SkeletonCache.h"
#include "game/autoplay/HomeErrands.h"
#include "game/autoplay/PilotThumbs.h"
#include "game/data/UpgradeTracks.h"
#include "game/gifts/GiftsTestBed.h"
#include "game/progress/CacheGame.h"

namespace {

using game::HomeErrands;
using game::PilotThumbs;
using game::ProgressKeys;
using game::UpgradeTracks;
using testing_support::GiftsTestBed;
using testing_support::HomeTestBed;

// `Bed`: the home screen (HomeTestBed), or with rewarded videos that play (GiftsTestBed).
template <typename Bed>
class Errands : public ::testing::Test {
 protected:
  Errands() {
    engine::Runtime& rt = home.world().runtime();
    rt.SetService(std::make_unique<engine::SkeletonCache>(
        engine::AssetReader(testing_support::SourceAssets()), rt.log()));
  }

  // Plays `part` one tick at a time until it says it is done; false after `seconds`.
  template <typename Part>
  bool Play(Part part, double seconds) {
    for (long end = tick + static_cast<long>(seconds * 60); tick < end;) {
      thumbs.BeginTick();
      if (part(++tick)) return true;
      home.world().Step();
    }
    return false;
  }
  bool Upgrade(int reserve) {
    errands.Begin(tick);
    return Play([&](long t) { return errands.Upgrade(t, reserve); }, 120);
  }
  int Coins() { return home.store().GetInt(ProgressKeys::TotalCoin); }
  int Gems() { return home.store().GetInt(ProgressKeys::TotalGem); }

  Bed home;
  PilotThumbs thumbs{home.world().input()};
  long tick = 0, lastTap = -1000;
  HomeErrands errands{home.world().runtime(), [this](engine::Object* control) {
                        if (!PilotThumbs::Usable(control) || tick - lastTap < 45 || !thumbs.Tap(*control))
                          return false;
                        lastTap = tick;
                        return true;
                      }};
};

struct UpgradeCase {
  const char* name;
  int character;
  int gun;  // the equipped primary gun
  int coins;
  int reserve;
};

using HomeErrandsTest = Errands<GiftsTestBed>;

class ValueRule : public Errands<HomeTestBed>, public ::testing::WithParamInterface<UpgradeCase> {};

// The steps a player following the rule buys, from the data files: the three
// tracks' next prices, the cheapest taken while it leaves the reserve.
struct Expected {
  std::vector<int> prices;
  int damage = 0, health = 0, skill = 0;
};
Expected Greedy(const engine::Resources& resources, int gun, int character, int coins, int reserve) {
  const auto guns = UpgradeTracks::LoadGunTrack(resources, gun).listGunUpgrade;
  const auto health = UpgradeTracks::LoadHPTrack(resources).hpCharacterUpgrade;
  const auto skill = UpgradeTracks::LoadSkillTrack(resources, character).listDataSkill;
  Expected e;
  for (;;) {
    const int next[] = {e.damage < UpgradeTracks::kMaxGunSteps ? guns.at(e.damage + 1).Price : -1,
                        e.health < UpgradeTracks::kMaxGunSteps ? health.at(e.health + 1).Price : -1,
                        e.skill < UpgradeTracks::kMaxSkillSteps ? skill.at(e.skill + 1).Price : -1};
    int pick = -1;
    for (int i = 0; i < 3; ++i)
      if (next[i] >= 0 && next[i] <= coins - reserve && (pick < 0 || next[i] < next[pick])) pick = i;
    if (pick < 0) return e;
    coins -= next[pick];
    e.prices.push_back(next[pick]);
    ++(pick == 0 ? e.damage : pick == 1 ? e.health : e.skill);
  }
}

TEST_P(ValueRule, BuysTheCheapestStepsOfTheEquippedGunAndCharacterThatLeaveTheReserve) {
  const UpgradeCase c = GetParam();
  home.store().SetInt(ProgressKeys::TotalCoin, c.coins);
  home.store().SetInt(ProgressKeys::CurrentCharacterEquip, c.character);
  home.store().SetInt(ProgressKeys::GunEquip, c.gun);
  if (c.character == 2) home.store().SetInt(ProgressKeys::CharGordonUnlock, 1);
  if (c.gun == 9) home.store().SetInt(ProgressKeys::GunHUnlock, 1);
  home.Open();
  const Expected want = Greedy(home.bed.resources(), c.gun, c.character, c.coins, c.reserve);
  ASSERT_FALSE(c.coins > 0 && want.prices.empty()) << "a case that buys nothing needs no coins";

  ASSERT_TRUE(Upgrade(c.reserve));
  std::vector<int> paid;
  for (const auto& p : errands.purchases()) paid.push_back(p["price"].get<int>());
  EXPECT_EQ(paid, want.prices) << errands.purchases().dump(1);
  int sum = 0;
  for (int price : paid) sum += price;
  EXPECT_EQ(Coins(), c.coins - sum);
  EXPECT_GE(Coins(), c.reserve);
  EXPECT_EQ(UpgradeTracks::DamageSteps(c.gun), want.damage);
  EXPECT_EQ(UpgradeTracks::HPSteps(c.character), want.health);
  EXPECT_EQ(UpgradeTracks::SkillSteps(c.character), want.skill);
  // The steps are named after what the screen showed, and the inventory is closed again.
  const std::string gunName = c.gun == 9 ? "gun H" : "gun M";
  const std::string characterName = c.character == 2 ? "Gordon" : "Meii";
  for (const auto& p : errands.purchases()) {
    const std::string what = p["what"];
    EXPECT_TRUE(what.ends_with(what.starts_with("damage") ? gunName : characterName)) << what;
  }
  EXPECT_EQ(home.home().currentScreen, game::HomeScreenManager::SCREEN::Home);
  EXPECT_EQ(home.store().GetInt(ProgressKeys::GunEquip), c.gun);
  EXPECT_EQ(home.store().GetInt(ProgressKeys::CurrentCharacterEquip), c.character);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueRule,
    ::testing::Values(UpgradeCase{"NoCoins", 1, 1, 0, 0}, UpgradeCase{"KeepsTheRefill", 1, 1, 1000, 300},
                      UpgradeCase{"SpendsAll", 1, 1, 1000, 0}, UpgradeCase{"Rich", 1, 1, 6000, 450},
                      UpgradeCase{"Gordon", 2, 1, 1500, 0}, UpgradeCase{"GunH", 1, 9, 2000, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeErrandsTest, AFirstDayCollectsTheCalendarTheFreeGiftAndTheFreeSpinOnce) {
  // A new day: today's gift not collected, so the calendar comes up by itself.
  home.store().SetInt(game::DailyGift::stringStReceived, 0);
  home.store().SetInt(game::DailyGift::stringNumberDayReceived, 0);
  home.Open();
  const int coins = Coins(), gems = Gems();
  errands.Begin(tick);
  ASSERT_TRUE(Play([&](long t) { return errands.Collect(t); }, 120));

  std::set<std::string> what;
  int gainedCoins = 0, gainedGems = 0;
  for (const auto& claim : errands.claims()) {
    what.insert(claim["what"].get<std::string>());
    gainedCoins += claim["reward"]["coins"].get<int>();
    gainedGems += claim["reward"]["gems"].get<int>();
  }
  EXPECT_EQ(what, (std::set<std::string>{"daily gift", "free gift", "lucky wheel free spin"}))
      << errands.claims().dump(1);
  // Every claim's reward is what the wallet gained (a wheel prize of items adds neither).
  EXPECT_EQ(Coins() - coins, gainedCoins);
  EXPECT_EQ(Gems() - gems, gainedGems);
  EXPECT_EQ(home.home().currentScreen, game::HomeScreenManager::SCREEN::Home);
  EXPECT_FALSE(HomeTestBed::Shown(home.Find("DailyGiftLayer")));

  // The next visit of the same day finds nothing ready.
  const std::size_t claims = errands.claims().size();
  errands.Begin(tick);
  ASSERT_TRUE(Play([&](long t) { return errands.Collect(t); }, 60));
  EXPECT_EQ(errands.claims().size(), claims) << errands.claims().dump(1);
}

struct FreeGiftCase {
  const char* name;
  float secondsLeft;  // the count-down saved on the last visit
  int giftsToday;
  bool dueAtOnce, dueLater;
};

class FreeGiftDue : public Errands<GiftsTestBed>, public ::testing::WithParamInterface<FreeGiftCase> {};

// On the way out the pilot reads the free gift's button: a count-down tells it
// when to come back for the next offer, an offer left waiting calls it back at
// once, and "次数已满" (today's last offer taken) never.
TEST_P(FreeGiftDue, TheFreeGiftCallsThePilotHomeOnceTheCountDownItSawHasRunOut) {
  const FreeGiftCase c = GetParam();
  home.CalendarDone();
  home.store().SetInt("NumberFreeGiff", c.giftsToday);
  home.StoreTime("FirstTimeFreeGiff", home.world().runtime().clock().NowUtcTicks());
  home.store().SetFloat("SaveCurrentSecond", c.secondsLeft);
  home.Open();
  errands.NoteFreeGift();
  EXPECT_EQ(errands.FreeGiftDue(), c.dueAtOnce);
  home.world().StepSeconds(c.secondsLeft / 2);
  EXPECT_EQ(errands.FreeGiftDue(), c.dueAtOnce);
  home.world().StepSeconds(c.secondsLeft / 2 + 1.5);
  EXPECT_EQ(errands.FreeGiftDue(), c.dueLater);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeGiftDue,
                         ::testing::Values(FreeGiftCase{"CountingDown", 5, 1, false, true},
                                           FreeGiftCase{"OnOffer", 0, 1, true, true},
                                           FreeGiftCase{"LimitReached", 5, 10, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
