// A vignette drawn by the real software renderer: a clear middle and a fade
// to the edges without bands.
#include <algorithm>
#include <string>

#include "UiFixture.h"
#include "engine/render/Renderer.h"

namespace ui_test {
namespace {

class VignetteTest : public UiFixture {
 protected:
  engine::DrawList Draw() {
    engine::DrawList list;
    canvas->Draw(list);
    return list;
  }
};

TEST_F(VignetteTest, AVignetteFadesSmoothlyFromAClearMiddleToItsEdgesAndCorners) {
  world.runtime().device().SetScreenSize(320, 180);
  engine::ui::Image& image = MakeImage(root(), "Hurt", Picture::Of(Shape::Vignette({1, 0, 0, 0.6f}, 0.6f)));
  RectOf(image.object()).Stretch();
  engine::RendererSettings settings;
  settings.assetTree = SALVO_ASSET_TREE;
  settings.width = 320;
  settings.height = 180;
  std::string error;
  auto renderer = engine::Renderer::Create(settings, error);
  ASSERT_TRUE(renderer) << error;
  engine::CameraView view;
  view.background = {0, 0, 0, 1};
  renderer->Draw(Draw(), view);
  engine::Image frame = renderer->Capture();
  auto red = [&](int x, int y) { return frame.ColorAt(x, y).r; };
  EXPECT_LT(red(160, 90), 0.01f) << "the middle stays clear";
  float last = 0, biggestStep = 0;
  for (int x = 160; x < 320; ++x) {  // along the middle row, out to the right edge
    EXPECT_GE(red(x, 90) + 0.01f, last) << "it only deepens towards the edge, at x " << x;
    biggestStep = std::max(biggestStep, red(x, 90) - last);
    last = red(x, 90);
  }
  EXPECT_GT(last, 0.45f) << "red at the edge";
  EXPECT_LT(biggestStep, 0.05f) << "no hard band";
  EXPECT_GT(red(1, 1), red(319, 90) - 0.02f) << "deepest in the corners";
}

}  // namespace
}  // namespace ui_test
