// Canvas scaling across phone shapes, anchored layout and the safe area.
#include "UiFixture.h"

namespace ui_test {
namespace {

// Checks how canvas units relate to screen pixels and how elements find their place from anchors,
// pivot and size. CanvasScaleTest builds its own world for each screen shape, while the other
// tests use the shared fixture and its canvas. Most checks read sizes and bounds straight after a
// change without a tick between, so the layout has to be current whenever it is asked for. The
// safe area test does step the world before it reads.
struct ScreenCase {
  int width, height;
  // Blend between fitting the width (0) and fitting the height (1).
  float match;
  // In canvas units, which equal pixels when the screen is 1920×1080.
  Vec2 canvasSize;
};

class CanvasScaleTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScaleTest, CanvasSizeFollowsTheScreenShape) {
  const ScreenCase& c = GetParam();
  testing_support::TestWorld world;
  world.runtime().device().SetScreenSize(c.width, c.height);
  Canvas& canvas = MakeCanvas(world.scene(), "Canvas");
  // Set after the screen size and with no tick before the size is read, so the canvas must take
  // both values into account on demand.
  canvas.matchWidthOrHeight = c.match;
  EXPECT_NEAR(canvas.size().x, c.canvasSize.x, 0.5f);
  EXPECT_NEAR(canvas.size().y, c.canvasSize.y, 0.5f);
  // The canvas' corners are the screen's corners (y flips).
  Vec2 topLeft = canvas.CanvasToScreen({0, canvas.size().y});
  Vec2 bottomRight = canvas.CanvasToScreen({canvas.size().x, 0});
  EXPECT_NEAR(topLeft.x, 0, 0.01f);
  EXPECT_NEAR(topLeft.y, 0, 0.01f);
  EXPECT_NEAR(bottomRight.x, c.width, 0.01f);
  EXPECT_NEAR(bottomRight.y, c.height, 0.01f);
}

// At match 1 the scale is height / 1080: 3200×1440 has scale 1.333 and so a canvas of 2400×1080.
// At match 0 it is width / 1920: 2400 gives 1.25, and 1080 / 1.25 = 864. At 0.5 the scale is the
// square root of 1.25 × 1.0, about 1.118, which makes 2400 into 2146.6 and 1080 into 966.
INSTANTIATE_TEST_SUITE_P(Phones, CanvasScaleTest,
                         ::testing::Values(ScreenCase{1920, 1080, 1, {1920, 1080}},  // 16:9 at reference
                                           ScreenCase{1280, 720, 1, {1920, 1080}},   // 16:9 smaller
                                           ScreenCase{2400, 1080, 1, {2400, 1080}},  // 20:9
                                           ScreenCase{2520, 1080, 1, {2520, 1080}},  // 21:9
                                           ScreenCase{3200, 1440, 1, {2400, 1080}},  // 20:9 at 1440p
                                           ScreenCase{2400, 1080, 0, {1920, 864}},   // matching width instead
                                           // Halfway: the logarithmic blend of 1.25 and 1.0 scales.
                                           ScreenCase{2400, 1080, 0.5f, {2146.6f, 966.0f}}));

struct AnchorCase {
  const char* what;
  RectLayout layout;
  Vec2 position;
  RectF expected;  // bounds in the parent's units (parent 400×200 at the canvas' origin)
};

class AnchorTest : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, ElementBoundsInParent) {
  const AnchorCase& c = GetParam();
  RectTransform& parent = MakeElement(root(), "Parent");
  // With its anchor, pivot and position all at the origin, the parent's units match the canvas'
  // units, so CanvasBounds() of the child can be compared with the expected bounds directly.
  parent.Place({0, 0}, {0, 0}, {400, 200}, {0, 0});
  RectTransform& child = MakeElement(parent.object(), "Child");
  // Assigns just the RectLayout part of the element; the rest of the child, such as its place
  // under the parent, stays as MakeElement left it.
  static_cast<RectLayout&>(child) = c.layout;
  child.SetAnchoredPosition(c.position);
  RectF b = child.CanvasBounds();
  EXPECT_NEAR(b.min.x, c.expected.min.x, 1e-3f) << c.what;
  EXPECT_NEAR(b.min.y, c.expected.min.y, 1e-3f) << c.what;
  EXPECT_NEAR(b.max.x, c.expected.max.x, 1e-3f) << c.what;
  EXPECT_NEAR(b.max.y, c.expected.max.y, 1e-3f) << c.what;
}

