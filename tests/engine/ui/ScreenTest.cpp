// The canvas on a real headless screen: shapes land in their pixels, and text
// wraps by the renderer's own font widths.
#include "UiFixture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RendererTextMeasure.h"

namespace ui_test {
namespace ui = engine::ui;

namespace {

class ScreenTest : public UiFixture {
 protected:
  ScreenTest() {
    RendererSettings s;
    s.assetTree = SALVO_ASSET_TREE;
    s.width = 960;
    s.height = 540;
    std::string error;
    renderer = Renderer::Create(s, error);
    EXPECT_TRUE(renderer) << error;
    if (renderer) renderer->SyncScreenSize(world.runtime().device());
  }
  engine::Image Shot() {
    renderer->RenderFrame(world.runtime());
    return renderer->Capture();
  }
  std::unique_ptr<Renderer> renderer;
};

TEST_F(ScreenTest, ShapesAndFillsLandInTheirPixels) {
  ASSERT_TRUE(renderer);
  // A green disc button at canvas (400, 700), radius 100: screen (200, 190), radius 50 px.
  Button& b = MakeButton(root(), "Go", Picture::Of(Shape::Oval(Color::Hex(0x00ff00))));
  RectOf(b.object()).Place({0, 0}, {400, 700}, {200, 200});
  // A red bar filled to a quarter from the left at canvas x 1000..1800: screen x 500..700 red, 700..900 not.
  ui::Image& bar = MakeImage(root(), "Bar", {}, Color::Hex(0xff0000));
  RectOf(bar.object()).Place({0, 0}, {1400, 300}, {800, 100});
  bar.fillMethod = ui::Image::FillMethod::Horizontal;
  bar.fillAmount = 0.25f;
  world.Step();
  engine::Image shot = Shot();
  EXPECT_GT(shot.ColorAt(200, 190).g, 0.9f);
  EXPECT_LT(shot.ColorAt(200 + 42, 190 - 42).g, 0.2f) << "outside the disc, inside its square";
  EXPECT_GT(shot.ColorAt(540, 390).r, 0.9f);
  EXPECT_LT(shot.ColorAt(660, 390).r, 0.2f);
  // Pressed, the button darkens.
  Down(1, {400, 700});
  shot = Shot();
  EXPECT_LT(shot.ColorAt(200, 190).g, 0.85f);
  EXPECT_GT(shot.ColorAt(200, 190).g, 0.5f);
}

TEST_F(ScreenTest, TextWrapsToTheWidthTheFontDrawsAt) {
  ASSERT_TRUE(renderer);
  world.runtime().SetService<TextMeasure>(std::make_unique<RendererTextMeasure>(*renderer));
  Text& t = MakeText(root(), "Tip", "每一关结束时都会根据损失的生命值和所用的时间评定等级", 48);
  t.wrap = true;
  const float width = 600;
  RectOf(t.object()).Place({0, 0}, {960, 540}, {width, 400});
  const auto& lines = t.Lines(width);
  ASSERT_GE(lines.size(), 2u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float drawn = renderer->MeasureText(lines[i], 48).x;
    EXPECT_LE(drawn, width + 0.5f) << lines[i];
    if (i + 1 < lines.size()) {
      EXPECT_GT(drawn, width - 2 * 48) << "filled before it breaks: " << lines[i];
    }
  }
  world.Step();
  engine::Image shot = Shot();
  int ink = 0;
  for (int y = 170; y < 370; ++y)
    for (int x = 330; x < 630; ++x) ink += shot.ColorAt(x, y).r > 0.7f;
  EXPECT_GT(ink, 500) << "the text is drawn in its box";
}

}  // namespace
}  // namespace ui_test
