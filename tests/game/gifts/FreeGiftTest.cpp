// The free gift on the real home screen: the offer for a rewarded video, the
// count-down across visits, restarts and a clock set back, the daily limit,
// and a failed video paying nothing.
#include <gtest/gtest.h>

#include "game/gifts/GiftsTestBed.h"
#include "game/services/corehub/GameEntry.h"

namespace {

using game::FreeGifManager;
using game::Corehub::AdComponent;
using game::Corehub::GameEntry;
using testing_support::GiftsTestBed;

class FreeGiftTest : public ::testing::Test {
 protected:
  FreeGiftTest() { bed.CalendarDone(); }
  // Taps the gift button and the popup's watch button, and lets the video run.
  void Watch() {
    bed.Tap("FreeGift");
    bed.world().StepSeconds(0.4);
    bed.Tap("FreeGiftWatch");
    bed.world().StepSeconds(GameEntry::Ad().rewardedDelaySeconds + 0.1);
  }
  std::string ButtonText() { return bed.freeGift().textTime->text; }
  GiftsTestBed bed;
};

TEST_F(FreeGiftTest, TheFirstOfferIsReadyAtOnceAndAWatchedVideoPaysItOnce) {
  bed.Open();
  FreeGifManager& gift = bed.freeGift();
  ASSERT_TRUE(gift.isFreeGiff);
  const bool coins = gift.isRewardCoin;
  EXPECT_EQ(ButtonText(), "+" + std::to_string(coins ? gift.numberCoinReward : gift.numberGemReward));
  const int before = coins ? bed.Coins() : bed.Gems();
  Watch();
  EXPECT_EQ(coins ? bed.Coins() : bed.Gems(),
            before + (coins ? gift.numberCoinReward : gift.numberGemReward));
  EXPECT_EQ(bed.Notice(), std::string(coins ? "金币+" : "钻石+") +
                              std::to_string(coins ? gift.numberCoinReward : gift.numberGemReward));
  EXPECT_EQ(bed.store().GetInt("NumberFreeGiff"), 1);
  EXPECT_FALSE(gift.isFreeGiff);
  EXPECT_NEAR(gift.timer, 300, 1);
  EXPECT_EQ(ButtonText(), "4:59");
  // Tapped during the count-down it names the interval, whatever is left.
  bed.world().StepSeconds(100);
  bed.Tap("FreeGift");
  EXPECT_EQ(bed.Notice(), "距离获得视频奖励时间:5分钟");
}

TEST_F(FreeGiftTest, AFailedVideoPaysNothingSaysSoAndKeepsTheOffer) {
  bed.Open();
  GameEntry::Ad().SetRewardedResult(AdComponent::RewardedResult::Failed);
  const bool coins = bed.freeGift().isRewardCoin;
  const int c = bed.Coins(), g = bed.Gems();
  Watch();
  EXPECT_EQ(bed.Coins(), c);
  EXPECT_EQ(bed.Gems(), g);
  EXPECT_EQ(bed.Notice(), FreeGifManager::kVideoFailed);
  EXPECT_TRUE(bed.freeGift().isFreeGiff);
  EXPECT_EQ(bed.freeGift().isRewardCoin, coins);
  EXPECT_EQ(bed.store().GetInt("NumberFreeGiff"), 0);
}

struct AwayCase {
  const char* what;
  bool restart;
  double away;
  bool ready;
  double left;  // seconds left when not ready
};

class FreeGiftAwayTest : public FreeGiftTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(FreeGiftAwayTest, TheCountDownRunsOnWhileThePlayerIsAway) {
  const AwayCase& c = GetParam();
  bed.store().SetInt("NumberFreeGiff", 1);
  bed.store().SetFloat("SaveCurrentSecond", 120);
  bed.Open();
  ASSERT_FALSE(bed.freeGift().isFreeGiff);
  c.restart ? bed.Restart(c.away) : bed.Visit(c.away);
  EXPECT_EQ(bed.freeGift().isFreeGiff, c.ready) << c.what;
  if (!c.ready) {
    EXPECT_NEAR(bed.freeGift().timer, c.left, 6) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Away, FreeGiftAwayTest,
                         ::testing::Values(AwayCase{"a visit 200 s later", false, 200, true, 0},
                                           AwayCase{"a visit 60 s later", false, 60, false, 60},
                                           AwayCase{"closed for an hour", true, 3600, true, 0},
                                           AwayCase{"closed for 30 s", true, 30, false, 90},
                                           AwayCase{"the clock set back an hour", false, -3600, false, 120}));

TEST_F(FreeGiftTest, TheTenthGiftOfADayFillsTheLimitUntil24HoursAfterTheFirst) {
  bed.store().SetInt("NumberFreeGiff", 9);
  bed.StoreTime("FirstTimeFreeGiff", bed.Ticks(2026, 3, 10, 8, 0));
  bed.Open();
  ASSERT_TRUE(bed.freeGift().isFreeGiff);
  Watch();
  EXPECT_EQ(bed.store().GetInt("NumberFreeGiff"), 10);
  EXPECT_EQ(ButtonText(), FreeGifManager::kLimitReached);
  bed.world().StepSeconds(FreeGifManager::kCloseSeconds + 0.1);
  bed.Tap("FreeGift");
  EXPECT_EQ(bed.Notice(), FreeGifManager::kLimitNotice);
  // 23 hours after the first gift of the day: still full.
  bed.At(2026, 3, 11, 7, 0);
  bed.Visit(0);
  EXPECT_EQ(ButtonText(), FreeGifManager::kLimitReached);
  // 24 hours after it the count starts again.
  bed.At(2026, 3, 11, 8, 1);
  bed.Visit(0);
  EXPECT_EQ(bed.store().GetInt("NumberFreeGiff"), 0);
  EXPECT_NE(ButtonText(), FreeGifManager::kLimitReached);
}

}  // namespace
