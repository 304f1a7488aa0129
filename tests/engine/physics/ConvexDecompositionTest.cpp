// Splitting outlines into convex pieces: the pieces cover the outline exactly,
// each convex and small enough for one physics shape.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/ConvexDecomposition.h"

using engine::Vec2;
using Outline = std::vector<Vec2>;

namespace {

// Runs DecomposeConvex on a set of outlines and checks the pieces with geometry helpers of its
// own. The parameterised test holds each outline to a piece limit, a winding, a total area and a
// grid of sample points. Area and samples work together: a gap and an overlap of equal size cancel
// in the sum but can show at a sampled point. Two plain tests then cover refused outlines and a
// list reused from call to call.
constexpr int kMax = 8;

// Even-odd test: a ray from p towards +x flips the answer at each edge it crosses, so the winding
// does not matter. Level edges fail the first comparison, which keeps the division away from zero.
bool Inside(const Outline& poly, Vec2 p) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      in = !in;
  return in;
}

// Each corner may turn left or run straight on, with 1e-6 of slack for rounding; a right turn
// fails. The area check then turns away an empty or flat piece, which the loop alone would let
// pass.
bool ConvexCounterClockwise(const Outline& piece) {
  for (std::size_t i = 0, n = piece.size(); i < n; ++i)
    if (Vec2::Cross(piece[(i + 1) % n] - piece[i], piece[(i + 2) % n] - piece[(i + 1) % n]) < -1e-6f)
      return false;
  return engine::TwiceSignedArea(piece) > 0;
}

struct Case {
  std::string name;
  Outline outline;
};

// Corners are 360 / n degrees apart, so Circle(20, 5) has one every 18 degrees and exceeds kMax
// although it is already convex.
Outline Circle(int n, float r) {
  Outline out;
  for (int i = 0; i < n; ++i) out.push_back(Vec2::FromAngle(360.0f * i / n) * r);
  return out;
}

class ConvexDecompositionTest : public testing::TestWithParam<Case> {};

TEST_P(ConvexDecompositionTest, PiecesAreConvexSmallAndCoverTheOutlineOnce) {
  const Outline& outline = GetParam().outline;
  std::vector<Outline> pieces;
  ASSERT_TRUE(engine::DecomposeConvex(outline, kMax, 0.005f, pieces));
  float total = 0;
  for (const Outline& piece : pieces) {
    EXPECT_LE(piece.size(), static_cast<std::size_t>(kMax));
    EXPECT_TRUE(ConvexCounterClockwise(piece));
    total += engine::TwiceSignedArea(piece);
  }
  // Pieces are counterclockwise and add up as positive, while a clockwise outline measures
  // negative, hence fabs. Square and Clockwise both come to 8, twice their area of 4.
  EXPECT_NEAR(total, std::fabs(engine::TwiceSignedArea(outline)), 1e-3f);
  // Sample points (off the grid of the vertices): inside the outline means inside exactly one piece.
  for (float x = -6.03f; x < 6; x += 0.37f)
    for (float y = -6.01f; y < 6; y += 0.41f) {
      int covering = 0;
      for (const Outline& piece : pieces) covering += Inside(piece, {x, y});
      ASSERT_EQ(covering, Inside(outline, {x, y}) ? 1 : 0) << "at " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, ConvexDecompositionTest,
    testing::Values(Case{"Square", {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
                    Case{"Clockwise", {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}},
                    Case{"ManySidedConvex", Circle(20, 5)},
                    Case{"Ell", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}},
                    Case{"Comb",
                         {{-5, 0},
                          {5, 0},
                          {5, 3},
                          {4, 3},
                          {4, 1},
                          {2, 1},
                          {2, 3},
                          {1, 3},
                          {1, 1},
                          {-1, 1},
                          {-1, 3},
                          {-2, 3},
                          {-2, 1},
                          {-4, 1},
                          {-4, 3},
                          {-5, 3}}},
                    Case{"Star", {{0, 5}, {1, 1}, {5, 0}, {1, -1}, {0, -5}, {-1, -1}, {-5, 0}, {-1, 1}}},
                    Case{"TerrainWithStraightRunsAndDuplicates",
                         {{-5, -2},
                          {0, -2},
                          {0, -2},
                          {5, -2},
                          {5, 0},
                          {3, 0},
                          {2, 1},
                          {0, 1},
                          {-1, 0},
                          {-3, 0},
                          {-4, 2},
                          {-5, 2}}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(ConvexDecompositionRefusals, CrossingOrFlatOutlinesGiveNoPieces) {
  // Starts with a one-point entry so that the empty check proves the refused call cleared the
  // list.
  std::vector<Outline> pieces{{{0, 0}}};
  EXPECT_FALSE(engine::DecomposeConvex({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, kMax, 0.005f, pieces));  // a bow tie
  EXPECT_TRUE(pieces.empty());
  EXPECT_FALSE(engine::DecomposeConvex({{0, 0}, {1, 0}, {2, 0}}, kMax, 0.005f, pieces));            // a line
  EXPECT_FALSE(engine::DecomposeConvex({{0, 0}, {0.001f, 0}, {0, 0.001f}}, kMax, 0.005f, pieces));  // a speck
}

// One list of pieces reused for outline after outline (the physics world
// keeps one for every collider it builds): each result stands on its own.
TEST(ConvexDecompositionReuse, AReusedListHoldsOnlyTheLatestPieces) {
  std::vector<Outline> pieces;
  const Outline box{{0, 0}, {2, 0}, {2, 1}, {0, 1}};
  const Outline clockwiseBox{{0, 0}, {0, 1}, {2, 1}, {2, 0}};
  const Outline comb{{0, 0}, {6, 0}, {6, 3}, {5, 3}, {5, 1}, {4, 1}, {4, 3}, {1, 3}, {1, 1}, {0, 1}};
  // The first round starts from a fresh list, the second from the one a refusal has just emptied.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(engine::DecomposeConvex(comb, kMax, 0.005f, pieces));
    EXPECT_GT(pieces.size(), 1u);
    ASSERT_TRUE(engine::DecomposeConvex(box, kMax, 0.005f, pieces));
    ASSERT_EQ(pieces.size(), 1u);
    // A convex outline within kMax comes back as it was given, down to its first corner; the
    // clockwise one is checked for winding only.
    EXPECT_EQ(pieces[0], box);
    ASSERT_TRUE(engine::DecomposeConvex(clockwiseBox, kMax, 0.005f, pieces));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(ConvexCounterClockwise(pieces[0]));
    EXPECT_FALSE(engine::DecomposeConvex({{0, 0}, {1, 0}, {2, 0}}, kMax, 0.005f, pieces));
    EXPECT_TRUE(pieces.empty());
  }
}

}  // namespace
