// Skeletal animation per tick: advancing and posing N skeletons (two tracks
// each, as a soldier with legs and an aiming action), and posing and drawing
// them as components of a scene. Each benchmark also reports the heap
// allocations made per tick after a warm-up, which must stay at zero.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/HeapCounter.h"

namespace {

constexpr float kTick = static_cast<float>(engine::Time::kTick);
const char* const kBaseAnimations[] = {"idle", "run", "jump"};

std::shared_ptr<const engine::SkeletonData> Soldier() {
  static engine::Log log;
  static engine::SkeletonCache cache(engine::AssetReader(SALVO_ASSET_TREE), log);
  return cache.Get("soldier");
}

// Reports the allocations made by `tick` once it has warmed up, per tick.
template <class Tick>
void MeasureTicks(benchmark::State& state, int skeletons, Tick tick) {
  for (int i = 0; i < 120; ++i) tick();  // the first shots and loops size every buffer
  long made = 0, ticks = 0;
  for (auto _ : state) {
    long before = bench_support::HeapAllocations();  // around the tick only, not the timing loop
    tick();
    made += bench_support::HeapAllocations() - before;
    ++ticks;
  }
  state.counters["allocs_per_tick"] = static_cast<double>(made) / static_cast<double>(ticks);
  state.SetItemsProcessed(ticks * skeletons);
  if (made > 0) state.SkipWithError("posing allocated from the heap after warm-up");
}

void BM_PoseSkeletons(benchmark::State& state) {
  auto data = Soldier();
  const int n = static_cast<int>(state.range(0));
  std::vector<engine::Skeleton> skeletons;
  std::vector<std::unique_ptr<engine::AnimationState>> states;
  skeletons.reserve(n);
  for (int i = 0; i < n; ++i) {
    skeletons.emplace_back(data);
    auto s = std::make_unique<engine::AnimationState>(data);
    s->SetAnimation(0, kBaseAnimations[i % 3], true);
    s->SetAnimation(1, "shoot", true)->timeScale = 1 + static_cast<float>(i % 4) * 0.5f;
    s->OnEvent([](const engine::TrackEntry&, const engine::EventKey& e) { benchmark::DoNotOptimize(&e); });
    states.push_back(std::move(s));
  }
  MeasureTicks(state, n, [&] {
    for (int i = 0; i < n; ++i) {
      states[i]->Update(kTick);
      states[i]->Apply(skeletons[i]);
    }
  });
}
BENCHMARK(BM_PoseSkeletons)->Arg(1)->Arg(10)->Arg(50)->Arg(200);

void BM_PoseAndDrawSkeletons(benchmark::State& state) {
  engine::Runtime runtime(1);
  runtime.log().SetConsoleEnabled(false);
  runtime.scenes().Add(0, "Bench", [](engine::SceneLoad&) {});
  runtime.scenes().LoadScene("Bench");
  runtime.Tick();
  engine::Scene& scene = *runtime.scenes().active();
  const int n = static_cast<int>(state.range(0));
  std::vector<engine::SkeletonAnimation*> soldiers;
  for (int i = 0; i < n; ++i) {
    engine::Object& o = scene.CreateObject("soldier");
    auto& anim = o.AddComponent<engine::SkeletonAnimation>(Soldier());
    anim.SetAnimationName(kBaseAnimations[i % 3]);
    anim.state()->SetAnimation(1, "shoot", true);
    anim.SetFlipX(i % 2 == 1);
    o.transform().SetPosition({static_cast<float>(i % 20) * 1.5f, static_cast<float>(i / 20) * 2.5f});
    soldiers.push_back(&anim);
  }
  engine::DrawList list;
  MeasureTicks(state, n, [&] {
    list.Clear();
    for (engine::SkeletonAnimation* anim : soldiers) {
      anim->Advance(kTick);
      anim->Draw(list);
    }
    benchmark::DoNotOptimize(list.vertices().data());
  });
}
BENCHMARK(BM_PoseAndDrawSkeletons)->Arg(1)->Arg(10)->Arg(50)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
