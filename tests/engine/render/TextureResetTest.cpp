// Losing textures on the real software renderer: a reset of the render device
// or of its targets makes every texture again (pictures from their source,
// baked sprites from their shapes, text from its string) and a low-memory
// warning drops the rebuildable ones; either way the next frame looks as
// before.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeGroup.h"
#include "harness/TestWorld.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::DrawPlacement;
using engine::Vec2;

struct TextureResetTest : ::testing::Test {
  TextureResetTest() {
    engine::RendererSettings s;
    s.assetTree = SALVO_ASSET_TREE;
    s.width = 320;
    s.height = 180;
    std::string error;
    renderer = &world.runtime().SetService(engine::Renderer::Create(s, error));
    EXPECT_TRUE(renderer) << error;
    engine::Image picture;
    picture.width = picture.height = 8;
    for (int i = 0; i < 64; ++i) picture.pixels.push_back(i % 3 ? 0xff2060e0u : 0xffe0c020u);
    pictureId = renderer->CreateTexture(picture);
    shapes = std::make_shared<engine::ShapeGroup>(
        engine::ShapeGroup::Record([](DrawList& l, const DrawPlacement& at) {
          l.Rect({-1, -1}, {2, 2}, Color{1, 0, 0, 1}, at);
          l.Circle({0, 0}, 0.6f, Color{0, 1, 0, 1}, at, 24);
        }));
    world.runtime().device().AddAppListener([this](engine::AppEvent e) { events.push_back(e); });
  }

  // A picture, a baked sprite and a text run, asked for afresh as every frame does.
  engine::Image Frame() {
    DrawList list;
    DrawPlacement at;
    list.TexturedRect(pictureId, {-8, -4}, {4, 4}, at);
    if (const engine::SpriteTexture* sprite = renderer->Sprite(*shapes, 24))
      list.TexturedRect(sprite->textureId, Vec2{2, -2} + sprite->min, sprite->size, at, sprite->uvMin,
                        sprite->uvMax);
    list.Text("准备 Salvo", {-8, 3}, 1.5f, Color{1, 1, 1, 1}, engine::TextAlign::Left, at);
    engine::CameraView view;
    view.halfHeight = 5;
    view.background = Color{0, 0, 0, 1};
    renderer->Draw(list, view);
    return renderer->Capture();
  }

  void Send(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    platform.Handle(e, world.runtime());
  }

  testing_support::TestWorld world;
  engine::Platform platform;
  engine::Renderer* renderer = nullptr;
  std::uint32_t pictureId = 0;
  std::shared_ptr<engine::ShapeGroup> shapes;
  std::vector<engine::AppEvent> events;
};

TEST_F(TextureResetTest, EveryTextureIsMadeAgainAndTheFrameLooksAsBefore) {
  ASSERT_TRUE(renderer);
  const engine::Image before = Frame();
  ASSERT_EQ(Frame().pixels, before.pixels) << "a frame drawn twice is the same frame";
  const struct {
    Uint32 event;
    const char* name;
  } cases[] = {{SDL_RENDER_DEVICE_RESET, "device reset"},
               {SDL_RENDER_TARGETS_RESET, "targets reset"},
               {SDL_APP_LOWMEMORY, "low memory"}};
  for (const auto& c : cases) {
    auto bakes = renderer->spriteBakeCount();
    auto rasters = renderer->textRasterCount();
    Send(c.event);
    EXPECT_EQ(Frame().pixels, before.pixels) << c.name;
    EXPECT_EQ(renderer->spriteBakeCount(), bakes + 1) << c.name << ": the sprite is baked again";
    EXPECT_GT(renderer->textRasterCount(), rasters) << c.name << ": the text is rendered again";
    // Remade once: the frames after come from the new textures.
    Frame();
    EXPECT_EQ(renderer->spriteBakeCount(), bakes + 1) << c.name;
  }
  EXPECT_EQ(events, std::vector<engine::AppEvent>{engine::AppEvent::LowMemory});
}

}  // namespace
