// The gallery scene: every registered sample gets a card, the page turns
// through the screen transition, and the headless frame shows the cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera/ScreenTransition.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/art/Palette.h"
#include "game/gallery/GalleryPager.h"
#include "game/gallery/GalleryRenderSamples.h"
#include "game/gallery/GallerySamples.h"
#include "game/gallery/GalleryScene.h"
#include "harness/TestWorld.h"

namespace {

using engine::Vec2;

struct GalleryFixture : ::testing::Test {
  testing_support::TestWorld world;
  engine::Renderer* renderer = nullptr;
  std::vector<Vec2> builtAt;  // where the test samples' cards were

  void SetUp() override {
    engine::RendererSettings s;
    s.assetTree = SALVO_ASSET_TREE;
    s.width = 640;
    s.height = 360;
    std::string error;
    renderer = &world.runtime().SetService(engine::Renderer::Create(s, error));
    world.runtime().device().SetScreenSize(640, 360);
    auto& samples = game::GallerySamples::Of(world.runtime());
    game::GalleryRenderSamples::Register(samples);
    // Enough samples of our own for a second page; each marks where it was built.
    for (int i = 0; i < 6; ++i)
      samples.Add("Sample " + std::to_string(i), [this](const game::GalleryCard& card) {
        EXPECT_FLOAT_EQ(card.size.x, game::GalleryScene::kCardContent.x);
        builtAt.push_back(card.root.transform().position());
      });
    game::GalleryScene::Register(world.runtime());
    world.runtime().scenes().LoadScene(game::GalleryScene::kName);
    world.Step(2);
  }
  game::GalleryPager& pager() {
    return *engine::Camera::Main(*world.runtime().scenes().active())->GetComponent<game::GalleryPager>();
  }
};

TEST_F(GalleryFixture, EverySampleGetsACardAndTheFrameShowsThem) {
  ASSERT_EQ(world.runtime().scenes().active()->name(), "Gallery");
  auto& samples = game::GallerySamples::Of(world.runtime()).samples();
  ASSERT_EQ(builtAt.size(), 6u);
  for (std::size_t i = 0; i < builtAt.size(); ++i) {
    Vec2 centre = game::GalleryScene::CardCentre(static_cast<int>(samples.size() - 6 + i));
    EXPECT_NEAR(builtAt[i].x, centre.x, 0.5f);
  }
  EXPECT_EQ(pager().pages.size(), (samples.size() + 5) / 6);
  world.StepSeconds(1);
  renderer->RenderFrame(world.runtime());
  engine::Image frame = renderer->Capture();
  // The first card's panel sits left of the centre line; the header strip is on top.
  auto near = [](engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) < 0.06f && std::fabs(a.g - b.g) < 0.06f && std::fabs(a.b - b.b) < 0.06f;
  };
  int panel = 0, light = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      engine::Color c = frame.ColorAt(x, y);
      panel += near(c, game::Palette::panel);
      light += c.r > 0.85f && c.g > 0.85f;
    }
  EXPECT_GT(panel, frame.width * frame.height / 5);  // six cards fill much of the page
  EXPECT_GT(light, 500);                             // titles and texts
}

TEST_F(GalleryFixture, ThePageTurnsThroughTheTransition) {
  auto& p = pager();
  auto* transition = p.GetComponent<engine::ScreenTransition>();
  ASSERT_TRUE(transition);
  world.Tap(1, {500, 180});  // on a card: the sample's, not a page turn
  world.Step(2);
  EXPECT_FALSE(p.turning());
  world.Tap(1, {500, 350});  // the bottom bar, right half: forwards
  world.Step();
  EXPECT_TRUE(p.turning());
  world.StepSeconds(1.2);
  EXPECT_EQ(p.page(), 1);
  world.input().KeyDown(engine::Key::Left);
  world.Step();
  world.input().KeyUp(engine::Key::Left);
  world.StepSeconds(1.2);
  EXPECT_EQ(p.page(), 0);
  world.input().KeyDown(engine::Key::Right);
  world.Step();
  world.input().KeyUp(engine::Key::Right);
  EXPECT_TRUE(p.turning());
  EXPECT_EQ(p.page(), 0);  // covering first
  world.StepSeconds(0.5);
  EXPECT_EQ(p.page(), 1);
  EXPECT_NEAR(p.transform().position().x, game::GalleryScene::kPageSpacing, 1e-3f);
  world.StepSeconds(0.6);
  EXPECT_FALSE(p.turning());
  EXPECT_FLOAT_EQ(transition->coverage(), 0);
  // On its own after a while, and around from the last page to the first.
  world.StepSeconds(p.secondsPerPage + 1.5);
  EXPECT_EQ(p.page(), 2 % static_cast<int>(p.pages.size()));
}

}  // namespace
