// The gallery's interface cards: each card's controls sit over the card and
// answer touches there.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PrizeWheel.h"
#include "engine/ui/UiFactory.h"
#include "game/gallery/GallerySamples.h"
#include "game/gallery/GalleryScene.h"
#include "game/gallery/GalleryUiSamples.h"
#include "game/progress/ProgressTestBed.h"

namespace {

namespace ui = engine::ui;

// The fixture registers the samples and the gallery scene, loads that scene on a 1280x720 screen
// and steps the world before a test body runs. The tests look controls up by object name, turn
// their place on the canvas into a screen pixel and touch or read there, so a control laid out in
// the wrong place shows up as a failed tap or colour.
class GalleryUiSamplesTest : public ::testing::Test {
 protected:
  GalleryUiSamplesTest() {
    engine::Runtime& rt = bed.world.runtime();
    rt.device().SetScreenSize(1280, 720);
    game::GalleryUiSamples::Register(game::GallerySamples::Of(rt));
    game::GalleryScene::Register(rt);
    rt.scenes().LoadScene(game::GalleryScene::kName);
    bed.world.Step(3);
  }
  engine::Scene& scene() { return *bed.world.runtime().scenes().active(); }
  ui::Canvas& canvas() { return *scene().Find("Gallery UI")->GetComponent<ui::Canvas>(); }
  // The screen pixel of a named object's centre on the gallery canvas.
  engine::Vec2 ScreenOf(const char* name) {
    engine::Object* o = nullptr;
    // The loop does not stop at a match, so of several objects with one name the last in scene
    // order is used.
    for (const auto& each : scene().objects())
      if (each->name() == name) o = each.get();
    EXPECT_TRUE(o) << name;
    return canvas().CanvasToScreen(ui::RectOf(*o).CanvasBounds().center());
  }
  testing_support::ProgressTestBed bed;
};

TEST_F(GalleryUiSamplesTest, EachCardsControlsLieOverItsCard) {
  engine::Camera* camera = engine::Camera::Main(scene());
  ASSERT_TRUE(camera);
  // Also the index of the card: the n-th "Card UI" found is held against CardCentre(n), so scene
  // order must follow card order.
  int checked = 0;
  for (const auto& o : scene().objects()) {
    if (o->name() != "Card UI") continue;
    ui::RectF bounds = ui::RectOf(*o).CanvasBounds();
    // The card object is the parent of the content root the sample was built on.
    engine::Vec2 cardCentre =
        camera->WorldToScreenPoint(game::GalleryScene::CardCentre(checked) + engine::Vec2{0, -0.3f});
    // The card's point, 0.3 world units below its centre, comes through the camera, and the
    // controls' centre through the canvas mapping. Both end as screen pixels, which may differ by
    // one.
    engine::Vec2 uiCentre = canvas().CanvasToScreen(bounds.center());
    EXPECT_NEAR(uiCentre.x, cardCentre.x, 1.0f) << checked;
    EXPECT_NEAR(uiCentre.y, cardCentre.y, 1.0f) << checked;
    ++checked;
  }
  // Without this count the test would pass when no card was found.
  EXPECT_EQ(checked, 8);
}

TEST_F(GalleryUiSamplesTest, TheWheelCardSpinsOntoWhatItShows) {
  engine::Vec2 spin = ScreenOf("Spin");
  // Press and release fall in separate steps, so the interface handles one before the other
  // arrives.
  bed.world.input().TouchDown(1, spin);
  bed.world.Step();
  bed.world.input().TouchUp(1, spin);
  bed.world.Step();
  ui::PrizeWheel* wheel = nullptr;
  ui::Text* won = nullptr;
  for (const auto& o : scene().objects()) {
    if (auto* w = o->GetComponent<ui::PrizeWheel>()) wheel = w;
    if (o->name() == "Won") won = o->GetComponent<ui::Text>();
  }
  ASSERT_TRUE(wheel && won);
  ASSERT_TRUE(wheel->isSpinning());
  ASSERT_TRUE(bed.world.StepUntil([&] { return !wheel->isSpinning(); }, 60 * 10));
  // The expected text comes from the segment the wheel stopped on, so the test holds whichever one
  // wins.
  EXPECT_EQ(won->text, "+" + wheel->segments[static_cast<std::size_t>(wheel->SegmentUnderPointer())].label);
}

TEST_F(GalleryUiSamplesTest, TheButtonsCardCountsClicks) {
  engine::Vec2 go = ScreenOf("Go");
  bed.world.input().TouchDown(1, go);
  bed.world.Step();
  bed.world.input().TouchUp(1, go);
  bed.world.Step();
  engine::Object* count = nullptr;
  for (const auto& o : scene().objects())
    if (o->name() == "Count") count = o.get();
  ASSERT_TRUE(count);
  EXPECT_EQ(count->GetComponent<ui::Text>()->text, "点击 1");
  // The locked button counts nothing.
  engine::Vec2 off = ScreenOf("Off");
  bed.world.input().TouchDown(2, off);
  bed.world.Step();
  bed.world.input().TouchUp(2, off);
  bed.world.Step();
  EXPECT_EQ(count->GetComponent<ui::Text>()->text, "点击 1");
}

TEST_F(GalleryUiSamplesTest, TheGalleryPageDraws) {
  engine::RendererSettings s;
  s.assetTree = SALVO_ASSET_TREE;
  s.width = 1280;
  s.height = 720;
  std::string error;
  auto renderer = engine::Renderer::Create(s, error);
  ASSERT_TRUE(renderer) << error;
  bed.world.StepSeconds(1);
  renderer->RenderFrame(bed.world.runtime());
  engine::Image shot = renderer->Capture();
  // The "Go" button's green is where the button is.
  engine::Vec2 go = ScreenOf("Go");
  // The sample is taken off the centre. Green must beat red, which a grey or white pixel fails,
  // and pass 0.5, which a dark one fails.
  engine::Color c = shot.ColorAt(static_cast<int>(go.x) - 30, static_cast<int>(go.y) + 18);
  EXPECT_GT(c.g, c.r);
  EXPECT_GT(c.g, 0.5f);
  // With the variable set to a path the frame is also saved there; unset, nothing is written.
  if (const char* out = std::getenv("SALVO_GALLERY_SHOT")) renderer->SaveScreenshot(out, error);
}

}  // namespace
