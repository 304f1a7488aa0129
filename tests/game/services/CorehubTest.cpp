// The development ad service and the event hub: rewarded videos answer through
// the hub after a short real-time delay (also while the game is frozen), the
// failure setting, and subscriptions that change during a delivery.
#include <gtest/gtest.h>

#include "game/progress/ProgressTestBed.h"
#include "game/services/corehub/CorehubTicker.h"
#include "game/services/corehub/GameEntry.h"

using namespace game::Corehub;

namespace {

// Runs the ad service on a simulated world and records what comes back through the event hub.
// Before each test body a ticker goes onto a persistent object and one subscription starts writing
// rewarded-video answers into results, as the tag plus :ok or :fail. The tests request videos,
// step the world and compare that list, so both the number and the order of answers count. The
// handle is kept so that a test can take the subscription off again.
struct CorehubTest : ::testing::Test {
  CorehubTest() {
    bed.world.runtime().scenes().persistent().CreateObject("Corehub").AddComponent<CorehubTicker>();
    handle = GameEntry::Event().Subscribe(
        RewardedVideoAdEventArgs::EventId, [this](const void*, const GameEventArgs& e) {
          const auto& video = static_cast<const RewardedVideoAdEventArgs&>(e);
          results.push_back(video.Args + (video.IsSuccess ? ":ok" : ":fail"));
        });
  }
  testing_support::ProgressTestBed bed;
  std::vector<std::string> results;
  int handle = 0;
};

TEST_F(CorehubTest, RewardedVideosAnswerAfterADelayOfRealTime) {
  AdComponent& ads = GameEntry::Ad();
  ads.ShowRewardedVideoAd("Revive");
  bed.world.time().SetTimeScale(0);  // the revive dialog freezes the game
  // Stops two frames short of the delay at 60 frames a second, and the next three frames cross it.
  // A delay of 1 s would give 58 silent frames and an answer by frame 61.
  bed.world.Step(static_cast<int>(ads.rewardedDelaySeconds * 60) - 2);
  EXPECT_TRUE(results.empty()) << "not at once";
  bed.world.Step(3);
  EXPECT_EQ(results, std::vector<std::string>{"Revive:ok"});
  bed.world.StepSeconds(5);
  EXPECT_EQ(results.size(), 1u) << "one event per request";
}

TEST_F(CorehubTest, TheFailureSettingReportsEveryVideoAsFailed) {
  GameEntry::Ad().SetRewardedResult(AdComponent::RewardedResult::Failed);
  GameEntry::Ad().ShowRewardedVideoAd("GemShard");
  GameEntry::Ad().ShowRewardedVideoAd("Coin");
  bed.world.StepSeconds(2);
  EXPECT_EQ(results, (std::vector<std::string>{"GemShard:fail", "Coin:fail"}));
}

TEST_F(CorehubTest, HandlersMayUnsubscribeAndAskAgainDuringADelivery) {
  EventComponent& hub = GameEntry::Event();
  int second = 0;
  int secondHandle = 0;
  secondHandle = hub.Subscribe(RewardedVideoAdEventArgs::EventId, [&](const void*, const GameEventArgs&) {
    ++second;
    // The handle is captured by reference because Subscribe returns it only after the lambda has
    // been built.
    hub.Unsubscribe(RewardedVideoAdEventArgs::EventId, secondHandle);
    GameEntry::Ad().ShowRewardedVideoAd("LuckyWhee");
  });
  GameEntry::Ad().ShowRewardedVideoAd("Recovery_HP");
  bed.world.StepSeconds(1.5);
  EXPECT_EQ(second, 1);
  bed.world.StepSeconds(1.5);
  EXPECT_EQ(second, 1) << "unsubscribed inside its own delivery";
  // The fixture's own handler hears both videos, including the one requested inside the delivery.
  EXPECT_EQ(results, (std::vector<std::string>{"Recovery_HP:ok", "LuckyWhee:ok"}));
  hub.Unsubscribe(RewardedVideoAdEventArgs::EventId, handle);
  EXPECT_EQ(hub.Count(RewardedVideoAdEventArgs::EventId), 0);
}

TEST_F(CorehubTest, NativeAdsStayWhileTheServiceHoldsThem) {
  AdComponent& ads = GameEntry::Ad();
  ads.ShowNativeAd(true);
  ads.TimeEnable = true;
  ads.HideNativeAd();
  EXPECT_TRUE(ads.nativeAdShown());
  ads.TimeEnable = false;
  ads.HideNativeAd();
  EXPECT_FALSE(ads.nativeAdShown());
}

}  // namespace
