// The headless renderer draws on a software surface: shapes, sprites and text
// (Chinese included) land where they were placed, in sorting order, and
// screenshots hold what was drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "harness/TestWorld.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::DrawPlacement;
using engine::DrawSpace;
using engine::Image;
using engine::Vec2;

constexpr int kWidth = 320, kHeight = 180;

std::unique_ptr<engine::Renderer> Headless() { return testing_support::HeadlessRenderer(kWidth, kHeight); }

bool Near(Color a, Color b, float tolerance = 0.02f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance;
}

/// Pixels in the box [x0, x1) × [y0, y1) that are brighter than `level` (any channel).
int Bright(const Image& image, int x0, int y0, int x1, int y1, float level = 0.5f) {
  int n = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) {
      Color c = image.ColorAt(x, y);
      if (c.r > level || c.g > level || c.b > level) ++n;
    }
  return n;
}

DrawPlacement At(int layer, int order = 0, DrawSpace space = DrawSpace::World) {
  DrawPlacement p;
  p.layer = layer;
  p.order = order;
  p.space = space;
  return p;
}

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

engine::CameraView View(Vec2 centre = {0, 0}, float halfHeight = 5) {
  engine::CameraView v;
  v.centre = centre;
  v.halfHeight = halfHeight;
  v.background = kBlack;
  return v;
}

TEST(Renderer, WorldShapesLandWhereTheCameraPutsThem) {
  auto r = Headless();
  ASSERT_TRUE(r);
  DrawList list;
  // The view is 10 units tall: 18 px per unit, centre at (160, 90).
  list.Rect({1, 1}, {2, 2}, kRed, At(0));
  list.Circle({-4, -2}, 1, kBlue, At(0), 32);
  r->Draw(list, View());
  Image image = r->Capture();
  ASSERT_EQ(image.width, kWidth);
  EXPECT_TRUE(Near(image.ColorAt(160 + 36, 90 - 36), kRed));         // inside the box (2, 2)
  EXPECT_TRUE(Near(image.ColorAt(160 + 10, 90 - 10), kBlack));       // left of and below it
  EXPECT_TRUE(Near(image.ColorAt(160 - 72, 90 + 36), kBlue));        // the circle's centre
  EXPECT_TRUE(Near(image.ColorAt(160 - 72 + 24, 90 + 36), kBlack));  // past its radius

  // The same list through a camera moved right by 2 and zoomed in twice.
  r->Draw(list, View({2, 0}, 2.5f));
  image = r->Capture();
  EXPECT_TRUE(Near(image.ColorAt(160, 90 - 72), kRed));  // world (2, 2): now straight above the centre
}

TEST(Renderer, LaterLayersAndOrdersCoverEarlierOnesAndScreenCoversWorld) {
  auto r = Headless();
  ASSERT_TRUE(r);
  DrawList list;
  list.Rect({-1, -1}, {2, 2}, kGreen, At(2, 0));
  list.Rect({-1, -1}, {2, 2}, kRed, At(1, 9));  // lower layer, submitted later: below
  list.Rect({3, -1}, {2, 2}, kBlue, At(0, 2));
  list.Rect({3, -1}, {2, 2}, kRed, At(0, 1));                       // lower order: below
  list.Rect({0, 0}, {20, 20}, kRed, At(-5, 0, DrawSpace::Screen));  // screen space, top-left corner
  list.Rect({-10, -5}, {20, 10}, Color{1, 1, 1, 1}, At(100));       // everything in the world
  r->Draw(list, View());
  Image image = r->Capture();
  EXPECT_TRUE(Near(image.ColorAt(5, 5), kRed));  // the screen rect over the world's topmost layer
  EXPECT_TRUE(Near(image.ColorAt(160, 90), Color{1, 1, 1, 1}));

  list.Clear();
  list.Rect({-1, -1}, {2, 2}, kGreen, At(2, 0));
  list.Rect({-1, -1}, {2, 2}, kRed, At(1, 9));
  list.Rect({3, -1}, {2, 2}, kBlue, At(0, 2));
  list.Rect({3, -1}, {2, 2}, kRed, At(0, 1));
  r->Draw(list, View());
  image = r->Capture();
  EXPECT_TRUE(Near(image.ColorAt(160, 90), kGreen));
  EXPECT_TRUE(Near(image.ColorAt(160 + 72, 90), kBlue));
}

