// The game's figures on its real levels, launched as the executable launches
// it: the cost of a tick of the stress scene (see support/StressScene.h) set
// against the bare Box2D step of the same world in the same run and against
// the Box2D step of the same colliders hosted conventionally (support/
// ConventionalWorld.h), the heap
// allocations per tick there and in plain "Stage 1-1" play after warm-up (the
// aim is zero), one software-rendered 1280 × 720 frame of the stress scene and
// the same frame built without rasterising (with its render calls),
// the build of "Stage 1-1" from its map, and start-up to the first frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/level/GameScreenManager.h"
#include "game/player/HealPlayerManager.h"
#include "game/progress/GameContext.h"
#include "engine/core/Time.h"
#include "support/ConventionalWorld.h"
#include "support/HeapCounter.h"
#include "support/LaunchedGame.h"
#include "support/StressScene.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Long enough for every pool, list and contact buffer to reach its size.
constexpr int kWarmUpTicks = 900;

void BM_StressTick(benchmark::State& state) {
  bench_support::StressScene stress;
  if (!stress.ready()) return state.SkipWithError(stress.error().c_str());
  for (int i = 0; i < kWarmUpTicks; ++i) {
    stress.TopUp();
    stress.Tick();
  }
  engine::PhysicsWorld& physics = stress.physics();
  // The same colliders hosted as a conventional engine hosts them, built now
  // from the scene as it stands and following it after every tick.
  bench_support::ConventionalWorld conventional(physics.gravity());
  conventional.Follow(stress.scene());
  conventional.Step(static_cast<float>(engine::Time::kTick));
  double tickMs = 0, box2dMs = 0, conventionalMs = 0;
  long allocations = 0, ticks = 0, enemies = 0, projectiles = 0;
  for (auto _ : state) {
    bench_support::Watch(true);
    long before = bench_support::HeapAllocations();
    stress.TopUp();
    enemies += stress.Enemies();
    projectiles += stress.Projectiles();
    auto start = Clock::now();
    stress.Tick();
    double ms = MillisecondsSince(start);
    allocations += bench_support::HeapAllocations() - before;
    bench_support::Watch(false);
    state.SetIterationTime(ms / 1000.0);
    tickMs += ms;
    box2dMs += physics.lastSimulationMilliseconds();
    conventional.Follow(stress.scene());  // not timed: the same moves, written into the mirror
    conventionalMs += conventional.Step(static_cast<float>(engine::Time::kTick));
    ++ticks;
  }
  double n = static_cast<double>(ticks);
  state.counters["stress_tick_ms"] = tickMs / n;
  state.counters["stress_box2d_step_ms"] = box2dMs / n;
  state.counters["stress_ratio"] = box2dMs > 0 ? tickMs / box2dMs : 0.0;
  state.counters["conventional_step_ms"] = conventionalMs / n;
  state.counters["conventional_ratio"] = conventionalMs > 0 ? tickMs / conventionalMs : 0.0;
  state.counters["conventional_bodies"] = conventional.bodies();
  state.counters["conventional_sensors"] = conventional.sensors();
  state.counters["allocs_per_tick_stress"] = static_cast<double>(allocations) / n;
  state.counters["enemies"] = static_cast<double>(enemies) / n;
  state.counters["projectiles"] = static_cast<double>(projectiles) / n;
  state.counters["hazards_standing"] = stress.Hazards();
  state.counters["hazards_placed"] = stress.HazardsPlaced();
}
BENCHMARK(BM_StressTick)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The stress scene warmed up, then `frame` timed once per iteration with a
// tick between frames; the mean of the timed frames in milliseconds. The
// sprites and texts of the scene are baked by one frame drawn before.
template <class Frame>
double MeanStressFrameMs(benchmark::State& state, bench_support::StressScene& stress, Frame frame) {
  for (int i = 0; i < kWarmUpTicks / 3; ++i) {
    stress.TopUp();
    stress.Tick();
  }
  stress.game().renderer().RenderFrame(stress.game().runtime());
  double frameMs = 0;
  for (auto _ : state) {
    stress.TopUp();
    stress.Tick();
    auto start = Clock::now();
    frame();
    double ms = MillisecondsSince(start);
    state.SetIterationTime(ms / 1000.0);
    frameMs += ms;
  }
  return frameMs / static_cast<double>(state.iterations());
}

