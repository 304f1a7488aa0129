// What the canvas draws: placement on screen, fills, masks, group alpha, text.
#include <algorithm>

#include "UiFixture.h"

namespace ui_test {
namespace {

class DrawTest : public UiFixture {
 protected:
  // Screen-space bounds of every triangle vertex drawn.
  RectF Bounds(const DrawList& list) const {
    // The box starts inside out, so the first vertex replaces both corners. With no triangles
    // drawn it stays that way, so callers need at least one triangle for a meaningful result.
    RectF b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const DrawCommand& c : list.commands()) {
      if (c.kind != DrawCommand::Kind::Triangles) continue;
      for (std::uint32_t i = 0; i < c.vertexCount; ++i) {
        Vec2 p = list.vertices()[c.firstVertex + i].position;
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
      }
    }
    return b;
  }
  // The area of every triangle drawn, in square pixels.
  float Area(const DrawList& list) const {
    float area = 0;
    for (const DrawCommand& c : list.commands()) {
      if (c.kind != DrawCommand::Kind::Triangles) continue;
      // Every three vertices in a row form one triangle; the i + 2 test keeps an incomplete group
      // from reading past the command.
      for (std::uint32_t i = 0; i + 2 < c.vertexCount; i += 3) {
        const auto& v = list.vertices();
        Vec2 a = v[c.firstVertex + i].position, b = v[c.firstVertex + i + 1].position,
             d = v[c.firstVertex + i + 2].position;
        // The cross product of two edges is twice the signed area, and fabs makes the winding
        // irrelevant. Overlapping triangles count twice, so a fill that draws a part double shows
        // up as too much area.
        area += std::fabs(Vec2::Cross(b - a, d - a)) * 0.5f;
      }
    }
    return area;
  }
  // Every call fills a new list, so a test can change a property and draw again without leftovers
  // from the previous drawing.
  DrawList Draw() {
    DrawList list;
    canvas->Draw(list);
    return list;
  }
  // The anchor at {0, 0} makes the position count from the canvas's lower left corner, and it
  // names the box's centre: {500, 500} with size {200, 200} covers 400 to 600 both ways.
  Image& Box(Vec2 at, Vec2 size) {
    Image& image = MakeImage(root(), "Box", {}, Color::Hex(0x2255aa));
    RectOf(image.object()).Place({0, 0}, at, size);
    return image;
  }
};

TEST_F(DrawTest, ImagesLandOnScreenWhereTheirRectanglesAre) {
  world.runtime().device().SetScreenSize(960, 540);  // half the reference: half the pixels
  Box({200, 900}, {100, 50});
  DrawList list = Draw();
  RectF b = Bounds(list);
  // The box spans 200 - 50 to 200 + 50 on the canvas, and half scale turns 150..250 into 75..125.
  EXPECT_NEAR(b.min.x, 75, 1e-3f);
  EXPECT_NEAR(b.max.x, 125, 1e-3f);
  // Canvas y 875..925 (up) is screen y 540 - 462.5 .. 540 - 437.5 (down).
  EXPECT_NEAR(b.min.y, 77.5f, 1e-3f);
  EXPECT_NEAR(b.max.y, 102.5f, 1e-3f);
  ASSERT_FALSE(list.commands().empty());
  EXPECT_EQ(list.commands()[0].space, DrawSpace::Screen);
  EXPECT_EQ(list.vertices()[0].color, Color::Hex(0x2255aa));
}

struct FillCase {
  Image::FillMethod method;
  float amount;
  bool fromEnd;
  float share;   // of the box's area
  RectF within;  // normalised part of the box (x right, y up) every vertex lies in
};

class FillTest : public DrawTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillShowsItsShareOfTheImage) {
  const FillCase& c = GetParam();
  Image& image = Box({500, 500}, {200, 200});  // canvas 400..600 = screen x 400..600, y 480..680
  image.fillMethod = c.method;
  image.fillAmount = c.amount;
  image.fillFromEnd = c.fromEnd;
  DrawList list = Draw();
  // The box covers 200 * 200 = 40000 square pixels, so a share of 0.3 should draw 12000, give or
  // take 400.
  EXPECT_NEAR(Area(list), 40000 * c.share, 40000 * 0.01f);
  // An empty fill draws no vertices, and Bounds would return its inside-out starting box.
  if (c.share == 0) return;
  // Screen y runs down, so the lowest edge of the box is the largest y, 680, and the minimum and
  // maximum trade places. A horizontal fill of 0.3 ends at screen x 460, which becomes (460 - 400)
  // / 200 = 0.3.
  RectF b = Bounds(list);
  // Back to the box's normalised coordinates (y up).
  Vec2 lo{(b.min.x - 400) / 200, (680 - b.max.y) / 200}, hi{(b.max.x - 400) / 200, (680 - b.min.y) / 200};
  EXPECT_GE(lo.x, c.within.min.x - 1e-3f);
  EXPECT_GE(lo.y, c.within.min.y - 1e-3f);
  EXPECT_LE(hi.x, c.within.max.x + 1e-3f);
  EXPECT_LE(hi.y, c.within.max.y + 1e-3f);
}