TEST(Renderer, AGroupFadesAsOnePictureWithOneAlphaOverItsPixels) {
  auto r = Headless();
  ASSERT_TRUE(r);
  // A blue background box, then a "figure" of two overlapping parts faded to
  // 0.5: a red body and a green arm across it.
  DrawList list;
  list.Rect({-8, -4}, {16, 8}, kBlue, At(0));
  list.BeginGroup(0.5f);
  list.Rect({-3, -3}, {4, 6}, kRed, At(1));
  list.Rect({-1, -1}, {4, 2}, kGreen, At(1));
  list.EndGroup();
  list.Rect({5, -1}, {2, 2}, kRed, At(1));  // after the group: drawn as usual
  r->Draw(list, View());
  Image frame = r->Capture();
  auto at = [&](Vec2 world) {
    Vec2 p = View().WorldToScreen(world, kWidth, kHeight);
    return frame.ColorAt(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  // Where the parts overlap only the arm shows, at half strength over blue:
  // the body does not show through it.
  EXPECT_TRUE(Near(at({0.5f, 0}), {0, 0.5f, 0.5f, 1}, 0.03f));
  EXPECT_TRUE(Near(at({-2, 2}), {0.5f, 0, 0.5f, 1}, 0.03f)) << "the body alone, half over blue";
  EXPECT_TRUE(Near(at({2.5f, 0}), {0, 0.5f, 0.5f, 1}, 0.03f)) << "the arm alone";
  EXPECT_TRUE(Near(at({6, 0}), kRed)) << "shapes after the group are opaque again";
  // The same parts drawn one by one at half alpha would mix all three colours.
  DrawList loose;
  loose.Rect({-8, -4}, {16, 8}, kBlue, At(0));
  DrawPlacement half = At(1);
  half.tint = {1, 1, 1, 0.5f};
  loose.Rect({-3, -3}, {4, 6}, kRed, half);
  loose.Rect({-1, -1}, {4, 2}, kGreen, half);
  r->Draw(loose, View());
  Image xray = r->Capture();
  Vec2 p = View().WorldToScreen({0.5f, 0}, kWidth, kHeight);
  EXPECT_GT(xray.ColorAt(static_cast<int>(p.x), static_cast<int>(p.y)).r, 0.2f);
}

TEST(Renderer, AFlashMovesColoursTowardsItAndKeepsTheirShading) {
  auto r = Headless();
  ASSERT_TRUE(r);
  DrawList list;
  DrawPlacement hit = At(0);
  hit.flash = {1, 0, 0, 0.5f};
  const Color lit{0.8f, 0.8f, 0.8f, 1}, dark{0.2f, 0.2f, 0.2f, 1};
  list.Rect({-4, -2}, {4, 4}, lit, hit);
  list.Rect({0, -2}, {4, 4}, dark, hit);
  r->Draw(list, View());
  Image frame = r->Capture();
  Color a = frame.ColorAt(kWidth / 2 - 20, kHeight / 2), b = frame.ColorAt(kWidth / 2 + 20, kHeight / 2);
  EXPECT_TRUE(Near(a, {0.9f, 0.4f, 0.4f, 1}, 0.03f));
  EXPECT_TRUE(Near(b, {0.6f, 0.1f, 0.1f, 1}, 0.03f));
  EXPECT_GT(a.g - b.g, 0.25f) << "the lit part stays lighter than the dark one";
}

TEST(Renderer, ChineseAndLatinTextIsDrawnWhereItIsPlacedAndCached) {
  auto r = Headless();
  ASSERT_TRUE(r);
  DrawList list;
  Color white{1, 1, 1, 1};
  // Screen space: the baseline's left end at (20, 60), 32 px tall.
  list.Text("中文", {20, 60}, 32, white, engine::TextAlign::Left, At(0, 0, DrawSpace::Screen));
  // World space, centred on the world point (0, -3).
  list.Text("Salvo", {0, -3}, 1.5f, white, engine::TextAlign::Center, At(0));
  r->Draw(list, View());
  Image image = r->Capture();
  Vec2 size = r->MeasureText("中文", 32);
  ASSERT_GT(size.x, 40);
  int inBox = Bright(image, 20, 60 - 32, 20 + static_cast<int>(size.x), 66);
  EXPECT_GT(inBox, 60) << "the Chinese run is missing";
  EXPECT_EQ(Bright(image, 20 + static_cast<int>(size.x) + 4, 0, kWidth, 70), 0) << "ink right of the run";
  EXPECT_EQ(Bright(image, 0, 0, 18, kHeight), 0) << "ink left of the run";
  // "Salvo" centred at x 160 around y 90 + 54, 27 px tall.
  EXPECT_GT(Bright(image, 130, 120, 160, 146), 20);
  EXPECT_GT(Bright(image, 160, 120, 190, 146), 20);

  // Each of the two characters has its own shape (a missing glyph draws the same box for both).
  auto glyph = [&](const char* text) {
    DrawList one;
    one.Text(text, {10, 60}, 48, white, engine::TextAlign::Left, At(0, 0, DrawSpace::Screen));
    r->Draw(one, View());
    return r->Capture();
  };
  Image zhong = glyph("中"), wen = glyph("文");
  int differing = 0;
  for (std::size_t i = 0; i < zhong.pixels.size(); ++i) differing += zhong.pixels[i] != wen.pixels[i];
  EXPECT_GT(differing, 100);

  // The same runs drawn again come from the cache.
  auto before = r->textRasterCount();
  for (int frame = 0; frame < 5; ++frame) r->Draw(list, View());
  EXPECT_EQ(r->textRasterCount(), before);
}

TEST(Renderer, OutlinedTextShowsItsOutlineColourAroundTheFill) {
  auto r = Headless();
  ASSERT_TRUE(r);
  DrawList list;
  list.Text("口", {40, 120}, 96, kBlack, engine::TextAlign::Left, At(0, 0, DrawSpace::Screen), kRed, 4);
  engine::CameraView view = View();
  view.background = Color{1, 1, 1, 1};
  r->Draw(list, view);
  Image image = r->Capture();
  int red = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) red += Near(image.ColorAt(x, y), kRed, 0.1f);
  EXPECT_GT(red, 100);
}

TEST(Renderer, MissingFontIsAClearErrorNotBlankText) {
  engine::RendererSettings s;
  s.fontPath = "/nonexistent/fonts/none.ttc";
  std::string error;
  EXPECT_FALSE(engine::Renderer::Create(s, error));
  EXPECT_NE(error.find("font not found: /nonexistent/fonts/none.ttc"), std::string::npos) << error;
  EXPECT_NE(error.find("fonts-wqy-microhei"), std::string::npos) << error;
}

TEST(Renderer, ScreenshotFileHoldsTheFrame) {
  auto r = Headless();
  ASSERT_TRUE(r);
  DrawList list;
  list.Rect({-10, -5}, {10, 10}, kBlue, At(0));  // the left half
  r->Draw(list, View());
  auto path = std::filesystem::temp_directory_path() / ("salvo-shot-" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(r->SaveScreenshot(path.string(), error)) << error;
  auto loaded = engine::LoadPng(path.string(), error);
  std::filesystem::remove(path);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->width, kWidth);
  EXPECT_TRUE(Near(loaded->ColorAt(40, 90), kBlue));
  EXPECT_TRUE(Near(loaded->ColorAt(280, 90), kBlack));
  EXPECT_FALSE(r->SaveScreenshot("/nonexistent/dir/shot.png", error));
}

TEST(Renderer, BakedSpriteDrawsLikeItsShapesAndIsMadeOnce) {
  testing_support::TestWorld world;
  auto& renderer = world.runtime().SetService(Headless());
  auto group = std::make_shared<engine::ShapeGroup>(
      engine::ShapeGroup::Record([](DrawList& l, const DrawPlacement& at) {
        l.Rect({-1, -1}, {2, 2}, kRed, at);
        l.Circle({0, 0}, 0.5f, kGreen, at, 24);
      }));
  auto& cam = world.scene().CreateObject("Camera");
  cam.AddComponent<engine::Camera>().background = kBlack;
  for (float x : {-4.0f, 4.0f}) {
    auto& o = world.scene().CreateObject("Crate");
    o.transform().SetLocalPosition({x, 0});
    o.AddComponent<engine::SpriteRenderer>(group).cacheAsTexture = x > 0;  // the right one baked
  }
  world.Step();
  world.runtime().device().SetScreenSize(kWidth, kHeight);
  renderer.RenderFrame(world.runtime());
  Image image = renderer.Capture();
  for (int side : {-1, 1}) {
    int cx = 160 + side * 72;
    EXPECT_TRUE(Near(image.ColorAt(cx, 90), kGreen, 0.05f)) << side;
    EXPECT_TRUE(Near(image.ColorAt(cx + 13, 90 + 13), kRed, 0.05f)) << side;
    EXPECT_TRUE(Near(image.ColorAt(cx + 22, 90), kBlack, 0.05f)) << side;
  }
  const auto* sprite = renderer.Sprite(*group, 128);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(renderer.Sprite(*group, 128)->textureId, sprite->textureId);
}

}  // namespace

