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

/// Runs `scene` with the pilot (capped at `capSeconds` of simulated time) and reads its report and log.
PilotRun Play(const std::string& scene, const std::string& extra, double capSeconds) {
  const std::string base = std::string(SALVO_BINARY_DIR) + "/autoplay-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::string report = base + ".json", log = base + ".log";
  auto [code, err] = testing_support::RunSalvo("--headless --autoplay --scene \"" + scene + "\" " + extra +
                                               " --seconds " + std::to_string(capSeconds) + " --report " +
                                               report + " --log " + log);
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

}  // namespace
