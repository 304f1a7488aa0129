// The pilot end to end, through the real executable: it plays the first level
// of the world to its victory through the touch controls alone, and the run
// ends on its own once the result dialog has credited the coins; a try room
// ends when the pilot leaves it by its door.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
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

  // Back home after the first level: today's gift collected, then upgrade steps
  // bought, the cheapest first (the M gun's first damage step is the cheapest of all).
  const nlohmann::ordered_json& claims = run.report["claims"];
  const nlohmann::ordered_json& purchases = run.report["purchases"];
  ASSERT_FALSE(claims.empty()) << run.report.dump(2);
  EXPECT_EQ(claims[0]["what"], "daily gift");
  EXPECT_GT(claims[0]["reward"]["coins"].get<int>(), 0);
  ASSERT_FALSE(purchases.empty()) << run.report.dump(2);
  EXPECT_EQ(purchases[0]["what"], "damage step 1 of gun M");
  int gems = 0;
  for (const auto& claim : claims) {
    EXPECT_GE(claim["when"].get<double>(), levels[1]["game_seconds"].get<double>()) << claim.dump();
    gems += claim["reward"]["gems"].get<int>();
  }
  int lastPrice = 0;
  for (const auto& purchase : purchases) {
    EXPECT_GE(purchase["price"].get<int>(), lastPrice) << "cheapest first: " << purchases.dump(1);
    lastPrice = purchase["price"].get<int>();
  }
  // Gems come only from claims here, and nothing spends them.
  EXPECT_EQ(run.report["gems"].get<int>(), gems) << run.report.dump(2);
}

// A Hard campaign plays Normal only until Hard opens (best Normal level 5),
// then goes on in Hard: here a player who won the intro, then "Stage 1-3",
// so one more Normal level opens Hard.
TEST(Autoplay, AHardCampaignGoesOnInHardAsSoonAsItIsOpen) {
  namespace fs = std::filesystem;
  const fs::path data = fs::path(SALVO_BINARY_DIR) / "autoplay-hard-campaign";
  fs::remove_all(data);
  const std::string store = (data / "store").string(), report = (data / "report.json").string();
  const std::string runs[] = {"--mode 1 --seconds 100", "--scene \"Stage 1-3\" --mode 1 --seconds 600",
                              "--mode 2 --seconds 420 --report " + report};
  for (const std::string& run : runs) {
    auto [code, err] = testing_support::RunSalvoIn(store, "--headless --autoplay " + run);
    ASSERT_EQ(code, 0) << run << ": " << err;
  }
  std::ifstream in(report);
  const nlohmann::ordered_json run = nlohmann::ordered_json::parse(in, nullptr, false);
  fs::remove_all(data);
  ASSERT_TRUE(run.is_object());
  const nlohmann::ordered_json& levels = run["levels"];
  ASSERT_GE(levels.size(), 2u) << run.dump(2);
  EXPECT_EQ(levels[0]["scene"], "Stage 1-4");
  EXPECT_EQ(levels[0]["mode"], 1);
  EXPECT_EQ(levels[0]["result"], "victory") << levels[0].dump();
  EXPECT_EQ(levels[1]["scene"], "Stage 1-1");
  for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_EQ(levels[i]["mode"], 2) << levels[i].dump();
}

}  // namespace
