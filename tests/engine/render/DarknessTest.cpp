// A darkness over the world and the lights that shine through it: a light
// clears the dark around it softly and leaves the rest dark, lights add up
// without burning brighter than no darkness, flashes fade on game time, a
// light switched off is gone, and the whole darkness costs the same two draw
// calls however many lights there are.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Darkness.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/LightSource.h"
#include "engine/render/Renderer.h"
#include "harness/TestWorld.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr int kWidth = 320, kHeight = 180;  // 18 pixels a unit with the camera's half height of 5

std::unique_ptr<engine::Renderer> Headless() { return testing_support::HeadlessRenderer(kWidth, kHeight); }

struct DarkScene {
  testing_support::TestWorld world;
  engine::Darkness* darkness = nullptr;

  DarkScene() {
    world.scene().CreateObject("Camera").AddComponent<engine::Camera>().background = Color{1, 1, 1, 1};
    darkness = &world.scene().CreateObject("Darkness").AddComponent<engine::Darkness>();
    darkness->shade = {0, 0, 0, 0.8f};
    darkness->cellSize = 0.25f;
    world.runtime().device().SetScreenSize(kWidth, kHeight);
  }
  engine::LightSource& Light(Vec2 at, float radius, float intensity = 1) {
    auto& o = world.scene().CreateObject("Light");
    o.transform().SetLocalPosition(at);
    auto& light = o.AddComponent<engine::LightSource>();
    light.radius = radius;
    light.intensity = intensity;
    light.glow = {1, 1, 1, 0};
    return light;
  }
  /// The frame's brightness at world point `p` (white under the darkness).
  float Brightness(engine::Renderer& renderer, Vec2 p) {
    renderer.RenderFrame(world.runtime());
    engine::Image frame = renderer.Capture();
    return frame.ColorAt(kWidth / 2 + static_cast<int>(p.x * 18), kHeight / 2 - static_cast<int>(p.y * 18)).r;
  }
};

TEST(Darkness, ALightClearsTheDarkAroundItSoftlyAndTheRestOfTheViewStaysDark) {
  DarkScene s;
  auto& renderer = s.world.runtime().SetService(Headless());
  s.Light({-4, 0}, 3);
  s.world.Step();
  const float centre = s.Brightness(renderer, {-4, 0});
  const float halfway = s.Brightness(renderer, {-2.5f, 0});
  const float edge = s.Brightness(renderer, {-1.3f, 0});
  const float far = s.Brightness(renderer, {4, 0});
  EXPECT_GT(centre, 0.95f);
  EXPECT_NEAR(far, 0.2f, 0.03f);  // white under a darkness of 0.8
  // The light falls off smoothly from its centre to its radius.
  EXPECT_LT(halfway, centre - 0.1f);
  EXPECT_GT(halfway, edge + 0.1f);
  EXPECT_LT(edge, 0.35f);
}

TEST(Darkness, LightsAddUpAsSharesOfWhatIsStillDark) {
  struct Case {
    const char* what;
    std::vector<std::pair<Vec2, float>> lights;  // centre, intensity (radius 2)
    Vec2 at;
    float left;
  };
  const Case cases[] = {
      {"no light", {}, {0, 0}, 1},
      {"at a full light's centre", {{{0, 0}, 1}}, {0, 0}, 0},
      {"past its radius", {{{0, 0}, 1}}, {2.2f, 0}, 1},
      {"two half lights on one spot", {{{0, 0}, 0.5f}, {{0, 0}, 0.5f}}, {0, 0}, 0.25f},
      {"two full lights overlapping", {{{0, 0}, 1}, {{0.5f, 0}, 1}}, {0, 0}, 0},
      {"an intensity above 1 counts as 1", {{{0, 0}, 3}}, {0, 0}, 0},
      {"half way out of a full light", {{{0, 0}, 1}}, {1, 0}, 1 - 0.5625f},
  };
  for (const Case& c : cases) {
    DarkScene s;
    for (auto [at, intensity] : c.lights) s.Light(at, 2, intensity);
    s.world.Step();
    EXPECT_NEAR(s.darkness->DarknessAt(c.at), c.left, 1e-4f) << c.what;
  }
}

