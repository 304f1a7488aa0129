// Where the pilot stands to hit a target its gun's 15-degree steps would
// pass over or under: the distance at which the nearest step meets it.
#include <gtest/gtest.h>

#include <cmath>

#include "game/autoplay/PilotAim.h"

namespace {

using game::PilotAim;

struct Spot {
  const char* what;
  float rise, halfHeight, current;
  float expected;  // 0: level shots meet it; <0: no step within reach
};

class PilotAimSpotTest : public testing::TestWithParam<Spot> {};

TEST_P(PilotAimSpotTest, TheNearestGunStepThatMeetsTheTarget) {
  const Spot& s = GetParam();
  const float got = PilotAim::SpotDistance(s.rise, s.halfHeight, s.current, 1.6f, 6.5f);
  if (s.expected <= 0)
    EXPECT_EQ(got, s.expected) << s.what;
  else
    EXPECT_NEAR(got, s.expected, 0.02f) << s.what;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, PilotAimSpotTest,
    testing::Values(Spot{"at the shoulder's height", 0.3f, 0.5f, 5, 0},
                    // 4.73 up: 45 degrees meets it 4.73 away, 30 degrees 8.19 away (past the reach).
                    Spot{"a wall cannon high up, seen from 4.6", 4.73f, 0.7f, 4.6f, 4.73f},
                    Spot{"the same seen from 2", 4.73f, 0.7f, 2.0f, 2.73f},
                    // A spider 0.57 under the shoulder: only -15 degrees, 2.13 away.
                    Spot{"a spider on the floor", -0.57f, 0.36f, 5.6f, 2.13f},
                    Spot{"too low to meet from within reach", -0.3f, 0.1f, 4, -1}),
    [](const testing::TestParamInfo<Spot>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