TEST(Renderer, TheFontNamesTheCharactersItCannotDraw) {
  std::string error;
  auto font = engine::Font::Open(engine::AssetReader(SALVO_ASSET_TREE), error);
  ASSERT_TRUE(font) << error;
  EXPECT_TRUE(font->MissingGlyphs("准备战斗！ Stage 1-1\n×3 «OK»").empty());
  // A private-use character twice, a character from a script the font lacks, and a broken byte.
  EXPECT_EQ(font->MissingGlyphs("A\uE000B\uE000 \U0001F600 \xff"),
            (std::vector<char32_t>{U'\uE000', U'\U0001F600', U'\uFFFD'}));
}

TEST(Renderer, TheOverlayDrawsItsLinesOverTheFrameAndDrawCallsAreCounted) {
  auto r = Headless();
  ASSERT_TRUE(r);
  DrawList list;
  list.Rect({-100, -100}, {200, 200}, kBlue, At(0));  // the whole view blue
  r->Draw(list, View());
  EXPECT_GE(r->drawCalls(), 1);
  EXPECT_TRUE(Near(r->Capture().ColorAt(kWidth - 5, kHeight - 5), kBlue));

  r->DrawOverlay({"frame 16.70 ms", "draw calls 3"});
  Image shot = r->Capture();
  // The box darkens the top-left corner, its text is bright in it, and the
  // rest of the frame is left as it was.
  EXPECT_LT(shot.ColorAt(14, 14).b, 0.4f) << "the overlay's box covers the blue";
  EXPECT_GT(Bright(shot, 10, 10, 200, 70, 0.7f), 20) << "its text is drawn";
  EXPECT_TRUE(Near(shot.ColorAt(kWidth - 5, kHeight - 5), kBlue));
  EXPECT_FALSE(r->SetFullscreen(true)) << "no window to make full screen";
  EXPECT_FALSE(r->fullscreen());
}

