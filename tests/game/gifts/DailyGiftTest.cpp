// The seven-day calendar on the real home screen: the first offer, the day
// worked out from the last collection (04:00, missed days, the day of the
// month, a clock set back), collecting once through the wallet, day 7.
#include <gtest/gtest.h>

#include "game/gifts/DailyGift.h"
#include "game/gifts/DayObj.h"
#include "game/gifts/GiftsTestBed.h"

namespace {

using game::DailyGift;
using testing_support::GiftsTestBed;

// The calendar works out its offer when the home screen starts, from a started flag, the last day
// number and the time of the last collection. The tests therefore write those keys and set the
// clock first, and only then call Open or Visit. A change to the store or the clock made later has
// no effect on the offer until the next visit.
class DailyGiftTest : public ::testing::Test {
 protected:
  // A started cycle: day `day` last collected at the given local time.
  void CollectedBefore(int day, std::int64_t when) {
    bed.store().SetInt(DailyGift::stringStReceived, 1);
    bed.store().SetInt(DailyGift::stringNumberDayReceived, day);
    bed.StoreTime(DailyGift::stringDayEnd, when);
  }
  GiftsTestBed bed;
};

TEST_F(DailyGiftTest, TheFirstVisitOffersDayOneEvenBefore4AndPaysItOnce) {
  // With the three keys gone the store looks as it does before a first launch.
  for (const char* key :
       {DailyGift::stringStReceived, DailyGift::stringNumberDayReceived, DailyGift::stringDayEnd})
    bed.store().DeleteKey(key);
  bed.At(2026, 3, 10, 2, 30);
  bed.Open();
  EXPECT_TRUE(bed.daily().stReceived);
  EXPECT_EQ(DailyGift::numberDayReceived, 1);
  EXPECT_TRUE(bed.daily().isOpen()) << "the calendar comes up by itself";
  EXPECT_TRUE(GiftsTestBed::Shown(bed.daily().badge));
  const int coins = bed.Coins();
  bed.Tap("DailyGiftClaim");
  // dayObj counts from 0, so day 1 is dayObj[0] and day 7 is dayObj[6].
  EXPECT_EQ(bed.Coins(), coins + bed.daily().dayObj[0]->coin);
  EXPECT_FALSE(GiftsTestBed::Shown(bed.daily().badge));
  const auto stamped = game::StoredDateTime::Decode(bed.store().GetString(DailyGift::stringDayEnd));
  ASSERT_TRUE(stamped);
  EXPECT_NEAR(static_cast<double>(bed.world().runtime().clock().NowUtcTicks() - *stamped), 0, 1e7)
      << "collected now (within a second)";
  // After a collection the calendar closes by itself; the next tap on the home screen needs it
  // gone.
  bed.world().StepSeconds(2.5);
  EXPECT_FALSE(bed.daily().isOpen());

  // Opened again the same day: nothing more to collect, and it says so.
  bed.Tap("DailyGift");
  bed.world().StepSeconds(0.5);
  bed.Tap("DailyGiftClaim");
  EXPECT_EQ(bed.Notice(), "今天已经获得奖励了");
  EXPECT_EQ(bed.Coins(), coins + bed.daily().dayObj[0]->coin);
  // A new visit the same day neither offers nor shows the calendar.
  bed.Visit(60);
  EXPECT_FALSE(bed.daily().stReceived);
  EXPECT_FALSE(bed.daily().isOpen());
  EXPECT_TRUE(bed.daily().dayObj[0]->tickReceived->activeSelf());
}

// One row of the offer table. The collection is placed in January 2026 by the test, so only the
// visit carries a month.
struct OfferCase {
  const char* what;
  int lastDay;
  int collectedDay, collectedHour, collectedMinute;
  int visitMonth, visitDay, visitHour, visitMinute;
  int offered;  // the day on offer, 0 for none
};

class DailyOfferTest : public DailyGiftTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(DailyOfferTest, TheDayOnOfferFollowsTheLastCollection) {
  const OfferCase& c = GetParam();
  CollectedBefore(c.lastDay, bed.Ticks(2026, 1, c.collectedDay, c.collectedHour, c.collectedMinute));
  bed.At(2026, c.visitMonth, c.visitDay, c.visitHour, c.visitMinute);
  bed.Open();
  EXPECT_EQ(bed.daily().stReceived, c.offered != 0) << c.what;
  // The number moves on when a day is offered, before it is collected. With day 1 collected and
  // day 2 on offer both the field and the store read 2; with no offer both stay at 1.
  EXPECT_EQ(DailyGift::numberDayReceived, c.offered ? c.offered : c.lastDay) << c.what;
  EXPECT_EQ(bed.store().GetInt(DailyGift::stringNumberDayReceived), c.offered ? c.offered : c.lastDay);
  // Without an offer the index would be -1.
  if (c.offered) {
    EXPECT_TRUE(bed.daily().dayObj[c.offered - 1]->todayEff->activeSelf()) << c.what;
  }
}

// From 5 January 23:30 to 6 January 04:10 is 4 h 40 min, no whole day, yet 04:00 has passed and
// day 2 is offered. 47 hours count as one whole day and still continue the cycle; 49 hours, from
// the 7th at 10:00 to the 9th at 11:00, count as two and restart it. 5 February after 5 January
// offers nothing, since the day of the month is the same.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyOfferTest,
    ::testing::Values(OfferCase{"after midnight, before 4", 1, 5, 23, 30, 1, 6, 0, 30, 0},
                      OfferCase{"at 04:10 the next day (d = 0)", 1, 5, 23, 30, 1, 6, 4, 10, 2},
                      OfferCase{"47 hours later is one whole day", 1, 5, 10, 0, 1, 7, 9, 0, 2},
                      OfferCase{"two whole days start the cycle again", 4, 7, 10, 0, 1, 9, 11, 0, 1},
                      OfferCase{"the same day of another month", 3, 5, 10, 0, 2, 5, 12, 0, 0},
                      OfferCase{"the day after it, a month later", 3, 5, 10, 0, 2, 6, 12, 0, 1},
                      OfferCase{"after day 7 comes day 1", 7, 5, 10, 0, 1, 6, 10, 0, 1},
                      OfferCase{"a clock set back before the collection", 3, 20, 10, 0, 1, 12, 10, 0, 0},
                      OfferCase{"the clock past it again on another day", 3, 20, 10, 0, 1, 21, 9, 0, 4}));