TEST(Darkness, AFlashFadesOnGameTimeAndALightSwitchedOffIsGone) {
  DarkScene s;
  auto& flash = s.Light({0, 0}, 2);
  flash.fadeSeconds = 0.5f;
  s.world.Step();
  EXPECT_NEAR(s.darkness->DarknessAt({0, 0}), 0, 0.05f);
  s.world.Step(14);  // a quarter of a second later (15 ticks after it came on)
  EXPECT_NEAR(s.darkness->DarknessAt({0, 0}), 0.5f, 0.05f);
  // Frozen game time holds the flash where it is.
  s.world.time().SetTimeScale(0);
  s.world.Step(30);
  EXPECT_NEAR(s.darkness->DarknessAt({0, 0}), 0.5f, 0.05f);
  s.world.time().SetTimeScale(1);
  s.world.Step(20);
  EXPECT_EQ(s.darkness->DarknessAt({0, 0}), 1);
  // Shown again, it starts over; switched off, it lights nothing.
  flash.object().SetActive(false);
  flash.object().SetActive(true);
  EXPECT_NEAR(s.darkness->DarknessAt({0, 0}), 0, 0.05f);
  flash.object().SetActive(false);
  EXPECT_EQ(s.darkness->DarknessAt({0, 0}), 1);
  s.world.scene().Destroy(flash.object());
  s.world.Step();
  EXPECT_EQ(s.darkness->DarknessAt({0, 0}), 1);
}

TEST(Darkness, AFlickeringLampDimsWithinItsShareAndTheSameTicksGiveTheSameLight) {
  auto strengths = [] {
    DarkScene s;
    auto& lamp = s.Light({0, 0}, 2);
    lamp.flicker = 0.3f;
    lamp.phase = 1.7f;
    std::vector<float> out;
    for (int i = 0; i < 120; ++i) {
      s.world.Step();
      out.push_back(lamp.Strength());
    }
    return out;
  };
  const std::vector<float> a = strengths(), b = strengths();
  EXPECT_EQ(a, b);
  const auto [low, high] = std::minmax_element(a.begin(), a.end());
  EXPECT_GE(*low, 0.7f - 1e-5f);
  EXPECT_LE(*high, 1.0f);
  EXPECT_GT(*high - *low, 0.1f);  // it does move
}

TEST(Darkness, TheDarknessCostsTwoDrawCallsHoweverManyLightsShine) {
  DarkScene s;
  auto& renderer = s.world.runtime().SetService(Headless());
  s.darkness->SetEnabled(false);
  s.world.Step();
  renderer.RenderFrame(s.world.runtime());
  const int without = renderer.drawCalls();
  s.darkness->SetEnabled(true);
  auto& first = s.Light({-6, 2}, 2);
  first.glow = {1, 0.8f, 0.5f, 0.3f};
  s.world.Step();
  renderer.RenderFrame(s.world.runtime());
  const int oneLight = renderer.drawCalls();
  for (int i = 0; i < 11; ++i)
    s.Light({-5.0f + static_cast<float>(i), -1}, 1.5f).glow = {1, 0.8f, 0.5f, 0.3f};
  s.world.Step();
  renderer.RenderFrame(s.world.runtime());
  EXPECT_LE(oneLight - without, 2);
  EXPECT_GE(oneLight - without, 1);
  EXPECT_EQ(renderer.drawCalls(), oneLight);
}

TEST(Darkness, ADarknessWithAnAreaCoversOnlyItsBox) {
  DarkScene s;
  auto& renderer = s.world.runtime().SetService(Headless());
  s.darkness->area = {4, 4};
  s.darkness->object().transform().SetLocalPosition({3, 0});
  s.world.Step();
  EXPECT_NEAR(s.Brightness(renderer, {3, 0}), 0.2f, 0.03f);
  EXPECT_GT(s.Brightness(renderer, {-3, 0}), 0.95f);
}

}  // namespace
