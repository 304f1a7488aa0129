// The desert levels end to end, through the real executable: the pilot plays
// each one in Normal through the touch controls alone and wins it, killing at
// least the enemies its sections wait for, with nothing logged as an error.
// Each level is played by another character so that all three are tried.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "RunSalvo.h"

namespace {

struct DesertCase {
  const char* scene;
  int character;
  int minKills;  // the counted enemies of every section
};

class DesertLevelsTest : public ::testing::TestWithParam<DesertCase> {};

TEST_P(DesertLevelsTest, ThePilotWinsItInNormal) {
  const DesertCase& c = GetParam();
  std::string base = std::string(SALVO_BINARY_DIR) + "/desert-" + c.scene;
  for (char& ch : base)
    if (ch == ' ') ch = '_';
  const std::string report = base + ".json", log = base + ".log";
  auto [code, err] = testing_support::RunSalvo("--headless --autoplay --scene \"" + std::string(c.scene) +
                                               "\" --mode 1 --character " + std::to_string(c.character) +
                                               " --seconds 600 --report " + report + " --log " + log);
  ASSERT_EQ(code, 0) << err;
  std::ifstream in(report);
  auto r = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["scene"], c.scene);
  EXPECT_EQ(r["result"], "victory") << r.dump(2);
  EXPECT_EQ(r["character"], c.character);
  EXPECT_GE(r["kills"].get<int>(), c.minKills) << r.dump(2);
  std::ifstream logIn(log);
  std::stringstream text;
  text << logIn.rdbuf();
  EXPECT_EQ(text.str().find("[error]"), std::string::npos) << text.str();
  std::remove(report.c_str());
  std::remove(log.c_str());
}

INSTANTIATE_TEST_SUITE_P(World2, DesertLevelsTest,
                         ::testing::Values(DesertCase{"Stage 2-1", 1, 15}, DesertCase{"Stage 2-2", 2, 20},
                                           DesertCase{"Stage 2-4", 3, 16}),
                         [](const ::testing::TestParamInfo<DesertCase>& info) {
                           std::string name = info.param.scene;
                           for (char& ch : name)
                             if (ch == ' ' || ch == '-') ch = '_';
                           return name;
                         });

}  // namespace
