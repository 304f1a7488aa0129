// The pilot end to end, through the real executable: it plays the first level
// of the world to its victory through the touch controls alone, and the run
// ends on its own once the result dialog has credited the coins; a try room
// ends when the pilot leaves it by its door.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "RunSalvo.h"

namespace {

struct PilotRun {
  nlohmann::ordered_json report;
  std::string log;
};

/// Runs `scene` with the pilot (capped at `capSeconds` of simulated time) and
/// reads its report and log; an empty `scene` plays the campaign from the launch.
PilotRun Play(const std::string& scene, const std::string& extra, double capSeconds) {
  const std::string base = std::string(SALVO_BINARY_DIR) + "/autoplay-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::string report = base + ".json", log = base + ".log";
  const std::string sceneOption = scene.empty() ? "" : "--scene \"" + scene + "\" ";
  auto [code, err] =
      testing_support::RunSalvo("--headless --autoplay " + sceneOption + extra + " --seconds " +
                                std::to_string(capSeconds) + " --report " + report + " --log " + log);
  EXPECT_EQ(code, 0) << err;
  PilotRun run;
  std::ifstream in(report);
  run.report = nlohmann::ordered_json::parse(in, nullptr, false);
  std::ifstream logIn(log);
  std::stringstream text;
  text << logIn.rdbuf();
  run.log = text.str();
  std::remove(report.c_str());
  std::remove(log.c_str());
  return run;
}

TEST(Autoplay, ThePilotWinsTheFirstLevelInNormalAndTheRunEndsAtTheResult) {
  constexpr double kCap = 600;
  PilotRun run = Play("Stage 1-1", "--mode 1", kCap);
  ASSERT_TRUE(run.report.is_object()) << run.log;
  EXPECT_EQ(run.report["result"], "victory") << run.report.dump(2);
  EXPECT_TRUE(run.report["rank"].is_string());
  EXPECT_GT(run.report["kills"].get<int>(), 10);
  EXPECT_GT(run.report["coins"].get<int>(), 0);
  // Ended by the result dialog, well before the cap.
  EXPECT_LT(run.report["frames"].get<long>(), static_cast<long>(kCap * 60));
  EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
}

TEST(Autoplay, ATrialEndsWhenThePilotLeavesTheTryRoomByItsDoor) {
  PilotRun run = Play("Try Room", "--character 2", 300);
  ASSERT_TRUE(run.report.is_object()) << run.log;
  EXPECT_EQ(run.report["result"], "victory") << run.report.dump(2);
  EXPECT_EQ(run.report["character"], 2);
  EXPECT_TRUE(run.report["rank"].is_null());
  EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
}

// From an empty data folder the campaign goes the player's road: the story
// skipped, the intro won, then the home screen's best open level, which is
// "Stage 1-1" and is won too; every level played has its entry.
TEST(Autoplay, TheCampaignSkipsTheStoryWinsTheIntroAndThenTheFirstLevel) {
  constexpr double kCap = 300;
  PilotRun run = Play("", "--mode 1", kCap);
  ASSERT_TRUE(run.report.is_object()) << run.log;
  const nlohmann::ordered_json& levels = run.report["levels"];
  ASSERT_GE(levels.size(), 2u) << run.report.dump(2);
  EXPECT_EQ(levels[0]["scene"], "Stage 0");
  EXPECT_EQ(levels[0]["result"], "victory") << levels[0].dump(2);
  EXPECT_EQ(levels[1]["scene"], "Stage 1-1");
  EXPECT_EQ(levels[1]["mode"], 1);
  EXPECT_EQ(levels[1]["result"], "victory") << levels[1].dump(2);
  EXPECT_TRUE(levels[1]["rank"].is_string());
  EXPECT_GT(levels[1]["coins"].get<int>(), 0);
  // Each entry says what the wallet held after it and when it ended; the wallet started empty.
  EXPECT_GE(levels[0]["coins_held"].get<int>(), levels[0]["coins"].get<int>()) << levels[0].dump(2);
  EXPECT_GT(levels[1]["game_seconds"].get<double>(), levels[0]["game_seconds"].get<double>());
  // The coins earned are in the wallet at the end (less what refills cost).
  EXPECT_GT(run.report["coins"].get<int>(), 0);
  EXPECT_TRUE(run.report["gems"].is_number());
  EXPECT_DOUBLE_EQ(run.report["game_seconds"].get<double>(), run.report["frames"].get<long>() / 60.0);
  EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
}

}  // namespace
