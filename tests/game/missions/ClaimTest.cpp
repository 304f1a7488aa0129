// Claims pay through the wallet exactly once: a daily mission's coins and
// gems, the bonus for all three, an achievement step with the next one
// offered after it; nothing pays again after a restart on the same day.
#include <gtest/gtest.h>

#include "game/missions/Achievement.h"
#include "game/missions/MissionTestBed.h"
#include "game/rewards/Notification.h"

namespace {

using game::DailyMissionContext;
using testing_support::At;
using testing_support::MissionRun;
using testing_support::TempDir;

// Records are kept by kind of mission, not by slot, so the slot is first turned into today's kind.
// The row that applies within the record comes separately from RowOf.
const game::DataDailyMission& SlotRecord(MissionRun& run, int slot) {
  return run.Record(DailyMissionContext::IdOf(slot));
}

TEST(ClaimTest, AFinishedMissionPaysItsRewardOnceAcrossARestart) {
  TempDir data;
  int coins = 0, gems = 0;
  {
    MissionRun run(data.path(), At(3, 10, 12));
    EXPECT_FALSE(run.daily().ClaimSlot(1)) << "nothing to claim before the mission is done";
    run.Finish(1);
    // One kind holds several rows with their own rewards, so the row drawn for the slot decides
    // what the claim pays.
    const int row = DailyMissionContext::RowOf(1);
    const int reward = SlotRecord(run, 1).rewardCoin[row], rewardGems = SlotRecord(run, 1).rewardGem[row];
    ASSERT_TRUE(run.daily().ClaimSlot(1));
    // The wallet of a fresh store starts at zero, so its balance after one claim equals the
    // reward.
    EXPECT_EQ(run.Coins(), reward);
    EXPECT_EQ(run.Gems(), rewardGems);
    EXPECT_EQ(game::Notification::Instance()->text(), "+" + std::to_string(reward) + "金币");
    EXPECT_FALSE(run.daily().ClaimSlot(1)) << "a claimed slot stays claimed";
    EXPECT_FALSE(run.daily().ClaimSlot(2)) << "slot 2 is not done";
    EXPECT_EQ(run.store().GetInt("stNumberFinish"), 1);
    coins = run.Coins();
    gems = run.Gems();
  }
  // At 01:30 the mission day of the 10th is still open, since a new one begins at 02:00. The slot
  // must therefore read back as claimed, and the different seed must not lead to a new draw.
  MissionRun again(data.path(), At(3, 11, 1, 30), 7);
  EXPECT_TRUE(game::DailyMissionManager::IsSlotClaimed(1));
  EXPECT_FALSE(again.daily().ClaimSlot(1));
  EXPECT_EQ(again.Coins(), coins);
  EXPECT_EQ(again.Gems(), gems);
  EXPECT_EQ(DailyMissionContext::numberFinish, 1);
}

TEST(ClaimTest, ClaimingAllThreeGrantsFiveGemsOncePerDay) {
  TempDir data;
  int gems = 0;
  {
    MissionRun run(data.path(), At(3, 10, 12));
    for (int slot = 1; slot <= 3; ++slot) {
      // Asked before each claim, so the bonus is refused with zero, one and two slots claimed.
      EXPECT_FALSE(run.daily().GetGemDaily()) << "not before the third claim";
      run.Finish(slot);
      ASSERT_TRUE(run.daily().ClaimSlot(slot));
    }
    // Taken after the third claim because the missions can pay gems themselves; only the five of
    // the bonus may be added from here on.
    const int before = run.Gems();
    ASSERT_TRUE(run.daily().GetGemDaily());
    EXPECT_EQ(run.Gems(), before + 5);
    EXPECT_EQ(game::Notification::Instance()->text(), "完成每日任务：获得5颗钻石");
    EXPECT_FALSE(run.daily().GetGemDaily());
    gems = run.Gems();
  }
  {
    MissionRun again(data.path(), At(3, 10, 20), 3);
    EXPECT_FALSE(again.daily().GetGemDaily());
    EXPECT_EQ(again.Gems(), gems);
  }
  // Past 02:00 on the next day, so both the slot claims and the mark for the bonus must be gone.
  MissionRun tomorrow(data.path(), At(3, 11, 9), 4);
  EXPECT_EQ(tomorrow.store().GetInt("stringGetGemDaily"), 0);
  EXPECT_FALSE(game::DailyMissionManager::IsSlotClaimed(1));
  for (int slot = 1; slot <= 3; ++slot) {
    tomorrow.Finish(slot);
    ASSERT_TRUE(tomorrow.daily().ClaimSlot(slot));
  }
  EXPECT_TRUE(tomorrow.daily().GetGemDaily()) << "a new day has its own bonus";
}

TEST(ClaimTest, AnAchievementStepPaysOnceAndTheNextStepIsOfferedAfterIt) {
  TempDir data;
  int coins = 0;
  {
    MissionRun run(data.path(), At(3, 10, 12));
    // A live reference: the view index checked after the claim is read through it.
    const game::DataAchivement& d = run.achievements().Line(1)->data;
    // The loop runs one past the target because the kill after it finishes the step: a target of
    // 10 takes 11 calls.
    for (int i = 0; i <= d.progressed[0]; ++i) run.achievements().AddKillEnemyNormal();
    const int reward = d.rewardCoin[0];
    ASSERT_GT(reward, 0);
    ASSERT_TRUE(run.achievements().GetButtonReceivedClear(1));
    EXPECT_EQ(run.Coins(), reward);
    // numberReceivedView is the index of the step on offer, so it moves from 0 to 1 with the
    // claim. Step 1 is still open, which is why a second claim fails and nothing is left
    // unclaimed.
    EXPECT_EQ(d.numberReceivedView, 1) << "step 1 is offered next";
    EXPECT_FALSE(run.achievements().GetButtonReceivedClear(1)) << "step 1 is not finished";
    EXPECT_EQ(run.store().GetInt("stringNumberTotalReceived"), 1);
    EXPECT_FALSE(game::AchievementManager::HasUnclaimed());
    coins = run.Coins();
  }
  MissionRun again(data.path(), At(3, 12, 12));
  EXPECT_EQ(again.achievements().Line(1)->data.numberReceivedView, 1);
  EXPECT_FALSE(again.achievements().GetButtonReceivedClear(1));
  EXPECT_EQ(again.Coins(), coins);
}

TEST(ClaimTest, WithoutAWalletNothingIsMarkedClaimed) {
  TempDir data;
  MissionRun run(data.path(), At(3, 10, 12));
  run.Finish(1);
  // Taken away after the mission is finished, so the missing wallet is the only reason for the
  // claim to fail. The slot must stay claimable, or the player would lose the reward.
  game::ShopManager::current = nullptr;
  EXPECT_FALSE(run.daily().ClaimSlot(1));
  EXPECT_FALSE(game::DailyMissionManager::IsSlotClaimed(1));
  EXPECT_TRUE(run.daily().CanClaimSlot(1));
}

}  // namespace
