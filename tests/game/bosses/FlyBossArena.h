#pragma once
// A small arena for the flying boss: the real progress store, physics layers,
// skeletons and templates (the boss's and the player's shots), a camera, a
// floor and walls, the arena's rocket boundaries, the level flow with an exit
// door, and a stand-in player whose hurt box writes down every hit.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/base/GameLayers.h"
#include "game/base/NewObjectPoolerScript.h"
#include "game/bosses/BossStage.h"
#include "game/bosses/FlyBossGeneral.h"
#include "game/bosses/FlyBossSuper.h"
#include "game/bosses/PoolFlyBoss.h"
#include "game/level/StateControl.h"
#include "game/progress/ProgressTestBed.h"
#include "game/templates/BossTemplates.h"
#include "game/templates/ProjectileTemplates.h"
#include "game/templates/TemplateCatalog.h"

namespace testing_support {

/// The player's hurt box of the tests: every "TakeDamage" with its game time.
class HurtLog : public engine::Component {
 public:
  struct Hit {
    int amount;
    double at;
  };
  std::vector<Hit> hits;
  HurtLog() {
    Receive("TakeDamage", [this](const engine::MessageArg& a) {
      hits.push_back({engine::MessageArgAs<int>(a), time().time()});
    });
  }
};

/// Writes "<name>" into a shared list each time its object is shown.
class ShownLog : public engine::Component {
 public:
  ShownLog(std::vector<std::string>& into, std::string name, const engine::Time& clock,
           std::vector<double>* times = nullptr)
      : into_(into), name_(std::move(name)), clock_(clock), times_(times) {}
  void OnEnable() override {
    into_.push_back(name_);
    if (times_) times_->push_back(clock_.time());
  }

 private:
  std::vector<std::string>& into_;
  std::string name_;
  const engine::Time& clock_;
  std::vector<double>* times_;
};

class FlyBossArena : public ProgressTestBed {
 public:
  static constexpr float kLeft = -9, kRight = 9, kRelease = 14;

  FlyBossArena() {
    engine::Runtime& rt = world.runtime();
    game::GameLayers::Apply(rt);
    rt.SetService(std::make_unique<engine::SkeletonCache>(engine::AssetReader(SourceAssets()), rt.log()));
    game::RegisterBossTemplates(rt, catalog);
    game::RegisterProjectileTemplates(rt, catalog);
    rt.templates().Register("Coin", [](engine::Object&) {});
    catalog.PrewarmPools(scene());
    engine::Object& eye = scene().CreateObject("Camera");
    eye.transform().SetPosition({0, 5});
    eye.AddComponent<engine::Camera>().orthographicSize = 8;
    Block("Floor", {0, -0.5f}, {80, 1});
    Block("WallLeft", {-11.5f, 8}, {1, 30});
    Block("WallRight", {11.5f, 8}, {1, 30});
    boundaryLeft = &Marker("BoundaryLeft", {kLeft, 0});
    boundaryRight = &Marker("BoundaryRight", {kRight, 0});
    release = &Marker("PosSpawBullet", {0, kRelease});
    LevelFlow();
    Player({-6, 0});
  }

  engine::Scene& scene() { return world.scene(); }

  engine::Object& Block(const char* name, engine::Vec2 at, engine::Vec2 size) {
    engine::Object& o = scene().CreateObject(name);
    o.SetTag("Ground");
    o.SetLayer(game::GameLayers::Ground);
    o.transform().SetPosition(at);
    o.AddComponent<engine::BoxCollider>(size);
    return o;
  }
  engine::Object& Marker(const char* name, engine::Vec2 at) {
    engine::Object& o = scene().CreateObject(name);
    o.transform().SetPosition(at);
    return o;
  }

  /// The level flow: StateControl, and the HUD manager with its (closed) exit door.
  void LevelFlow() {
    scene().CreateObject("StateControl").AddComponent<game::StateControl>();
    door = &ExitDoorWithHud(scene());
  }

  /// The stand-in player: a root tagged "Player" with its hurt box child.
  void Player(engine::Vec2 at) {
    player = &scene().CreateObject("Player");
    player->SetTag("Player");
    player->transform().SetPosition(at);
    hurtBox = &scene().Build("HurtBox", player, [](engine::Object& o) {
      o.SetTag("HealPlayer");
      o.SetLayer(game::GameLayers::Player);
      o.AddComponent<engine::BoxCollider>(engine::Vec2{0.8f, 1.8f}, engine::Vec2{0, 0.9f}).SetTrigger(true);
      o.AddComponent<HurtLog>();
    });
  }
  HurtLog& hurt() { return *hurtBox->GetComponent<HurtLog>(); }

  /// A boss of template `name` at `at`, wired to the arena, awake and in its intro.
  template <class Boss>
  Boss& Spawn(const char* name, engine::Vec2 at = {0, 6}, const std::function<void(Boss&)>& set = {}) {
    engine::Object* o = scene().Instantiate(name, at);
    Boss& b = *o->GetComponent<Boss>();
    b.boundaryLeft = boundaryLeft;
    b.boundaryRight = boundaryRight;
    b.posSpawBullet = release;
    b.skeletonAnimation->state()->OnStart([this](const engine::TrackEntry& e) {
      if (e.trackIndex() > 0) played.push_back(e.animationName());
    });
    if (set) set(b);
    o->SetActive(true);
    world.Step();
    return b;
  }
  /// The strongest form, set up so that its second phase fits the arena: it
  /// leaves above y 12, comes back at (14, 6) and stops left of x 4.
  game::FlyBossSuper& SpawnSuper() {
    return Spawn<game::FlyBossSuper>(game::BossTemplateNames::kFlyBossSuper, {0, 6},
                                     [](game::FlyBossSuper& s) {
                                       s.speed = 3;
                                       s.posY = 12;
                                       s.posX = {14, 6};
                                       s.posXStop = 4;
                                     });
  }
  /// Runs ticks until the intro is over.
  void SkipIntro(const game::FlyBossGeneral& b) {
    world.StepUntil([&] { return b.startActiveBoss; }, 600);
  }
  /// Sets the boss's health to `share` of its full health.
  static void SetHealth(game::FlyBossGeneral& b, float share) { b.healthEnemy = b.healthEnemyStart * share; }

  /// Instances of one of the boss's pools that are out now.
  static std::vector<engine::Object*> Out(game::NewObjectPoolerScript* pooler) {
    std::vector<engine::Object*> out;
    if (pooler)
      for (engine::Object* o : pooler->pooledObjects)
        if (o->activeSelf()) out.push_back(o);
    return out;
  }
  static game::PoolFlyBoss& Pools() { return *game::PoolFlyBoss::Instance(); }

  game::TemplateCatalog catalog;
  engine::Object* boundaryLeft = nullptr;
  engine::Object* boundaryRight = nullptr;
  engine::Object* release = nullptr;
  engine::Object* door = nullptr;
  engine::Object* player = nullptr;
  engine::Object* hurtBox = nullptr;
  /// Animations started on the tracks above the default one, in order.
  std::vector<std::string> played;
};

}  // namespace testing_support
