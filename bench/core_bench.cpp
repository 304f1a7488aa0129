// The core's per-tick costs: ticking many live components, delivering named
// messages, resuming routines, spawning and despawning pooled objects.
#include <benchmark/benchmark.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "support/BenchScene.h"

using engine::Component;
using engine::Object;
using engine::Routine;

namespace {

class Mover : public Component {
 public:
  void Update() override {
    // Every update writes a new position, so the tick figure includes the cost of a transform
    // change, not just the virtual call.
    transform().SetLocalPosition(transform().localPosition() + engine::Vec2{0.01f, 0});
  }
};

class Target : public Component {
 public:
  Target() { Receive("TakeDamage", &Target::TakeDamage); }
  void TakeDamage(float amount) { hp -= amount; }
  // Large enough that hits never wear it down: floats near 1e9 lie 64 apart, so subtracting 1
  // rounds back to the same value.
  float hp = 1e9f;
};

class Waiter : public Component {
 public:
  // Never finishes: each resume makes one pass and suspends again, so the number of waiting
  // routines stays at the benchmark's argument.
  Routine Loop() {
    while (true) co_await engine::NextTick{};
  }
  void Start() override { StartRoutine("loop", Loop()); }
};

// A runtime with one active scene, ready to tick.
struct Bench : bench_support::BenchScene {};

void BM_TickLiveComponents(benchmark::State& state) {
  Bench b;
  for (int i = 0; i < state.range(0); ++i)
    b.scene().Build("o", nullptr, [](Object& o) { o.AddComponent<Mover>(); });
  // One tick outside the timed loop keeps first-tick work out of the figure.
  b.runtime.Tick();
  for (auto _ : state) b.runtime.Tick();
  // Counts component updates, not ticks: 50 iterations with 1000 objects give 50000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickLiveComponents)->Arg(100)->Arg(1000)->Arg(10000);

void BM_SendMessage(benchmark::State& state) {
  Bench b;
  Object& o = b.scene().CreateObject("enemy");
  // Registers no message itself, so the object also carries a component that does not receive
  // TakeDamage.
  o.AddComponent<Mover>();
  o.AddComponent<Target>();
  for (auto _ : state) benchmark::DoNotOptimize(o.SendMessage("TakeDamage", 1.0f, false));
}
BENCHMARK(BM_SendMessage);

void BM_ResumeRoutines(benchmark::State& state) {
  Bench b;
  for (int i = 0; i < state.range(0); ++i)
    b.scene().Build("w", nullptr, [](Object& o) { o.AddComponent<Waiter>(); });
  b.runtime.Tick();
  // Called directly rather than through Tick, which leaves the rest of a tick unmeasured.
  for (auto _ : state) b.scene().routines().ResumeDue();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResumeRoutines)->Arg(100)->Arg(1000);

void BM_PoolSpawnDespawn(benchmark::State& state) {
  Bench b;
  b.runtime.templates().Register("Bullet", [](Object& o) { o.AddComponent<Mover>(); });
  b.scene().pools().Prewarm("ObjectPool", "Bullet", 64);
  for (auto _ : state) {
    Object* o = b.scene().pools().Spawn("ObjectPool", "Bullet", {1, 2});
    // Returned within the same iteration, so the loop holds at most one of the 64 prewarmed
    // bullets.
    b.scene().pools().Despawn("ObjectPool", *o);
  }
}
BENCHMARK(BM_PoolSpawnDespawn);

}  // namespace

BENCHMARK_MAIN();