// Area alone would accept the right amount in the wrong place, so each case also gives the part it
// must stay in. Half a turn fills the right half; at 0.8 the sweep has entered the last quadrant,
// so its limits are the whole box and the area does the checking.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(FillCase{Image::FillMethod::Horizontal, 0.3f, false, 0.3f, {{0, 0}, {0.3f, 1}}},
                      FillCase{Image::FillMethod::Horizontal, 0.3f, true, 0.3f, {{0.7f, 0}, {1, 1}}},
                      FillCase{Image::FillMethod::Vertical, 0.6f, false, 0.6f, {{0, 0}, {1, 0.6f}}},
                      // Clockwise from the top: a quarter is the top-right quadrant.
                      FillCase{Image::FillMethod::Radial360, 0.25f, false, 0.25f, {{0.5f, 0.5f}, {1, 1}}},
                      FillCase{Image::FillMethod::Radial360, 0.5f, false, 0.5f, {{0.5f, 0}, {1, 1}}},
                      FillCase{Image::FillMethod::Radial360, 0.8f, false, 0.8f, {{0, 0}, {1, 1}}},
                      FillCase{Image::FillMethod::Radial360, 0.0f, false, 0.0f, {{0, 0}, {1, 1}}},
                      FillCase{Image::FillMethod::Radial360, 1.0f, false, 1.0f, {{0, 0}, {1, 1}}}));

TEST_F(DrawTest, RadialFillOfADiscCoversThatShareOfTheDisc) {
  Image& image = Box({500, 500}, {200, 200});
  image.picture = Picture::Of(Shape::Oval({1, 1, 1, 1}));
  image.fillMethod = Image::FillMethod::Radial360;
  image.fillAmount = 0.375f;
  // The radius is 100, so the whole disc is about 31416 square pixels and the fill about 11781.
  // Triangles only approximate a circle, hence the tolerance of one percent.
  const float disc = 3.14159265f * 100 * 100;
  EXPECT_NEAR(Area(Draw()), disc * 0.375f, disc * 0.01f);
}

TEST_F(DrawTest, MasksClipDrawingToTheirRectangle) {
  RectTransform& view = MakeElement(root(), "View");
  view.Place({0, 0}, {500, 500}, {200, 200});
  view.object().AddComponent<RectMask>();
  Image& wide = MakeImage(view.object(), "Wide", {}, {1, 1, 1, 1});
  // The mask covers canvas x 400 to 600. The image is centred at 500 + 150 = 650, so its left edge
  // at 450 lies inside and its right edge at 850 has to be cut.
  RectOf(wide.object()).Place({0.5f, 0.5f}, {150, 0}, {400, 100});  // canvas 450..850
  Text& far = MakeText(view.object(), "Far", "outside", 30);
  // The text spans 1000 to 1200, wholly outside the mask, so it should produce no command at all.
  RectOf(far.object()).Place({0.5f, 0.5f}, {600, 0}, {200, 50});
  DrawList list = Draw();
  RectF b = Bounds(list);
  EXPECT_NEAR(b.min.x, 450, 1e-3f);
  EXPECT_NEAR(b.max.x, 600, 1e-3f) << "cut at the mask's right edge";
  // Bounds looks at triangles alone and would miss stray text, so the commands are searched by
  // kind.
  for (const DrawCommand& c : list.commands()) EXPECT_NE(c.kind, DrawCommand::Kind::Text);
}

