// The costs of the laser and bullet-pattern packages and of a whole flying
// boss fight: a tick of many beams cast through a crowded world, a tick of an
// emitter keeping hundreds of bullets in flight, and a tick of the strongest
// boss form going through its cycle, each with the heap allocations it makes
// per tick once warmed up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/anim/SkeletonCache.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/laser/Laser.h"
#include "engine/patterns/BulletEmitter.h"
#include "engine/physics/Collider.h"
#include "game/base/GameLayers.h"
#include "game/bosses/FlyBossSuper.h"
#include "game/templates/BossTemplates.h"
#include "game/templates/TemplateCatalog.h"
#include "support/BenchScene.h"
#include "support/HeapCounter.h"

namespace {

using engine::Object;
using engine::Vec2;

struct Bench : bench_support::BenchScene {
  Object& Box(Vec2 at, Vec2 size, int layer, bool trigger) {
    return scene().Build("Box", nullptr, [&](Object& o) {
      o.SetLayer(layer);
      o.transform().SetPosition(at);
      o.AddComponent<engine::BoxCollider>(size).SetTrigger(trigger);
    });
  }
  /// Runs `warm` ticks, then times single ticks, reporting allocations per tick.
  void Measure(benchmark::State& state, int warm) {
    for (int i = 0; i < warm; ++i) runtime.Tick();
    long made = 0, ticks = 0;
    for (auto _ : state) {
      long before = bench_support::HeapAllocations();
      runtime.Tick();
      made += bench_support::HeapAllocations() - before;
      ++ticks;
    }
    state.counters["allocs_per_tick"] = static_cast<double>(made) / static_cast<double>(ticks ? ticks : 1);
  }
};

// 16 beams sweeping over 60 targets and 20 walls.
void BM_LaserTick(benchmark::State& state) {
  Bench b;
  for (int i = 0; i < 60; ++i) b.Box({-15.0f + i * 0.5f, (i % 5) * 0.8f}, {0.4f, 0.4f}, 3, true);
  for (int i = 0; i < 20; ++i) b.Box({-15.0f + i * 1.5f, -2}, {0.6f, 0.6f}, 4, false);
  for (int i = 0; i < 16; ++i) {
    engine::LaserDef def;
    def.hitMask = engine::LayerBit(3);
    def.blockMask = engine::LayerBit(4);
    def.reportInterval = 0.5f;
    Object& o = b.scene().Build("Laser", nullptr, [&](Object& obj) {
      obj.transform().SetPosition({-14.0f + i * 1.8f, 8});
      obj.transform().SetLocalRotation(-60.0f - i * 4.0f);
      obj.AddComponent<engine::Laser>(def);
    });
    auto* laser = o.GetComponent<engine::Laser>();
    laser->OnHit([](const engine::LaserHit& hit) { benchmark::DoNotOptimize(hit.collider); });
    laser->SwitchOn();
  }
  b.Measure(state, 120);
}
BENCHMARK(BM_LaserTick);

// A turning spiral that keeps about 400 bullets in flight.
void BM_PatternTick(benchmark::State& state) {
  Bench b;
  b.runtime.templates().Register(
      "Orb", [](Object& o) { o.AddComponent<engine::CircleCollider>(0.2f).SetTrigger(true); });
  Object& o = b.scene().CreateObject("Emitter");
  auto& e = o.AddComponent<engine::BulletEmitter>();
  e.bulletTemplate = "Orb";
  e.pattern.shape = engine::PatternShape::Spiral;
  e.pattern.count = 20;
  e.pattern.spiralInterval = 0.01f;
  e.pattern.volleys = 0;
  e.pattern.volleyInterval = 0.2f;
  e.pattern.turnPerVolley = 7;
  e.pattern.lifetime = 4;
  e.StartShot();
  b.Measure(state, 60 * 5);
  state.counters["bullets"] = e.activeCount();
}
BENCHMARK(BM_PatternTick);

// The strongest boss form in an arena, through the first minute of its fight.
void BM_FlyBossTick(benchmark::State& state) {
  Bench b;
  game::GameLayers::Apply(b.runtime);
  b.runtime.SetService(std::make_unique<engine::SkeletonCache>(engine::AssetReader(SALVO_ASSET_TREE),
                                                               b.runtime.log()));
  game::TemplateCatalog catalog;
  game::RegisterBossTemplates(b.runtime, catalog);
  b.Box({0, -0.5f}, {80, 1}, game::GameLayers::Ground, false).SetTag("Ground");
  b.Box({-11.5f, 8}, {1, 30}, game::GameLayers::Ground, false).SetTag("Ground");
  b.Box({11.5f, 8}, {1, 30}, game::GameLayers::Ground, false).SetTag("Ground");
  Object& player = b.scene().CreateObject("Player");
  player.SetTag("Player");
  Object* boss = b.scene().Instantiate(game::BossTemplateNames::kFlyBossSuper, {0, 6});
  auto& s = *boss->GetComponent<game::FlyBossSuper>();
  s.boundaryLeft = &b.scene().CreateObject("Left");
  s.boundaryLeft->transform().SetPosition({-9, 0});
  s.boundaryRight = &b.scene().CreateObject("Right");
  s.boundaryRight->transform().SetPosition({9, 0});
  s.posY = 12;
  s.posX = {14, 6};
  s.posXStop = 4;
  boss->SetActive(true);
  b.Measure(state, 60 * 10);
}
BENCHMARK(BM_FlyBossTick)->Iterations(60 * 50);

}  // namespace

BENCHMARK_MAIN();
