// What a frame asks of the GPU and what a figure costs to draw: the render
// calls of the home screen at rest, and one character skeleton posed and
// drawn into a draw list (against posing alone). The stress scene's frame
// build and render calls are in level_bench, next to its software frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "support/BenchScene.h"
#include "support/HeapCounter.h"
#include "support/LaunchedGame.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The home screen at rest, its entry finished: the render calls of one frame
// and the heap allocations of a tick and a frame drawn, once the first frames
// have baked its sprites and texts (the aim is zero).
void BM_HomeFrameCalls(benchmark::State& state) {
  bench_support::LaunchedGame game("Home");
  if (!game.error().empty()) return state.SkipWithError(game.error().c_str());
  if (!game.TickUntilScene("Home")) return state.SkipWithError("the home screen did not open");
  engine::Runtime& runtime = game.runtime();
  engine::Renderer& renderer = game.renderer();
  for (int i = 0; i < 240; ++i) {
    runtime.Tick();
    if (i % 4 == 0) renderer.RenderFrame(runtime);
  }
  long allocations = 0;
  bench_support::Watch(true);
  for (auto _ : state) {
    long before = bench_support::HeapAllocations();
    runtime.Tick();
    renderer.RenderFrame(runtime);
    allocations += bench_support::HeapAllocations() - before;
  }
  bench_support::Watch(false);
  state.counters["draw_calls_per_frame_home"] = renderer.drawCalls();
  state.counters["allocs_per_frame_home"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HomeFrameCalls)->Unit(benchmark::kMillisecond)->Iterations(120);

// One character skeleton ("meii": running, aiming on a second track) advanced
// a tick and drawn into a cleared list; with `draw` false, posed only.
void SkeletonTick(benchmark::State& state, bool draw, const char* counter) {
  bench_support::BenchScene bench;
  engine::SkeletonCache cache(engine::AssetReader(SALVO_ASSET_TREE), bench.runtime.log());
  auto data = cache.Get("meii");
  if (!data) return state.SkipWithError("no skeleton \"meii\"");
  engine::Object& o = bench.scene().CreateObject("meii");
  auto& anim = o.AddComponent<engine::SkeletonAnimation>(data);
  anim.SetAnimationName("run");
  anim.state()->SetAnimation(1, "aim15", true);
  engine::DrawList list;
  constexpr float kTick = static_cast<float>(engine::Time::kTick);
  auto tick = [&] {
    anim.Advance(kTick);
    if (draw) {
      list.Clear();
      anim.Draw(list);
    }
  };
  for (int i = 0; i < 120; ++i) tick();
  double us = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    tick();
    us += MillisecondsSince(start) * 1000.0;
    benchmark::DoNotOptimize(list.commands().data());
  }
  state.counters[counter] = us / static_cast<double>(state.iterations());
  if (draw) {
    // Kept attachments are referred to, not copied: their vertices are counted by command.
    double vertices = 0;
    for (const engine::DrawCommand& c : list.commands()) vertices += c.vertexCount;
    state.counters["skeleton_vertices"] = vertices;
  }
}
void BM_SkeletonDraw(benchmark::State& state) { SkeletonTick(state, true, "skeleton_draw_us"); }
void BM_SkeletonPose(benchmark::State& state) { SkeletonTick(state, false, "skeleton_pose_us"); }
BENCHMARK(BM_SkeletonDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkeletonPose)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