TEST_F(DailyGiftTest, ACycleStartedButNeverCollectedOffersDayOneOnTheFirstOfAMonth) {
  bed.store().SetInt(DailyGift::stringStReceived, 1);
  bed.store().SetInt(DailyGift::stringNumberDayReceived, 1);
  // The zero stamp means that nothing was collected yet. On the first of a month the rule against
  // the same day of another month must not take it for a collection.
  bed.store().SetString(DailyGift::stringDayEnd, game::StoredDateTime::Encode(0));
  bed.At(2026, 4, 1, 9, 0);
  bed.Open();
  EXPECT_TRUE(bed.daily().stReceived);
  EXPECT_EQ(DailyGift::numberDayReceived, 1);
}

TEST_F(DailyGiftTest, DaySevenGivesGordonOnceThenGems) {
  // The bed's clock starts on 10 March at 12:00, 26 hours after this collection: one whole day, so
  // day 7 follows.
  CollectedBefore(6, bed.Ticks(2026, 3, 9, 10, 0));
  bed.Open();
  ASSERT_EQ(DailyGift::numberDayReceived, 7);
  game::DayObj& seventh = *bed.daily().dayObj[6];
  EXPECT_EQ(seventh.textDay7->text, game::DayObj::kGordonName);
  const int gems = bed.Gems();
  bed.Tap("DailyGiftClaim");
  EXPECT_EQ(bed.store().GetInt(game::ProgressKeys::CharGordonUnlock), 1);
  EXPECT_EQ(bed.Gems(), gems) << "Gordon is the whole gift";

  // The next cycle's day 7 shows and pays the gems.
  CollectedBefore(6, bed.Ticks(2026, 3, 10, 10, 0));
  // Day 6 is written straight into the store instead of playing a second cycle; 24 hours later day
  // 7 is due again.
  bed.At(2026, 3, 11, 10, 0);
  bed.Visit(0);
  ASSERT_EQ(DailyGift::numberDayReceived, 7);
  // Gordon is already unlocked, so the card shows the gem amount in place of his name.
  EXPECT_EQ(bed.daily().dayObj[6]->textDay7->text, std::to_string(bed.daily().dayObj[6]->gem));
  bed.Tap("DailyGiftClaim");
  EXPECT_EQ(bed.Gems(), gems + bed.daily().dayObj[6]->gem);
}

TEST_F(DailyGiftTest, TheBackKeyClosesTheCalendarWithoutAskingToQuit) {
  bed.Open();
  ASSERT_TRUE(bed.daily().isOpen());
  bed.Back();
  bed.world().StepSeconds(1);
  EXPECT_FALSE(bed.daily().isOpen());
  // The calendar uses up the key press; had it passed through to the home screen, the quit popup
  // would be up.
  EXPECT_EQ(bed.popups().currentPopup, game::PopupManager::Popup::None);
  EXPECT_FALSE(bed.popups().isShowPopupQuitGame);
}

}  // namespace
