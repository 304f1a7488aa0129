// What drawing costs: filling a frame's DrawList with shapes, ear-clipping a
// concave outline, and drawing the gallery's busiest page on the headless
// software surface (the cost of one screenshot frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Visibility.h"
#include "game/gallery/GalleryRenderSamples.h"
#include "game/gallery/GallerySamples.h"
#include "game/gallery/GalleryScene.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::DrawPlacement;
using engine::Vec2;

std::vector<Vec2> Comb(int teeth) {
  std::vector<Vec2> p{{0, 0}, {teeth * 2.0f, 0}};
  for (int i = teeth; i > 0; --i) {
    float x = i * 2.0f;
    p.insert(p.end(), {{x, 3}, {x - 1, 3}, {x - 1, 1}, {x - 2, 1}});
  }
  p.push_back({0, 3});
  return p;
}

// A HUD-sized frame of shapes: boxes, discs, strokes and a concave polygon, into a reused list.
void BM_FillDrawList(benchmark::State& state) {
  DrawList list;
  DrawPlacement at;
  auto comb = Comb(6);
  for (auto _ : state) {
    list.Clear();
    for (int i = 0; i < 100; ++i) {
      at.matrix = engine::Affine2::Compose({i * 0.1f, 0}, i * 3.0f, {1, 1});
      list.RoundedRect({0, 0}, {2, 1}, 0.3f, Color{}, at);
      list.Circle({0, 0}, 0.5f, Color{}, at, 16);
      list.Outline({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.05f, Color{}, at);
      list.Polygon(comb, Color{}, at);
    }
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_FillDrawList);

void BM_EarClipConcave(benchmark::State& state) {
  DrawList list;
  auto comb = Comb(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    list.Clear();
    list.Polygon(comb, Color{}, DrawPlacement{});
    benchmark::DoNotOptimize(list.vertices().data());
  }
}
BENCHMARK(BM_EarClipConcave)->Arg(4)->Arg(16)->Arg(64);

// The visibility pass of one tick over a level-sized scene: 1000 objects with a
// renderable and two other components each, a third of them in view.
void BM_VisibilityTick(benchmark::State& state) {
  struct Box : engine::Renderable {
    void Draw(DrawList&) override {}
  };
  struct Idle : engine::Component {};
  engine::Runtime runtime;
  runtime.scenes().Add(-1, "Level", [](engine::SceneLoad& load) {
    load.scene().CreateObject("Camera").AddComponent<engine::Camera>();
    for (int i = 0; i < 1000; ++i) {
      auto& o = load.scene().CreateObject("Thing");
      o.transform().SetPosition({(i % 100) * 0.8f - 40, (i / 100) * 1.0f - 5});
      o.AddComponent<Idle>();
      o.AddComponent<Box>();
      o.AddComponent<Idle>();
    }
  });
  runtime.scenes().LoadScene("Level");
  runtime.Tick();
  auto* visibility = runtime.scenes().active()->GetSystem<engine::VisibilitySystem>();
  for (auto _ : state) visibility->LateStep();
}
BENCHMARK(BM_VisibilityTick)->Unit(benchmark::kMicrosecond);

// One headless frame of the gallery's first page at 1280 × 720 (particles in flight).
void BM_GalleryFrameHeadless(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.log().SetConsoleEnabled(false);
  std::string error;
  engine::RendererSettings settings;
  settings.assetTree = SALVO_ASSET_TREE;
  auto& renderer = runtime.SetService(engine::Renderer::Create(settings, error));
  renderer.SyncScreenSize(runtime.device());
  game::GalleryRenderSamples::Register(game::GallerySamples::Of(runtime));
  game::GalleryScene::Register(runtime);
  runtime.scenes().LoadScene(game::GalleryScene::kName);
  for (int i = 0; i < 120; ++i) runtime.Tick();
  for (auto _ : state) {
    runtime.Tick();
    renderer.RenderFrame(runtime);
  }
}
BENCHMARK(BM_GalleryFrameHeadless)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