TEST_F(DrawTest, GroupAlphaFadesEverythingBelowAndZeroSkipsIt) {
  Group& g = root().AddComponent<Group>();
  Image& image = Box({500, 500}, {100, 100});
  image.color = {1, 0, 0, 0.8f};
  g.alpha = 0.5f;
  DrawList list = Draw();
  ASSERT_FALSE(list.vertices().empty());
  // The image's own alpha and the group's multiply: 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(list.vertices()[0].color.a, 0.4f, 1e-5f);
  g.alpha = 0;
  // At zero the commands are absent, not merely drawn fully transparent.
  EXPECT_TRUE(Draw().commands().empty());
}

TEST_F(DrawTest, HierarchyOrderIsDrawOrder) {
  Image& back = Box({500, 500}, {300, 300});
  back.color = Color::Hex(0x000000);
  Image& front = Box({500, 500}, {100, 100});
  front.color = Color::Hex(0xffffff);
  Text& label = MakeText(front.object(), "Label", "上", 40);
  (void)label;
  DrawList list = Draw();
  // The order is checked on the sorted commands: the earlier sibling comes first, and the label
  // inside the later one comes last.
  auto sorted = list.Sorted();
  ASSERT_GE(sorted.size(), 2u);
  EXPECT_EQ(list.vertices()[sorted.front()->firstVertex].color, Color::Hex(0x000000));
  EXPECT_EQ(sorted.back()->kind, DrawCommand::Kind::Text) << "a child draws over its parent";
  EXPECT_EQ(sorted.back()->text, "上");
}

TEST_F(DrawTest, TextIsPlacedByAlignmentAndScaledToPixels) {
  world.runtime().device().SetScreenSize(960, 540);
  Text& t = MakeText(root(), "T", "Salvo", 40);
  RectOf(t.object()).Place({0, 0}, {500, 500}, {400, 100});
  t.alignment = TextAlign::Right;
  DrawList list = Draw();
  ASSERT_EQ(list.commands().size(), 1u);
  const DrawCommand& c = list.commands()[0];
  EXPECT_FLOAT_EQ(c.textSize, 20) << "40 canvas units at half scale";
  // For right-aligned text the position is the right edge, not the left, so it is only meaningful
  // together with align.
  EXPECT_NEAR(c.textPosition.x, 350, 1e-3f);  // right edge 700 canvas = 350 px
  EXPECT_EQ(c.align, TextAlign::Right);
}

TEST_F(DrawTest, LongTextWrapsAtSpacesAndBetweenChineseCharacters) {
  Text& t = MakeText(root(), "T", "one two three", 40);
  t.wrap = true;
  // The limit is the estimated width of the first two words plus one unit, so they fit on a line
  // and the third does not.
  auto lines = t.Lines(EstimateTextWidth("one two", 40) + 1);
  EXPECT_EQ(lines, (std::vector<std::string_view>{"one two", "three"}));
  t.text = "你没有足够的钻石";
  // 140 units hold three characters of 40 but not four. The text has no spaces, so the breaks fall
  // between characters.
  lines = t.Lines(40 * 3.5f);
  EXPECT_EQ(lines, (std::vector<std::string_view>{"你没有", "足够的", "钻石"}));
  // Closing punctuation never starts a line: the character before it goes down with it.
  t.text = "你没有钻，石";
  // 180 units hold four characters, so plain breaking would put the comma first on the second
  // line. Moving 钻 down leaves three on the first line.
  lines = t.Lines(40 * 4.5f);
  EXPECT_EQ(lines, (std::vector<std::string_view>{"你没有", "钻，石"}));
  t.text = "first\nsecond";
  t.wrap = false;
  // A width of 10 is less than one character; with wrapping off it is ignored and only the newline
  // splits the text.
  lines = t.Lines(10);
  EXPECT_EQ(lines, (std::vector<std::string_view>{"first", "second"}));
}

}  // namespace
}  // namespace ui_test
