// The physics module's costs: one world step with many bodies and triggers
// (our own work set against the bare Box2D step inside it), the character
// motor per move, and ray and overlap queries.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/BenchScene.h"

using engine::BodyDef;
using engine::BodyType;
using engine::Object;
using engine::Vec2;

namespace {

constexpr float kDt = static_cast<float>(engine::Time::kTick);

// A runtime with one active scene and its physics world.
struct Bench : bench_support::BenchScene {
  engine::PhysicsWorld& physics() { return engine::PhysicsWorld::Of(scene()); }

  Object& StaticBox(Vec2 at, Vec2 size, bool trigger = false) {
    return scene().Build("Static", nullptr, [&](Object& o) {
      o.transform().SetPosition(at);
      o.AddComponent<engine::BoxCollider>(size).SetTrigger(trigger);
    });
  }
  // A closed arena 60 × 20 with a floor at y = 0.
  void Arena() {
    StaticBox({0, -0.5f}, {62, 1});
    StaticBox({0, 20.5f}, {62, 1});
    StaticBox({-30.5f, 10}, {1, 20});
    StaticBox({30.5f, 10}, {1, 20});
  }
};

// Counts what reaches it, so that every contact is really delivered.
class Tally : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider&) override { ++enters; }
  void OnTriggerStay2D(engine::Collider&) override { ++stays; }
  long enters = 0, stays = 0;
};

// N bouncing dynamic balls, N/2 kinematic trigger "bullets" crossing the arena,
// N/4 static trigger markers; one step per iteration.
void BM_WorldStep(benchmark::State& state) {
  Bench b;
  b.Arena();
  int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i)
    b.scene().Build("Ball", nullptr, [&](Object& o) {
      o.transform().SetPosition(
          {-28.0f + static_cast<float>(i % 56), 1.0f + static_cast<float>(i / 56) * 0.8f});
      BodyDef def;
      def.allowSleep = false;
      o.AddComponent<engine::Rigidbody>(def).SetVelocity({std::sin(i * 1.7f) * 6, std::cos(i * 1.3f) * 6});
      o.AddComponent<engine::CircleCollider>(0.3f).SetRestitution(0.9f);
    });
  std::vector<Object*> bullets;
  for (int i = 0; i < n / 2; ++i)
    bullets.push_back(&b.scene().Build("Bullet", nullptr, [&](Object& o) {
      o.transform().SetPosition(
          {-29.0f + static_cast<float>((i * 7) % 58), 0.5f + static_cast<float>(i % 19)});
      BodyDef def;
      def.type = BodyType::Kinematic;
      o.AddComponent<engine::Rigidbody>(def).SetVelocity({15, 0});
      o.AddComponent<engine::BoxCollider>(Vec2{0.4f, 0.2f}).SetTrigger(true);
      o.AddComponent<Tally>();
    }));
  for (int i = 0; i < n / 4; ++i)
    b.StaticBox({-28.0f + static_cast<float>((i * 13) % 56), 1.0f + static_cast<float>(i % 17)}, {1, 1},
                true);

  engine::PhysicsWorld& world = b.physics();
  for (int i = 0; i < 30; ++i) world.FixedStep(kDt);
  double box2dMs = 0, totalMs = 0;
  for (auto _ : state) {
    for (Object* bullet : bullets)  // the game places bullets that leave the arena back at its start
      if (bullet->transform().position().x > 29.0f)
        bullet->transform().SetPosition({-29.0f, bullet->transform().position().y});
    auto start = std::chrono::steady_clock::now();
    world.FixedStep(kDt);
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    box2dMs += world.lastSimulationMilliseconds();
  }
  double steps = static_cast<double>(state.iterations());
  state.counters["box2d_us"] = box2dMs * 1000.0 / steps;
  state.counters["ours_us"] = (totalMs - box2dMs) * 1000.0 / steps;
  state.counters["ours_per_box2d"] = box2dMs > 0 ? (totalMs - box2dMs) / box2dMs : 0.0;
}
BENCHMARK(BM_WorldStep)->Arg(40)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

// N characters walking to and fro over ground, a slope, walls and a one-way
// platform; every iteration moves each once and steps the world.
void BM_MotorMove(benchmark::State& state) {
  Bench b;
  b.Arena();
  b.scene().Build("Slope", nullptr, [](Object& o) {
    o.AddComponent<engine::PolygonCollider>(std::vector<Vec2>{{-10, 0}, {0, 0}, {0, 4}});
  });
  b.StaticBox({10, 3}, {6, 0.3f}).SetLayer(10);
  int n = static_cast<int>(state.range(0));
  std::vector<engine::CharacterMotor*> motors;
  for (int i = 0; i < n; ++i)
    b.scene().Build("Walker", nullptr, [&](Object& o) {
      o.SetLayer(8);
      o.transform().SetPosition({-25.0f + static_cast<float>((i * 11) % 50), 1.0f});
      o.AddComponent<engine::BoxCollider>(Vec2{1, 2});
      auto& motor = o.AddComponent<engine::CharacterMotor>();
      motor.platformMask = engine::LayerBit(0) | engine::LayerBit(10);
      motor.oneWayPlatformMask = engine::LayerBit(10);
      motors.push_back(&motor);
    });
  engine::PhysicsWorld& world = b.physics();
  std::vector<Vec2> velocity(motors.size(), Vec2{3.5f, 0});
  long tick = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < motors.size(); ++i) {
      if (tick % 240 == 0) velocity[i].x = -velocity[i].x;
      velocity[i].y += -25.0f * kDt;
      motors[i]->move(velocity[i] * kDt);
      velocity[i] = {velocity[i].x, motors[i]->velocity().y};
    }
    world.FixedStep(kDt);
    ++tick;
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MotorMove)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

// A ray across, and a circle overlap in, a level of 500 colliders.
void BM_Queries(benchmark::State& state) {
  Bench b;
  for (int i = 0; i < 500; ++i)
    b.StaticBox({static_cast<float>(i % 50) * 2.0f, static_cast<float>(i / 50) * 2.0f}, {0.5f, 0.5f},
                i % 3 == 0);
  engine::PhysicsWorld& world = b.physics();
  std::vector<engine::Collider*> found;
  float y = 0.3f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(world.Raycast({-1, y}, {1, 0.05f}, 40.0f));
    world.OverlapCircleAll({50, y * 2}, 6.0f, found);
    benchmark::DoNotOptimize(found.data());
    y = y > 18 ? 0.3f : y + 0.7f;
  }
}
BENCHMARK(BM_Queries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
