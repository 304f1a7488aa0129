// The community panel on the real home screen: friend rewards paid once (also
// across a restart), the share wait saved on leaving, and pages opened only
// at allowed https addresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "game/gifts/GiftsTestBed.h"

namespace {

using game::CommunityManager;
using testing_support::GiftsTestBed;

// The calendar is marked as collected first, so it does not come up over the home screen and the
// taps reach the community panel. Rewards and the share wait are then checked through the notice,
// the balances and the store, with a restart or a visit between to show what is kept.
class CommunityTest : public ::testing::Test {
 protected:
  CommunityTest() { bed.CalendarDone(); }
  void OpenPanel(int friends) {
    bed.Open();
    // The manager belongs to the loaded home scene, so the friend count is set after Open, and
    // again after a restart.
    bed.community().numberFriend = friends;
    bed.Tap("Community");
    bed.world().StepSeconds(0.4);
  }
  GiftsTestBed bed;
};

TEST_F(CommunityTest, WithNoFriendsEveryClaimAsksForMore) {
  OpenPanel(0);
  const int coins = bed.Coins(), gems = bed.Gems();
  for (const char* claim : {"ClaimFriend1", "ClaimFriend5", "ClaimFriend10", "ClaimFriend20"}) {
    bed.Tap(claim);
    EXPECT_EQ(bed.Notice(), CommunityManager::kNeedFriends) << claim;
  }
  EXPECT_EQ(bed.Coins(), coins);
  EXPECT_EQ(bed.Gems(), gems);
}

TEST_F(CommunityTest, EachFriendRewardIsPaidOnceEvenAfterARestart) {
  // Seven friends are enough for the rewards at 1 and 5 but not for the one at 10.
  OpenPanel(7);
  const int coins = bed.Coins();
  bed.Tap("ClaimFriend1");
  EXPECT_EQ(bed.Notice(), "金币+1000");
  bed.Tap("ClaimFriend5");
  // 1000 for the first reward and 5000 for the second make 6000.
  EXPECT_EQ(bed.Coins(), coins + 6000);
  EXPECT_EQ(bed.store().GetInt("RewardFriend5"), 1);
  // The argument is a reward's number, not a friend count: 3 and 4 are the two rewards just
  // claimed.
  bed.community().ClaimReward(4);
  EXPECT_EQ(bed.Notice(), CommunityManager::kAlreadyClaimed);
  bed.Tap("ClaimFriend10");
  EXPECT_EQ(bed.Notice(), CommunityManager::kNeedFriends);
  bed.Restart(60);
  bed.community().numberFriend = 7;
  bed.community().ClaimReward(3);
  EXPECT_EQ(bed.Notice(), CommunityManager::kAlreadyClaimed);
  EXPECT_EQ(bed.Coins(), coins + 6000);
  EXPECT_FALSE(bed.community().btnClaim[0]->interactable);
  EXPECT_EQ(bed.community().textClaim[0]->text, CommunityManager::kDone);
}

TEST_F(CommunityTest, TheShareWaitIsSavedOnLeavingAndRunsOn) {
  OpenPanel(0);
  bed.Tap("CommunityShare");
  EXPECT_FALSE(bed.community().canShare);
  EXPECT_FALSE(bed.community().btnShare->interactable);
  // Called directly, because the button no longer takes presses.
  bed.community().Share();
  EXPECT_EQ(bed.Notice(), CommunityManager::kWaitShare);
  bed.Back();
  bed.Visit(3600);
  // The store keeps the wait as it stood on leaving, 5 h or 18000 s; the hour away comes off on
  // return, leaving 14400 s. The 10 s of leeway cover the time the screens take.
  EXPECT_NEAR(bed.store().GetFloat(CommunityManager::kSaveShare), 5 * 3600, 10);
  EXPECT_NEAR(bed.community().timer, 4 * 3600, 10);
  EXPECT_TRUE(bed.world().log().Contains("save time count down share fb "));
}

TEST_F(CommunityTest, PagesOpenOnlyAtAllowedHttpsAddresses) {
  bed.Open();
  std::vector<std::string> opened;
  bed.world().runtime().device().SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  CommunityManager& m = bed.community();
  m.LikeUs();
  EXPECT_TRUE(opened.empty()) << "no page configured, nothing opens";
  m.webPrefixes[0] = "https://community.example/pages/";
  m.webPrefixes[1] = "http://community.example/groups/";
  // A space, a slash, a semicolon and quotes are refused. A dot or a hyphen alone is not, as the
  // accepted id below shows.
  for (const char* bad : {"salvo game", "../x", "a;rm -rf", "\"q\""}) {
    m.idFanPage = bad;
    EXPECT_FALSE(m.OpenPage(game::SocialManager::Page::FanPage)) << bad;
  }
  // The id itself is acceptable, so only the prefix can be the reason for the refusal.
  m.idGroup = "salvo";
  m.JoinGroup();
  EXPECT_TRUE(opened.empty()) << "a plain http prefix is refused";
  m.idFanPage = "salvo.game-1";
  m.LikeUs();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://community.example/pages/salvo.game-1"}));
}

}  // namespace