// Each layout lists the lower anchor, the upper anchor, the pivot and a size that is added to the
// span between the anchors. With insets, 400 - 20 = 380 wide and 200 - 40 = 160 tall, centred,
// gives 10 to 390 and 20 to 180. When both anchors meet in a point the span is zero and the size
// is the element's own: the top-right case puts its pivot at (400 - 10, 200 - 10) and extends 100
// left and 50 down.
INSTANTIATE_TEST_SUITE_P(Layouts, AnchorTest,
                         ::testing::Values(AnchorCase{"centred point anchor",
                                                      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}},
                                                      {0, 0},
                                                      {{150, 75}, {250, 125}}},
                                           AnchorCase{"top-right corner, pivot at the element's top-right",
                                                      {{1, 1}, {1, 1}, {1, 1}, {100, 50}},
                                                      {-10, -10},
                                                      {{290, 140}, {390, 190}}},
                                           AnchorCase{"stretched with insets",
                                                      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}},
                                                      {0, 0},
                                                      {{10, 20}, {390, 180}}},
                                           AnchorCase{"stretched horizontally along the bottom",
                                                      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}},
                                                      {0, 5},
                                                      {{0, 5}, {400, 35}}},
                                           AnchorCase{"anchored on the left third",
                                                      {{0, 0}, {1.0f / 3, 1}, {0, 0}, {0, 0}},
                                                      {0, 0},
                                                      {{0, 0}, {400.0f / 3, 200}}}));

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, RotationAndScaleTurnAboutThePivot) {
  RectTransform& e = MakeElement(root(), "E");
  e.Place({0, 0}, {500, 500}, {200, 100});
  e.transform().SetLocalRotation(90);
  e.transform().SetLocalScale({2, 2});
  RectF b = e.CanvasBounds();
  // 200×100 scaled twice and turned a quarter: 200 wide, 400 tall about (500, 500).
  EXPECT_NEAR(b.min.x, 400, 1e-2f);
  EXPECT_NEAR(b.max.x, 600, 1e-2f);
  EXPECT_NEAR(b.min.y, 300, 1e-2f);
  EXPECT_NEAR(b.max.y, 700, 1e-2f);
  // And a screen point maps back into the element's local units.
  Vec2 local = e.ScreenToLocal(Screen({500, 650}));
  // The point lies 150 above the pivot. Undoing the quarter turn lays that along local x, and
  // undoing the scale of 2 halves it to 75.
  EXPECT_NEAR(local.x, 75, 1e-2f);
  EXPECT_NEAR(local.y, 0, 1e-2f);
}

TEST_F(LayoutTest, ElementsAnchoredToTheEdgesFollowAWiderScreen) {
  RectTransform& right = MakeElement(root(), "Fire");
  right.Place({1, 0}, {-200, 200}, {300, 300});
  // The anchor is the right edge, so the centre is at 1920 - 200.
  EXPECT_NEAR(right.CanvasBounds().center().x, 1720, 1e-2f);
  world.runtime().device().SetScreenSize(2520, 1080);
  // The canvas is now 2520 wide and as tall as before, so x becomes 2520 - 200 while y stays.
  EXPECT_NEAR(right.CanvasBounds().center().x, 2320, 1e-2f);
  EXPECT_NEAR(right.CanvasBounds().center().y, 200, 1e-2f);
}

TEST_F(LayoutTest, SafeAreaKeepsItsElementOutOfTheNotch) {
  world.runtime().device().SetScreenSize(2400, 1080);
  // A notch of 100 pixels on the left and a 40-pixel bar at the bottom.
  world.runtime().device().SetSafeArea({100, 0, 2300, 1040});
  RectTransform& safe = MakeElement(root(), "Safe");
  safe.object().AddComponent<SafeArea>();
  RectTransform& corner = MakeElement(safe.object(), "Corner");
  // Pinned to the safe element's lower left corner, so it shows that children move along with the
  // inset.
  corner.Place({0, 0}, {0, 0}, {10, 10}, {0, 0});
  // Gives the SafeArea component a tick to apply the device's area before the bounds are read.
  world.Step();
  RectF b = safe.CanvasBounds();
  EXPECT_NEAR(b.min.x, 100, 1e-2f);
  // The area is given in pixels from the top, ending at 1040 of 1080, so the missing 40 appear at
  // the canvas' bottom. The scale is 1 here, so pixels and units agree.
  EXPECT_NEAR(b.min.y, 40, 1e-2f);
  EXPECT_NEAR(b.max.x, 2400, 1e-2f);
  EXPECT_NEAR(b.max.y, 1080, 1e-2f);
  EXPECT_NEAR(corner.CanvasBounds().min.x, 100, 1e-2f);
  EXPECT_NEAR(corner.CanvasBounds().min.y, 40, 1e-2f);
}

}  // namespace
}  // namespace ui_test
