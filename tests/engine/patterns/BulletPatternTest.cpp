// Pattern geometry: where the bullets of rings, fans and spirals fly and when
// they leave, volley after volley.
#include <gtest/gtest.h>

#include "engine/patterns/BulletPattern.h"

using engine::PatternDef;
using engine::PatternShape;

namespace {

// One table row: the pattern settings, then the volley and bullet to ask for, both counted from 0,
// and the angle wanted in degrees. Rows are filled by position, so a field added in the middle or
// moved shifts the values in the rows below.
struct AngleCase {
  const char* name;
  PatternShape shape;
  int count;
  float heading;
  float spread;
  float turns;
  float turnPerVolley;
  int volley;
  int index;
  float expected;
};

class PatternAngleTest : public testing::TestWithParam<AngleCase> {};

TEST_P(PatternAngleTest, PlacesEachBulletOfAVolley) {
  const AngleCase& c = GetParam();
  PatternDef def;
  def.shape = c.shape;
  def.count = c.count;
  def.heading = c.heading;
  def.spread = c.spread;
  def.spiralTurns = c.turns;
  def.turnPerVolley = c.turnPerVolley;
  // Angles are compared as plain numbers, not modulo 360, so a result that is a full turn off
  // fails.
  EXPECT_NEAR(engine::PatternAngle(def, c.volley, c.index), c.expected, 1e-4f) << c.name;
}

// A ring steps by 360 / count: bullet 3 of 8 is at 30 + 3 * 45 = 165. A fan steps by spread /
// (count - 1), so both edges are hit: 60 / 4 = 15, from -120 to -60. A spiral steps by turns * 360
// / count: 3 * 720 / 12 = 180.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PatternAngleTest,
    testing::Values(
        AngleCase{"ring first at heading", PatternShape::Ring, 8, 30, 0, 1, 0, 0, 0, 30},
        AngleCase{"ring evenly around", PatternShape::Ring, 8, 30, 0, 1, 0, 0, 3, 30 + 135},
        AngleCase{"ring turns per volley", PatternShape::Ring, 4, 0, 0, 1, 10, 2, 1, 20 + 90},
        AngleCase{"fan first edge", PatternShape::Fan, 5, -90, 60, 1, 0, 0, 0, -120},
        AngleCase{"fan centre", PatternShape::Fan, 5, -90, 60, 1, 0, 0, 2, -90},
        AngleCase{"fan last edge", PatternShape::Fan, 5, -90, 60, 1, 0, 0, 4, -60},
        AngleCase{"fan of one flies at the heading", PatternShape::Fan, 1, 45, 60, 1, 0, 0, 0, 45},
        AngleCase{"count below one is one", PatternShape::Fan, 0, 45, 60, 1, 0, 0, 0, 45},
        AngleCase{"spiral of two turns", PatternShape::Spiral, 12, 0, 0, 2, 0, 0, 3, 180},
        AngleCase{"spiral sweeps between volleys", PatternShape::Spiral, 6, 0, 0, 1, 15, 1, 1, 75}),
    [](const testing::TestParamInfo<AngleCase>& info) {
      // gtest accepts just letters, digits and underscores in these names and needs them unique,
      // so two row names must not differ by punctuation alone.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(PatternTiming, VolleysStartAtTheirIntervalAndSpiralBulletsLeaveOneAfterAnother) {
  PatternDef ring;
  ring.volleyInterval = 0.4f;
  EXPECT_FLOAT_EQ(engine::PatternReleaseTime(ring, 0, 5), 0.0f);
  // Bullets of a ring leave together: volley 3 starts at 3 * 0.4 = 1.2 and index 5 adds nothing.
  EXPECT_FLOAT_EQ(engine::PatternReleaseTime(ring, 3, 5), 1.2f);

  PatternDef spiral;
  spiral.shape = PatternShape::Spiral;
  spiral.volleyInterval = 1.0f;
  spiral.spiralInterval = 0.05f;
  EXPECT_FLOAT_EQ(engine::PatternReleaseTime(spiral, 0, 0), 0.0f);
  EXPECT_FLOAT_EQ(engine::PatternReleaseTime(spiral, 0, 4), 0.2f);
  // Both delays add up: 2 * 1.0 for the volley plus 4 * 0.05 for the bullet.
  EXPECT_FLOAT_EQ(engine::PatternReleaseTime(spiral, 2, 4), 2.2f);
}

}  // namespace
