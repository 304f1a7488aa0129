// The player's projectiles in a busy fight: 400 shots of every kind in
// flight at once (tracers, pellets, beam bolts and homing missiles), drawn
// from the pools, hitting a line of enemies or leaving the screen, refilled
// every tick. Reports the cost of a tick and the heap allocations per tick
// after the warm-up, which should stay at zero: every shot comes from a pool.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/base/GameLayers.h"
#include "game/base/GameUtil.h"
#include "game/base/GunID.h"
#include "game/player/HomingMissile.h"
#include "game/progress/GunConfig.h"
#include "game/projectiles/Bullet.h"
#include "game/templates/ProjectileTemplates.h"
#include "game/templates/TemplateCatalog.h"
#include "support/HeapCounter.h"

namespace {

using engine::Object;
using engine::Vec2;

constexpr int kInFlight = 400;
constexpr float kLeft = -20, kRight = 20;

// What the enemies of the fight do with a hit: count it.
class Target : public engine::Component {
 public:
  long hits = 0;
  Target() {
    Receive("TakeDamage", [this](const engine::MessageArg&) { ++hits; });
  }
};

struct Shot {
  const char* name;
  int share;  ///< of every 20 shots
};
constexpr Shot kMix[] = {{"Bullet M", 6}, {"Bullet H", 5}, {"Bullet S", 4}, {"Bullet L", 3}, {"Bullet C", 2}};

class Fight {
 public:
  Fight() {
    runtime.log().SetConsoleEnabled(false);
    runtime.scenes().Add(0, "Bench", [](engine::SceneLoad&) {});
    runtime.scenes().LoadScene("Bench");
    runtime.Tick();
    game::GameLayers::Apply(runtime);
    game::RegisterProjectileTemplates(runtime, catalog);
    catalog.PrewarmPools(scene());  // the level's plan; the warm-up grows the pools to the fight
    Object& eye = scene().CreateObject("Camera");
    eye.transform().SetPosition({0, 6});
    eye.AddComponent<engine::Camera>().orthographicSize = 12;
    // A column of enemies in the middle: some shots hit, the rest fly off screen.
    for (int i = 0; i < 12; ++i) {
      Object& enemy = scene().CreateObject("Enemy");
      enemy.SetTag("Enemy");
      enemy.SetLayer(game::GameLayers::Enemy);
      enemy.transform().SetPosition({8, 0.5f + 2.0f * static_cast<float>(i)});
      enemy.AddComponent<engine::BoxCollider>(Vec2{0.8f, 0.9f}).SetTrigger(true);
      enemies.push_back(&enemy);
      enemy.AddComponent<Target>();
    }
  }

  engine::Scene& scene() { return *runtime.scenes().active(); }

  int InFlight() {
    int n = 0;
    for (const Shot& s : kMix) n += scene().pools().CountSpawned(game::GameUtil::kObjectPool, s.name);
    return n;
  }

  /// Tops the shots up to 400 and runs one tick.
  void Tick() {
    for (int n = InFlight(); n < kInFlight; ++n) Fire();
    runtime.Tick();
  }

 private:
  void Fire() {
    const Shot& kind = Next();
    float height = 0.3f + static_cast<float>(fired_ % 23);
    float tilt = static_cast<float>(fired_ % 7) - 3;
    Object* o = game::GameUtil::objectPoolSpawn(scene(), kind.name, {kLeft, height}, tilt);
    ++fired_;
    if (!o) return;
    if (auto* missile = o->GetComponent<game::HomingMissile>()) {
      missile->target = enemies[static_cast<std::size_t>(fired_) % enemies.size()];
      missile->SetDelayDisableFollowTarget();
    } else if (auto* bullet = o->GetComponent<game::Bullet>()) {
      bullet->SetFlipBullet(false);
    }
  }
  const Shot& Next() {
    int slot = fired_ % 20;
    for (const Shot& s : kMix) {
      if (slot < s.share) return s;
      slot -= s.share;
    }
    return kMix[0];
  }

 public:
  engine::Runtime runtime{1};
  game::TemplateCatalog catalog;
  std::vector<Object*> enemies;

 private:
  int fired_ = 0;
};

void BM_ProjectilesInFlight(benchmark::State& state) {
  Fight fight;
  for (int i = 0; i < 600; ++i) fight.Tick();  // every pool, list and contact buffer at its size
  long made = 0, ticks = 0;
  bench_support::Watch(true);
  for (auto _ : state) {
    long before = bench_support::HeapAllocations();
    fight.Tick();
    made += bench_support::HeapAllocations() - before;
    ++ticks;
  }
  bench_support::Watch(false);
  state.counters["in_flight"] = fight.InFlight();
  state.counters["allocs_per_tick"] = static_cast<double>(made) / static_cast<double>(ticks);
  state.SetItemsProcessed(ticks * kInFlight);
  // The shots themselves allocate nothing; what shows here comes from the
  // engine's enable/disable path of pooled objects (see allocs_per_tick).
  if (made > 0) state.SetLabel("heap allocations after warm-up");
}
BENCHMARK(BM_ProjectilesInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
