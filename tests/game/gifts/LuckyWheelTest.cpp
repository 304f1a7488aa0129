// The lucky wheel on the real home screen: the free spin on its count-down
// and daily limit, the gem spin, the video spin on its growing count-down,
// the back key while it spins, and what each spin pays.
#include <gtest/gtest.h>

#include "engine/ui/PrizeWheel.h"
#include "game/gifts/GiftsTestBed.h"
#include "game/gifts/LuckyWheelItemReward.h"
#include "game/services/corehub/GameEntry.h"

namespace {

using game::LuckyWheelManager;
using game::Corehub::AdComponent;
using game::Corehub::GameEntry;
using testing_support::GiftsTestBed;
using Screen = game::HomeScreenManager::SCREEN;
using Type = game::LuckyWheelItemReward::TypeReward;

// The tests store waits and counts, open the wheel and spin by tapping its buttons. The winning
// segment is fixed when a spin starts, so a test can read the item and the balance first, let the
// disc land and then compare. The calendar is marked as collected so that it does not cover the
// wheel button.
class LuckyWheelTest : public ::testing::Test {
 protected:
  LuckyWheelTest() { bed.CalendarDone(); }
  void OpenWheel() {
    bed.Open();
    bed.Tap("Wheel");
    bed.world().StepSeconds(0.5);
  }
  engine::ui::PrizeWheel& Disc() { return *bed.wheel().wheel; }
  // What the store holds of each reward kind.
  int Held(Type type) {
    // Coins and gems are read through the bed, health and grenades straight from their store keys,
    // so a payout of any of the four kinds can be compared before and after.
    switch (type) {
      case Type::Coin:
        return bed.Coins();
      case Type::Gem:
        return bed.Gems();
      case Type::HP:
        return bed.store().GetInt(game::ProgressKeys::TotalHP);
      case Type::Grenade:
        return bed.store().GetInt(game::ProgressKeys::TotalGrenade);
    }
    return 0;
  }
  // Lets the running spin end; returns the item it stopped on.
  game::LuckyWheelItemReward& Land() {
    EXPECT_TRUE(bed.world().StepUntil([&] { return !Disc().isSpinning(); }, 60 * 10));
    // One step more after the disc stops, so the payout is done before the caller reads a balance.
    bed.world().Step();
    return *Item(Disc().SegmentUnderPointer());
  }
  // Items are matched by their segment number, since the order in which the scene lists them need
  // not be the order on the disc. Null when no item has the number.
  game::LuckyWheelItemReward* Item(int segment) {
    for (game::LuckyWheelItemReward* item : Items())
      if (item->segment == segment) return item;
    return nullptr;
  }
  std::vector<game::LuckyWheelItemReward*> Items() {
    return bed.world().scene().FindObjectsOfType<game::LuckyWheelItemReward>(true);
  }
  GiftsTestBed bed;
};

TEST_F(LuckyWheelTest, TheFirstVisitSpinsFreeAndPaysWhatThePointerShows) {
  OpenWheel();
  LuckyWheelManager& m = bed.wheel();
  ASSERT_TRUE(LuckyWheelManager::isFreeSpin);
  EXPECT_TRUE(bed.store().HasKey("FirstTimeFreeSpin"));
  EXPECT_TRUE(GiftsTestBed::Shown(m.buttonFree));
  EXPECT_TRUE(m.btnVideoAdsToSpin->interactable) << "the video spin is ready too";
  bed.Tap("SpinFree");
  ASSERT_TRUE(m.isPlaying);
  const int target = Disc().target();
  ASSERT_GE(target, 0);
  game::LuckyWheelItemReward& won = *Item(target);
  // Read while the disc still turns: the reward is paid on landing, not at the press.
  const int before = Held(won.typeReward);
  // The addresses are compared, so it must be the very same item and not just an equal reward.
  // This call also runs the spin to its end, so the balance check has to come after it.
  EXPECT_EQ(&Land(), &won);
  EXPECT_EQ(Held(won.typeReward), before + won.Number);
  EXPECT_EQ(Disc().winner(), target);
  EXPECT_FALSE(m.isPlaying);
  EXPECT_EQ(bed.store().GetInt("NumberFreeSpin"), 1);
  // The free button gives way to the gem and video buttons; the count-down starts.
  EXPECT_FALSE(GiftsTestBed::Shown(m.buttonFree));
  EXPECT_TRUE(GiftsTestBed::Shown(m.buttonGemAds));
  // The free spin's wait is 20 minutes; the moment already gone makes 1200 s show as 19:59.
  EXPECT_EQ(m.textTime->text, "19:59");
  // Closing the wheel hides the win.
  bed.Back();
  EXPECT_EQ(Disc().winner(), -1);
}

TEST_F(LuckyWheelTest, TheBackKeyWaitsForTheDrawToFinish) {
  OpenWheel();
  bed.Tap("SpinFree");
  ASSERT_TRUE(bed.wheel().isPlaying);
  bed.Back();
  EXPECT_EQ(bed.Notice(), "等待抽奖结束");
  EXPECT_EQ(bed.home().currentScreen, Screen::Lucky_Wheel);
  bed.Tap(*bed.Find("Coins")->Find("Add"));
  EXPECT_EQ(bed.home().currentScreen, Screen::Lucky_Wheel) << "nor does the coin shop take over";
  Land();
  bed.Back();
  EXPECT_EQ(bed.home().currentScreen, Screen::Home);
}

TEST_F(LuckyWheelTest, AGemSpinTakesTenGemsOnceAndTooFewRefuse) {
  // Both waits are stored before the wheel opens, so neither the free nor the video spin is ready
  // and the gem spin is the one on offer.
  bed.store().SetFloat("SaveCurrentSecondToFreeSpin", 600);
  bed.store().SetFloat("SaveCurrentSecondVideoAdsToFreeSpin", 600);
  // Exactly the price of one spin.
  bed.store().SetInt(game::ProgressKeys::TotalGem, 10);
  OpenWheel();
  ASSERT_FALSE(LuckyWheelManager::isFreeSpin);
  bed.Tap("SpinGem");
  ASSERT_TRUE(bed.wheel().isPlaying);
  bed.Tap("SpinGem");  // a second press while it spins does nothing
  const Type won = Item(Disc().target())->typeReward;
  const int number = Item(Disc().target())->Number;
  Land();
  // 10 - 10 leaves 0, plus the winnings when the reward itself is gems.
  EXPECT_EQ(bed.Gems(), won == Type::Gem ? number : 0);
  // A second charge would make this 20.
  EXPECT_EQ(game::GameContext::totalGemsPayedLuckyWheel, 10);
  // A gem win of ten or more would pay for another spin, so the refusal is tried only below the
  // price.
  if (bed.Gems() < 10) {
    bed.world().StepSeconds(3);
    bed.Tap("SpinGem");
    EXPECT_EQ(bed.Notice(), "钻石不足");
    EXPECT_FALSE(bed.wheel().isPlaying);
  }
}

TEST_F(LuckyWheelTest, VideoSpinsWaitTwoMinutesThenThreeAndAFailedVideoGivesNoSpin) {
  // Only the free spin is held back; no video wait is stored, so that button is ready at once.
  bed.store().SetFloat("SaveCurrentSecondToFreeSpin", 600);
  OpenWheel();
  LuckyWheelManager& m = bed.wheel();
  GameEntry::Ad().SetRewardedResult(AdComponent::RewardedResult::Failed);
  ASSERT_TRUE(m.btnVideoAdsToSpin->interactable);
  bed.Tap("SpinVideo");
  // The ad service answers after its own delay; the extra 0.1 s makes sure the answer has arrived.
  bed.world().StepSeconds(GameEntry::Ad().rewardedDelaySeconds + 0.1);
  EXPECT_FALSE(m.isPlaying);
  EXPECT_EQ(bed.Notice(), LuckyWheelManager::kVideoFailed);
  EXPECT_TRUE(m.btnVideoAdsToSpin->interactable) << "the video button stays as it was";

  GameEntry::Ad().SetRewardedResult(AdComponent::RewardedResult::Watched);
  // The wait grows with the videos watched, 120 s after the first and 180 s after the second. The
  // loop asks the bed for the wheel each time, because Visit builds a new home screen and a
  // reference taken before it belongs to the old one.
  for (float wait : {120.0f, 180.0f}) {
    bed.Tap("SpinVideo");
    bed.world().StepSeconds(GameEntry::Ad().rewardedDelaySeconds + 0.1);
    ASSERT_TRUE(bed.wheel().isPlaying);
    Land();
    EXPECT_NEAR(bed.wheel().timer2, wait, 1);
    EXPECT_FALSE(bed.wheel().btnVideoAdsToSpin->interactable);
    // The wait runs on while the player is elsewhere.
    bed.Visit(wait);
    bed.Tap("Wheel");
    bed.world().StepSeconds(0.5);
    EXPECT_TRUE(bed.wheel().btnVideoAdsToSpin->interactable);
  }
  // The failed video is not counted.
  EXPECT_EQ(bed.store().GetInt("NumberVideoAdsToSpin"), 2);
}

struct AwayCase {
  const char* what;
  bool restart;
  // Seconds the clock moves while the player is away; a negative value sets it back.
  double away;
  bool freeReady;
};

class LuckyWheelAwayTest : public LuckyWheelTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(LuckyWheelAwayTest, TheCountDownsRunOnWhileThePlayerIsAway) {
  const AwayCase& c = GetParam();
  bed.store().SetFloat("SaveCurrentSecondToFreeSpin", 600);
  bed.store().SetFloat("SaveCurrentSecondVideoAdsToFreeSpin", 600);
  bed.Open();
  ASSERT_FALSE(LuckyWheelManager::isFreeSpin);
  c.restart ? bed.Restart(c.away) : bed.Visit(c.away);
  EXPECT_EQ(LuckyWheelManager::isFreeSpin, c.freeReady) << c.what;
  // timer2 is the video spin's wait. Both waits start at 600 s, so they run out together: 700 s
  // away ends both, 100 s leaves about 500.
  EXPECT_EQ(bed.wheel().timer2 <= 0, c.freeReady) << c.what;
  if (c.away < 0) {
    EXPECT_NEAR(bed.wheel().timer2, 600, 6) << "a clock set back neither shortens nor lengthens";
  }
}

INSTANTIATE_TEST_SUITE_P(Away, LuckyWheelAwayTest,
                         ::testing::Values(AwayCase{"a visit 700 s later", false, 700, true},
                                           AwayCase{"a visit 100 s later", false, 100, false},
                                           AwayCase{"closed for an hour", true, 3600, true},
                                           AwayCase{"the clock set back an hour", false, -3600, false}));

TEST_F(LuckyWheelTest, TheTenthFreeSpinUsesUpTheDayUntil24HoursAfterTheFirst) {
  // Nine spins are used, so one more fills the day's limit of ten. The video count is stored as
  // well to show that the new day clears both.
  bed.store().SetInt("NumberFreeSpin", 9);
  bed.store().SetInt("NumberVideoAdsToSpin", 3);
  bed.StoreTime("FirstTimeFreeSpin", bed.Ticks(2026, 3, 10, 8, 0));
  OpenWheel();
  bed.Tap("SpinFree");
  Land();
  EXPECT_EQ(bed.store().GetInt("NumberFreeSpin"), 10);
  EXPECT_EQ(bed.wheel().textTime->text, LuckyWheelManager::kUsedUp);
  EXPECT_FALSE(bed.wheel().isSetTime);
  // With the wait cleared, only the daily limit can still hold the free spin back.
  bed.store().SetFloat("SaveCurrentSecondToFreeSpin", 0);
  bed.At(2026, 3, 11, 7, 0);
  bed.Visit(0);
  EXPECT_EQ(bed.wheel().textTime->text, LuckyWheelManager::kUsedUp) << "still the same wheel day";
  EXPECT_FALSE(LuckyWheelManager::isFreeSpin);
  // The day runs from the first spin at 08:00, not from midnight: 07:00 was 23 hours after it,
  // 08:01 is just past 24.
  bed.At(2026, 3, 11, 8, 1);
  bed.Visit(0);
  EXPECT_EQ(bed.store().GetInt("NumberFreeSpin"), 0);
  EXPECT_EQ(bed.store().GetInt("NumberVideoAdsToSpin"), 0);
  EXPECT_TRUE(LuckyWheelManager::isFreeSpin);
}

}  // namespace
