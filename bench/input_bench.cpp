// Input latency on "Stage 1-1" launched as the executable launches it: the
// fixed ticks from a finger on the fire stick, the jump button or the move
// stick to its first effect in the simulation (a shot, the rise, the first
// step), 0 being the tick that handles the touch. A count of ticks, not a
// timing: the same on every machine.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "game/level/GameScreenManager.h"
#include "game/level/InputLatency.h"  // the controls' test counts the same way
#include "support/LaunchedGame.h"

namespace {

void BM_InputLatency(benchmark::State& state) {
  bench_support::LaunchedGame game("Stage 1-1");
  if (!game.error().empty()) return state.SkipWithError(game.error().c_str());
  if (!game.TickUntilScene("Stage 1-1")) return state.SkipWithError("Stage 1-1 did not open");
  engine::Runtime& runtime = game.runtime();
  for (int i = 0; i < 120; ++i) runtime.Tick();  // the screen is revealed and the HUD has come in
  game::GameScreenManager* session = game::GameScreenManager::current;
  if (!session || !session->playerTransform) return state.SkipWithError("no level session");
  testing_support::InputLatency latency(runtime, *session);
  int fire = 0, jump = 0, move = 0;
  for (auto _ : state) {
    latency.Settle();
    fire = latency.FireStick();
    latency.Settle();
    jump = latency.JumpButton();
    latency.Settle();
    move = latency.MoveStick();
  }
  state.counters["input_latency_fire_ticks"] = fire;
  state.counters["input_latency_jump_ticks"] = jump;
  state.counters["input_latency_move_ticks"] = move;
  state.counters["input_latency_ticks"] = std::max({fire, jump, move});
}
BENCHMARK(BM_InputLatency)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