void BM_StressSoftwareFrame(benchmark::State& state) {
  bench_support::StressScene stress;
  if (!stress.ready()) return state.SkipWithError(stress.error().c_str());
  engine::Renderer& renderer = stress.game().renderer();
  engine::Runtime& runtime = stress.game().runtime();
  state.counters["software_frame_ms"] = MeanStressFrameMs(state, stress, [&] { renderer.RenderFrame(runtime); });
  // SALVO_BENCH_SCREENSHOT=file.png keeps the last frame, to see what was measured.
  if (const char* shot = std::getenv("SALVO_BENCH_SCREENSHOT"); shot && *shot) {
    std::string why;
    if (!renderer.SaveScreenshot(shot, why)) state.SetLabel("screenshot not written: " + why);
  }
  state.counters["width"] = renderer.width();
  state.counters["height"] = renderer.height();
}
BENCHMARK(BM_StressSoftwareFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The stress scene's frame collected, sorted and batched but not drawn
// (Renderer::BuildFrame); the render calls are those of a real frame drawn
// after the measured ones.
void BM_StressFrameBuild(benchmark::State& state) {
  bench_support::StressScene stress;
  if (!stress.ready()) return state.SkipWithError(stress.error().c_str());
  engine::Renderer& renderer = stress.game().renderer();
  engine::Runtime& runtime = stress.game().runtime();
  state.counters["frame_build_ms"] = MeanStressFrameMs(state, stress, [&] { renderer.BuildFrame(runtime); });
  renderer.RenderFrame(runtime);
  state.counters["draw_calls_per_frame_stress"] = renderer.drawCalls();
}
BENCHMARK(BM_StressFrameBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Plain play: the character runs right through the level with the fire key
// held, jumping every second, as a player clears the first sections.
void BM_Stage11Play(benchmark::State& state) {
  bench_support::LaunchedGame game("Stage 1-1");
  if (!game.error().empty()) return state.SkipWithError(game.error().c_str());
  if (!game.TickUntilScene("Stage 1-1")) return state.SkipWithError("Stage 1-1 did not open");
  engine::Runtime& runtime = game.runtime();
  engine::Input& input = runtime.input();
  input.KeyDown(engine::Key::J);
  input.KeyDown(engine::Key::D);
  long tick = 0;
  auto play = [&] {
    if (tick % 60 == 0) input.KeyDown(engine::Key::Space);
    if (tick % 60 == 20) input.KeyUp(engine::Key::Space);
    // Health back before it runs out, so that the run goes on playing.
    if (auto* session = game::GameScreenManager::current; session && session->playerTransform)
      if (auto* health = session->playerTransform->GetComponentInChildren<game::HealPlayerManager>(true);
          health && health->healPlayer < health->totalHeal * 0.5f)
        health->healPlayer = health->totalHeal;
    runtime.Tick();
    ++tick;
  };
  for (int i = 0; i < kWarmUpTicks; ++i) play();
  double tickMs = 0;
  long allocations = 0;
  bench_support::Watch(true);
  for (auto _ : state) {
    long before = bench_support::HeapAllocations();
    auto start = Clock::now();
    play();
    double ms = MillisecondsSince(start);
    allocations += bench_support::HeapAllocations() - before;
    state.SetIterationTime(ms / 1000.0);
    tickMs += ms;
  }
  bench_support::Watch(false);
  double n = static_cast<double>(state.iterations());
  state.counters["stage_1_1_tick_ms"] = tickMs / n;
  state.counters["allocs_per_tick_stage_1_1"] = static_cast<double>(allocations) / n;
  state.counters["player_x"] =
      game::GameScreenManager::current && game::GameScreenManager::current->playerTransform
          ? game::GameScreenManager::current->playerTransform->transform().position().x
          : 0.0;
}
BENCHMARK(BM_Stage11Play)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1800);

// From the load request to the level ready to tick: the map read and checked,
// terrain, markers, spawners, scenery, pools, HUD and level flow built, and
// the scene activated. The game is launched once, on the empty scene.
void BM_Stage11Build(benchmark::State& state) {
  bench_support::LaunchedGame game("Empty");
  if (!game.error().empty()) return state.SkipWithError(game.error().c_str());
  engine::Runtime& runtime = game.runtime();
  game::GameContext::currentLevel = 1;  // as the level selection sets it
  double buildMs = 0;
  for (auto _ : state) {
    game.TickUntilScene("Empty");
    auto start = Clock::now();
    runtime.scenes().LoadScene("Stage 1-1");
    bool opened = game.TickUntilScene("Stage 1-1", 10);
    double ms = MillisecondsSince(start);
    if (!opened) return state.SkipWithError("Stage 1-1 did not open");
    state.SetIterationTime(ms / 1000.0);
    buildMs += ms;
    runtime.scenes().LoadScene("Empty");
  }
  state.counters["stage_1_1_build_ms"] = buildMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Stage11Build)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// From nothing to the first interactive frame: the runtime and the software
// renderer, game::Launch with every data file, skeleton, synthesized sound
// and template, the first scene of the start-up road opened and one frame
// drawn.
void BM_Startup(benchmark::State& state) {
  double startupMs = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    {
      bench_support::LaunchedGame game;
      if (!game.error().empty()) return state.SkipWithError(game.error().c_str());
      if (!game.TickUntil([&] { return game.scene() != nullptr; }, 10))
        return state.SkipWithError("no first scene");
      game.renderer().RenderFrame(game.runtime());
      double ms = MillisecondsSince(start);
      state.SetIterationTime(ms / 1000.0);
      startupMs += ms;
    }
  }
  state.counters["startup_ms"] = startupMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Startup)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
