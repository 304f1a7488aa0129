// Frames drawn per second at rest: the home screen launched as the executable
// launches it, for a player who has won the intro (a new one is sent into it),
// and left alone once it has come in. Every tick asks for a frame
// the way the window loop does (RenderFrameIfChanged); only frames that
// changed are drawn. A count of frames, not a timing: the same on every
// machine. "Stage 1-1" with nobody playing is measured beside it: a level's
// figures and backdrop keep moving, so it draws every frame.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/store/Store.h"
#include "game/progress/CacheGame.h"
#include "game/progress/ProgressKeys.h"
#include "support/LaunchedGame.h"

namespace {

constexpr int kTicksPerSecond = 60;
constexpr int kSettleTicks = 600;  // transitions, tweens and the first counters have ended
constexpr int kMeasuredSeconds = 10;

// Frames drawn per second over the measured seconds.
double DrawnPerSecond(bench_support::LaunchedGame& game) {
  engine::Runtime& runtime = game.runtime();
  for (int i = 0; i < kSettleTicks; ++i) {
    runtime.Tick();
    game.renderer().RenderFrameIfChanged(runtime, false);
  }
  const auto before = game.renderer().frameCount();
  for (int i = 0; i < kMeasuredSeconds * kTicksPerSecond; ++i) {
    runtime.Tick();
    game.renderer().RenderFrameIfChanged(runtime, false);
  }
  return static_cast<double>(game.renderer().frameCount() - before) / kMeasuredSeconds;
}

void BM_IdleHome(benchmark::State& state) {
  bench_support::LaunchedGame game("Home");
  if (!game.error().empty()) return state.SkipWithError(game.error().c_str());
  game::CacheGame::store().SetString(game::ProgressKeys::IntroGame, "intro");
  if (!game.TickUntilScene("Home")) return state.SkipWithError("Home did not open");
  double fps = 0;
  for (auto _ : state) fps = DrawnPerSecond(game);
  state.counters["idle_home_fps"] = fps;
}
BENCHMARK(BM_IdleHome)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IdleLevelInPlay(benchmark::State& state) {
  bench_support::LaunchedGame game("Stage 1-1");
  if (!game.error().empty()) return state.SkipWithError(game.error().c_str());
  if (!game.TickUntilScene("Stage 1-1")) return state.SkipWithError("Stage 1-1 did not open");
  double fps = 0;
  for (auto _ : state) fps = DrawnPerSecond(game);
  state.counters["level_fps"] = fps;
}
BENCHMARK(BM_IdleLevelInPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