namespace {

// A scene at rest is drawn once; a frame is drawn again only when something
// in it changes, when asked to, or when the screen changes size.
TEST(Renderer, AFrameIsDrawnAgainOnlyWhenItChanged) {
  testing_support::TestWorld world;
  auto& renderer = world.runtime().SetService(Headless());
  auto group = std::make_shared<engine::ShapeGroup>(
      engine::ShapeGroup::Record([](DrawList& l, const DrawPlacement& at) {
        l.Rect({-1, -1}, {2, 2}, kRed, at);
      }));
  world.scene().CreateObject("Camera").AddComponent<engine::Camera>().background = kBlack;
  auto& crate = world.scene().CreateObject("Crate");
  crate.AddComponent<engine::SpriteRenderer>(group);
  world.Step();
  world.runtime().device().SetScreenSize(kWidth, kHeight);

  // The scripted frames: whether each one is drawn.
  std::vector<bool> drawn;
  auto frame = [&](bool force = false) {
    world.Step();
    drawn.push_back(renderer.RenderFrameIfChanged(world.runtime(), force));
  };
  frame();  // the first frame is always drawn
  frame();  // at rest
  frame();
  crate.transform().SetLocalPosition({0.5f, 0});
  frame();      // moved
  frame();      // at rest again
  frame(true);  // asked for (the window was exposed)
  crate.GetComponent<engine::SpriteRenderer>()->color = kGreen;
  frame();  // recoloured
  EXPECT_EQ(drawn, (std::vector<bool>{true, false, false, true, false, true, true}));
  EXPECT_EQ(renderer.frameCount(), 4u);
}

}  // namespace

