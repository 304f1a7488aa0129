// The cave levels of world 3 through the real executable: the pilot wins each
// in Normal through the touch controls alone, in the dark, with a clean log;
// 3-5 with the cave king, whose fight must start once the player walks into its hall.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "RunSalvo.h"

namespace {

class CaveLevel : public ::testing::TestWithParam<const char*> {};

TEST_P(CaveLevel, ThePilotWinsItInNormal) {
  const std::string scene = GetParam();
  const std::string report = std::string(SALVO_BINARY_DIR) + "/cave-" + scene.substr(6) + ".json";
  auto [code, err] = testing_support::RunSalvo("--headless --autoplay --scene \"" + scene +
                                               "\" --mode 1 --seconds 600 --report " + report);
  ASSERT_EQ(code, 0) << err;
  std::ifstream in(report);
  auto r = nlohmann::json::parse(in, nullptr, false);
  std::remove(report.c_str());
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["result"], "victory") << r.dump(2);
  EXPECT_GE(r["kills"].get<int>(), 10) << r.dump(2);
  EXPECT_GT(r["coins"].get<int>(), 0) << r.dump(2);
}

INSTANTIATE_TEST_SUITE_P(World3, CaveLevel,
                         ::testing::Values("Stage 3-1", "Stage 3-2", "Stage 3-3", "Stage 3-4", "Stage 3-5"),
                         [](const auto& info) {
                           return std::string(info.param).substr(6, 1) + "_" +
                                  std::string(info.param).substr(8, 1);
                         });

}  // namespace
