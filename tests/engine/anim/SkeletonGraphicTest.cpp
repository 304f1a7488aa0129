// A skeleton drawn as a UI element: fitted to the element's rectangle (feet on
// the middle of its bottom edge), in screen space, faded with the frame, and
// animated on real time so that it moves while the game is frozen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RigFixture.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "harness/TestWorld.h"

namespace {

using engine::Color;
using engine::DrawList;

struct Span {
  float min = 1e9f, max = -1e9f;
  float alpha = 0;
  int vertices = 0;
};

Span SpanOf(const DrawList& list, Color color) {
  Span s;
  for (const auto& v : list.PlacedVertices()) {
    if (std::fabs(v.color.r - color.r) + std::fabs(v.color.g - color.g) + std::fabs(v.color.b - color.b) >
        1e-3f)
      continue;
    s.min = std::min(s.min, v.position.x);
    s.max = std::max(s.max, v.position.x);
    s.alpha = v.color.a;
    ++s.vertices;
  }
  return s;
}

class SkeletonGraphicTest : public ::testing::Test {
 protected:
  engine::SkeletonGraphic& Figure() {
    engine::Object& o = world.scene().CreateObject("Figure");
    return o.AddComponent<engine::SkeletonGraphic>(anim_test::Rig());
  }
  // Paints `figure` over a 100 x 200 element whose units are screen pixels.
  DrawList Paint(engine::SkeletonGraphic& figure, float alpha = 1) {
    DrawList list;
    engine::ui::Painter painter(list, 3, 7);
    engine::ui::Frame frame;
    frame.rect = {{0, 0}, {100, 200}};
    frame.alpha = alpha;
    figure.Paint(painter, frame);
    return list;
  }

  const Color steel = Color::Hex(0x445566);
  testing_support::TestWorld world;
};

TEST_F(SkeletonGraphicTest, TheFigureStandsOnTheElementScaledToItsHeight) {
  engine::SkeletonGraphic& figure = Figure();
  figure.unitsTall = 4;  // 50 pixels a unit, the root at (50, 0)
  DrawList list = Paint(figure);
  ASSERT_FALSE(list.commands().empty());
  for (const engine::DrawCommand& c : list.commands()) {
    EXPECT_EQ(c.space, engine::DrawSpace::Screen);
    EXPECT_EQ(c.layer, 3);
  }
  // The pistol lies 1.5 to 2 units right of the root.
  Span gun = SpanOf(list, steel);
  EXPECT_NEAR(gun.min, 125, 1e-3f);
  EXPECT_NEAR(gun.max, 150, 1e-3f);

  figure.flipX = true;
  gun = SpanOf(Paint(figure, 0.5f), steel);
  EXPECT_NEAR(gun.min, -50, 1e-3f);
  EXPECT_NEAR(gun.max, -25, 1e-3f);
  EXPECT_NEAR(gun.alpha, 0.5f, 1e-3f);
}

TEST_F(SkeletonGraphicTest, ItAnimatesWhileTheGameIsFrozen) {
  engine::SkeletonGraphic& figure = Figure();
  ASSERT_NE(figure.state(), nullptr);
  figure.state()->SetAnimation(0, "idle", true);
  world.runtime().time().SetTimeScale(0);
  world.StepSeconds(0.5);
  // "idle" turns the arm from 0 to 90 degrees over a second.
  EXPECT_NEAR(figure.skeleton()->FindBone("arm")->rotation, 45, 2);
  figure.ResetToSetupPose();
  EXPECT_EQ(figure.state()->GetCurrent(0), nullptr);
  EXPECT_NEAR(figure.skeleton()->FindBone("arm")->rotation, 0, 1e-4f);
}

TEST_F(SkeletonGraphicTest, WithoutDataItDrawsNothingAndTakesNoTouches) {
  engine::Object& o = world.scene().CreateObject("Empty");
  engine::SkeletonGraphic& figure = o.AddComponent<engine::SkeletonGraphic>(nullptr);
  world.Step();
  EXPECT_EQ(figure.state(), nullptr);
  EXPECT_TRUE(Paint(figure).PlacedVertices().empty());
  EXPECT_FALSE(figure.raycastTarget);
}

}  // namespace