namespace {

// A square, a text (its own texture) and a faded pair of squares (a layer
// laid over the frame): four render calls.
struct SquareTextAndFade : engine::Renderable {
  void Draw(DrawList& list) override {
    list.Rect({-2, -2}, {4, 4}, kBlue, At(0));
    list.Text("准备", {0, 0}, 1.0f, kGreen, engine::TextAlign::Center, At(1));
    list.BeginGroup(0.5f);
    list.Rect({3, 0}, {1, 1}, kRed, At(2));
    list.Rect({3.5f, 0}, {1, 1}, kRed, At(2));
    list.EndGroup();
  }
};

TEST(Renderer, BuildingAFrameCountsTheCallsOfDrawingItWithoutTouchingTheTarget) {
  testing_support::TestWorld world;
  auto& r = world.runtime().SetService(Headless());
  world.scene().CreateObject("Shapes").AddComponent<SquareTextAndFade>();
  world.Step();
  r.RenderFrame(world.runtime());
  const int drawn = r.drawCalls();
  EXPECT_EQ(drawn, 4) << "square, text, the faded pair's batch and its layer laid over";

  engine::CameraView red = View();
  red.background = kRed;
  r.Draw(DrawList{}, red);
  EXPECT_EQ(r.drawCalls(), 0);
  const std::uint64_t frames = r.frameCount();
  r.BuildFrame(world.runtime());
  EXPECT_EQ(r.drawCalls(), drawn);
  EXPECT_EQ(r.frameCount(), frames) << "a built frame is not a drawn one";
  EXPECT_TRUE(Near(r.Capture().ColorAt(kWidth / 2, kHeight / 2), kRed)) << "nothing was drawn";
}

}  // namespace

namespace {

bool SamePixels(const Image& a, const Image& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Kept meshes are placed by the renderer while it converts them to pixels:
// the picture is, pixel for pixel, the one the same meshes copied into the
// list make, in world and on screen, tinted, flashed, turned and mirrored.
TEST(Renderer, AKeptMeshDrawsExactlyTheSamePixelsAsACopiedOne) {
  auto r = Headless();
  ASSERT_TRUE(r);
  const engine::ShapeGroup group = engine::ShapeGroup::Record([](DrawList& l, const DrawPlacement& at) {
    l.Circle({0, 0}, 1.3f, Color{0.9f, 0.4f, 0.1f, 1}, at, 20);
    l.Rect({-0.4f, -2}, {0.8f, 1.7f}, Color{0.2f, 0.5f, 0.8f, 0.7f}, at);
    l.Polygon({{0.5f, 0.5f}, {2.5f, 0.2f}, {1.2f, 1.9f}}, Color{0.1f, 0.8f, 0.3f, 1}, at);
  });
  struct Case {
    DrawSpace space;
    engine::Affine2 matrix;
    Color tint, flash;
  };
  const Case cases[] = {
      {DrawSpace::World, engine::Affine2::Compose({-3.3f, 0.7f}, 0, {1, 1}), {1, 1, 1, 1}, {0, 0, 0, 0}},
      {DrawSpace::World,
       engine::Affine2::Compose({2.1f, -1.2f}, 37, {-1.4f, 0.8f}),
       {0.8f, 0.9f, 1, 0.6f},
       {1, 1, 1, 0.5f}},
      {DrawSpace::Screen,
       engine::Affine2::Compose({160.3f, 90.6f}, -15, {30, -30}),
       {1, 0.7f, 0.7f, 1},
       {1, 0.1f, 0.1f, 0.4f}},
  };
  for (const Case& c : cases) {
    DrawPlacement at;
    at.space = c.space;
    at.matrix = c.matrix;
    at.tint = c.tint;
    at.flash = c.flash;
    DrawList copied, kept;
    copied.Mesh(group.vertices().data(), group.vertices().size(), at);
    group.Draw(kept, at);
    ASSERT_TRUE(kept.vertices().empty()) << "the group is referred to";
    r->Draw(copied, View());
    const Image a = r->Capture();
    r->Draw(kept, View());
    const Image b = r->Capture();
    EXPECT_GT(Bright(a, 0, 0, kWidth, kHeight, 0.3f), 100) << "something was drawn";
    EXPECT_TRUE(SamePixels(a, b));
  }
}

// Colours become bytes as c × 255 + ½ cut to an integer, after clamping to
// 0..1: an opaque box over black shows exactly those bytes.
TEST(Renderer, ColoursBecomeBytesByTheirRoundedShareOf255) {
  auto r = Headless();
  ASSERT_TRUE(r);
  struct Case {
    Color colour;
    std::uint32_t expected;  // 0xRRGGBB
  };
  const Case cases[] = {
      {{0.2f, 0.6f, 1, 1}, 0x3399ff},           // 51.5 → 51, 153.5 → 153
      {{0.5f, 0.0019f, 0.0021f, 1}, 0x800001},  // 128.0, 0.98 → 0, 1.04 → 1
      {{1.7f, -0.4f, 0.999f, 1}, 0xff00ff},     // clamped; 255.245 → 255
  };
  for (const Case& c : cases) {
    DrawList list;
    list.Rect({-8, -4}, {16, 8}, c.colour, At(0));
    r->Draw(list, View());
    EXPECT_EQ(r->Capture().pixels[static_cast<std::size_t>(90 * kWidth + 160)] & 0xffffffu, c.expected)
        << c.colour.r << " " << c.colour.g << " " << c.colour.b;
  }
}

// The frame leaves out particles and kept meshes wholly outside the screen;
// the picture is pixel for pixel the one drawn with nothing left out, even
// with shapes just past each edge.
TEST(Renderer, WhatTheFrameLeavesOutOffScreenChangesNoPixel) {
  testing_support::TestWorld world;
  auto& r = world.runtime().SetService(Headless());
  auto& cameraObject = world.scene().CreateObject("Camera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.background = kBlack;
  const auto group = std::make_shared<const engine::ShapeGroup>(
      engine::ShapeGroup::Record([](DrawList& l, const DrawPlacement& at) {
        l.Rect({-0.5f, -0.5f}, {1, 1}, Color{0.9f, 0.8f, 0.2f, 1}, at);
      }));
  // The view is 10 units tall and about 17.8 wide: squares along each edge,
  // some touching it, some just outside.
  const float halfWidth = 5.0f * kWidth / kHeight;
  int n = 0;
  for (float d : {-0.6f, -0.45f, 0.0f, 0.45f, 0.6f}) {
    for (Vec2 at : {Vec2{halfWidth + d, 1}, Vec2{-halfWidth - d, -1}, Vec2{2, 5 + d}, Vec2{-2, -5 - d}}) {
      auto& o = world.scene().CreateObject("Square " + std::to_string(n++));
      o.transform().SetLocalPosition(at);
      o.AddComponent<engine::SpriteRenderer>(group).cacheAsTexture = false;
    }
  }
  auto& sparks = world.scene().CreateObject("Sparks");
  engine::EmitterDef def;
  def.shape = engine::ParticleShape::Spark;
  def.rate = 400;
  def.speedMin = 6;
  def.speedMax = 14;
  def.lifetimeMin = def.lifetimeMax = 3;
  def.sizeStart = def.sizeEnd = 0.3f;
  def.spread = 360;
  def.maxParticles = 600;
  sparks.transform().SetLocalPosition({halfWidth - 1, 0});
  sparks.AddComponent<engine::ParticleEmitter>(def);
  for (int i = 0; i < 40; ++i) world.Step();
  r.RenderFrame(world.runtime());
  const Image culled = r.Capture();
  // The same renderables drawn into a list that has no view, so nothing is left out.
  DrawList everything;
  for (const auto& object : world.scene().objects())
    for (const auto& c : object->components())
      if (auto* renderable = dynamic_cast<engine::Renderable*>(c.get())) renderable->Draw(everything);
  r.Draw(everything, camera.View());
  EXPECT_GT(Bright(culled, 0, 0, kWidth, kHeight, 0.3f), 200);
  EXPECT_TRUE(SamePixels(culled, r.Capture()));
}

}  // namespace

namespace {

// Baked sprites share the atlas page and untextured shapes read its white
// patch: shapes and two different sprites drawn in turn take one render
// call, and each still shows its own picture.
TEST(Renderer, ShapesAndDifferentSpritesDrawnInTurnShareOneCall) {
  testing_support::TestWorld world;
  auto& r = world.runtime().SetService(Headless());
  world.scene().CreateObject("Camera").AddComponent<engine::Camera>().background = kBlack;
  auto square = std::make_shared<const engine::ShapeGroup>(
      engine::ShapeGroup::Record([](DrawList& l, const DrawPlacement& at) {
        l.Rect({-0.75f, -0.75f}, {1.5f, 1.5f}, kRed, at);
      }));
  auto disc = std::make_shared<const engine::ShapeGroup>(
      engine::ShapeGroup::Record([](DrawList& l, const DrawPlacement& at) {
        l.Circle({0, 0}, 0.8f, kGreen, at, 24);
      }));
  const struct {
    float x;
    std::shared_ptr<const engine::ShapeGroup> shapes;
    bool baked;
    Color colour;
  } pieces[] = {{-5, square, true, kRed},
                {-1.5f, disc, false, kGreen},
                {2, disc, true, kGreen},
                {5, square, false, kRed}};
  for (const auto& p : pieces) {
    auto& o = world.scene().CreateObject("Piece");
    o.transform().SetLocalPosition({p.x, 0});
    o.AddComponent<engine::SpriteRenderer>(p.shapes).cacheAsTexture = p.baked;
  }
  world.Step();
  r.RenderFrame(world.runtime());  // bakes the sprites
  r.RenderFrame(world.runtime());
  EXPECT_EQ(r.drawCalls(), 1);
  const Image image = r.Capture();
  for (const auto& p : pieces) {
    const int x = 160 + static_cast<int>(p.x * 18);
    EXPECT_TRUE(Near(image.ColorAt(x, 90), p.colour, 0.05f)) << p.x;
    EXPECT_TRUE(Near(image.ColorAt(x, 90 - 20), kBlack, 0.05f)) << p.x;
  }
}

}  // namespace
