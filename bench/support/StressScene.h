#pragma once
// The busiest scene the game is measured on: "Stage 1-1" built from its map
// in the launched game, the real character standing at its start with the
// fire key held (its own gun, auto-aim and muzzle flash), 60 real enemies
// from "EnemyPool" around it (every kind a spawner can release, in turn:
// soldiers that shoot at it, spiders, blade fighters, the berserker, the
// feral girl and the reaper that run at it, the bombers, the small worms, the
// tank, and the flyers over its head), one of every hazard a level designer
// places (wall cannon, turret, tower, worm lair, burrow worm, spikes, mines,
// clamp, laser, live wire, crate), and 400 projectiles in flight: the
// player's bullets of four guns from "ObjectPool" and enemy bullets from
// "BulletEnemyPool". Before each tick the scene is topped up, the way the
// game's own spawners and guns do it, so the numbers stay steady: enemies that
// died are replaced, bullets that hit or left the view are fired again, the
// character and the placed hazards are healed before they die (a level builds
// those once and never again), and once a second the coins the dead dropped
// are swept back into their pool (the character never walks over them, so
// they would pile up for ever). Bosses are measured by boss_bench: each one
// needs its own arena and entry, which a crowd of this size does not leave.
// Topping up calls the pools as the game does and allocates nothing itself.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "LaunchedGame.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/base/GameUtil.h"
#include "game/base/NewObjectPoolerScript.h"
#include "game/base/PoolGroups.h"
#include "game/enemies/BulletEnemyNormal.h"
#include "game/enemies/Canon.h"
#include "game/enemies/LairWormEnemy.h"
#include "game/enemies/SalivaPools.h"
#include "game/enemies/TowerPools.h"
#include "game/enemies/TowerEnemy.h"
#include "game/enemies/Turret.h"
#include "game/enemies/EnemyGeneral.h"
#include "game/pickups/BoxWood.h"
#include "game/pickups/Traps.h"
#include "game/pickups/TrapExp.h"
#include "game/pickups/TrapExpTime.h"
#include "game/level/GameScreenManager.h"
#include "game/level/SpawEnemy.h"
#include "game/player/HealPlayerManager.h"
#include "game/progress/GameContext.h"
#include "game/projectiles/Bullet.h"

namespace bench_support {

class StressScene {
 public:
  static constexpr int kEnemies = 60;
  static constexpr int kProjectiles = 400;
  /// Of the 400: at least this many are enemy bullets.
  static constexpr int kEnemyBullets = 150;

  /// The scene on the built asset tree, or on the one at `assets`.
  explicit StressScene(const std::string& assets = SALVO_ASSET_TREE) : game_("Stage 1-1", assets) {
    if (!game_.error().empty()) return;
    if (!game_.TickUntilScene("Stage 1-1")) {
      error_ = "Stage 1-1 did not open";
      return;
    }
    // The screen opens, the HUD comes in and the character lands.
    for (int i = 0; i < 240; ++i) game_.runtime().Tick();
    session_ = game::GameScreenManager::current;
    if (!session_ || !session_->playerTransform) {
      error_ = "no level session or character";
      return;
    }
    player_ = session_->playerTransform;
    health_ = player_->GetComponentInChildren<game::HealPlayerManager>(true);
    // The level's pool plan is sized for its own waves; a fight this big
    // needs deeper pools, made up front as a level of it would plan them.
    for (const Kind& k : kKinds) pools().Prewarm("EnemyPool", k.name, kEnemies / 3);
    pools().Prewarm(game::GameUtil::kBulletEnemyPool, kEnemyBullet, kEnemyBullets + 50);
    for (const char* shot : kShots) pools().Prewarm(game::GameUtil::kObjectPool, shot, kProjectiles / 4);
    pools().Prewarm("Coin", "Coin", kEnemies * 2);
    // What the fighters and flyers leave behind: bursts, blasts, rockets.
    pools().Prewarm(kEffectPool, "DeadWorm", kEnemies / 2);
    pools().Prewarm(game::GameUtil::kObjectPool, "Explosion1", kEnemies / 2);
    pools().Prewarm(game::GameUtil::kObjectPool, "Explosion C", kEnemies / 4);
    pools().Prewarm(game::GameUtil::kBulletEnemyPool, "BulletFlyShooter", kEnemies / 2);
    // What the cannons, turrets, towers, tanks and lairs fire and leave behind.
    pools().Prewarm(game::GameUtil::kBulletEnemyPool, "Bullet Canon 1", 20);
    pools().Prewarm(game::GameUtil::kBulletEnemyPool, "bulletTurret", 20);
    // The worms' saliva and the tower's and tank's shells come from list
    // poolers of their own, made on first need: grown here to the fight's size.
    for (game::NewObjectPoolerScript* p : game::SalivaPools::Get(scene()).Poolers()) Grow(p, kEnemies);
    for (game::NewObjectPoolerScript* p : game::TowerPools::Get(scene()).Poolers()) Grow(p, kEnemies / 3);
    PlaceHazards();
    if (!error_.empty()) return;
    game_.runtime().input().KeyDown(engine::Key::J);  // held for the whole run
    ready_ = true;
  }

  bool ready() const { return ready_; }
  const std::string& error() const { return game_.error().empty() ? error_ : game_.error(); }
  LaunchedGame& game() { return game_; }
  engine::Scene& scene() { return *game_.scene(); }
  engine::PhysicsWorld& physics() { return engine::PhysicsWorld::Of(scene()); }

  /// Tops the scene up to its numbers (see the file comment).
  void TopUp() {
    KeepPlayerAlive();
    KeepHazardsStanding();
    if (++topUps_ % 60 == 0) pools().DespawnAll("Coin");
    for (int n = Enemies(); n < kEnemies; ++n) SpawnEnemy();
    for (int n = EnemyBullets(); n < kEnemyBullets; ++n) FireEnemyBullet();
    for (int n = Projectiles(); n < kProjectiles; ++n) FirePlayerBullet();
  }
  void Tick() { game_.runtime().Tick(); }

  int Enemies() {
    int n = 0;
    for (const Kind& k : kKinds) n += pools().CountSpawned("EnemyPool", k.name);
    return n;
  }
  int EnemyBullets() { return pools().CountSpawned(game::GameUtil::kBulletEnemyPool, kEnemyBullet); }
  int PlayerBullets() {
    int n = 0;
    for (const char* shot : kShots) n += pools().CountSpawned(game::GameUtil::kObjectPool, shot);
    return n;
  }
  int Projectiles() { return EnemyBullets() + PlayerBullets(); }
  /// The placed hazards still standing (all of them, unless one was shot
  /// down from full health within one tick).
  int Hazards() const {
    int n = 0;
    for (const Hazard& h : hazards_) n += h.object && h.object->activeInHierarchy() ? 1 : 0;
    return n;
  }
  int HazardsPlaced() const { return static_cast<int>(hazards_.size()); }

 private:
  struct Kind {
    const char* name;
    game::SpawEnemy::EnemySpaw::NameEnemy kind;
  };
  using NameEnemy = game::SpawEnemy::EnemySpaw::NameEnemy;
  static constexpr std::array<Kind, 19> kKinds{{{"EnemyShooter1", NameEnemy::EnemyShooter1},
                                                {"EnemySpider", NameEnemy::EnemySpider},
                                                {"EnemyShooter2", NameEnemy::EnemyShooter2},
                                                {"EnemySpiderCave", NameEnemy::EnemySpiderCave},
                                                {"BladeEnemy", NameEnemy::BladeEnemy},
                                                {"FlyWorm", NameEnemy::FlyWorm},
                                                {"Bomber", NameEnemy::Bomber},
                                                {"Berseker", NameEnemy::Berseker},
                                                {"DroneOne", NameEnemy::DroneOne},
                                                {"SmallWorm", NameEnemy::SmallWorm},
                                                {"FeralGirl", NameEnemy::FeralGirl},
                                                {"FlyShooterRocket", NameEnemy::FlyShooterRocket},
                                                {"Tank", NameEnemy::Tank},
                                                {"Death", NameEnemy::Death},
                                                {"BladeEnemyHard", NameEnemy::BladeEnemyHard},
                                                {"WormFlyFollow", NameEnemy::WormFlyFollow},
                                                {"SmallWorm2", NameEnemy::SmallWorm2},
                                                {"BomberHard", NameEnemy::BomberHard},
                                                {"FlyBomber", NameEnemy::FlyBomber}}};
  // One of each hazard a map places, where the fight reaches it: metres from
  // the character's feet. The mines and the clamp stand off the character
  // (it never moves, so one it stood on would go off once and be gone); the
  // spikes are under it and the laser's beam falls past it.
  struct Placement {
    const char* templateName;
    float x, y;
  };
  static constexpr std::array<Placement, 12> kHazards{{{"Canon", -5.0f, 2.5f},
                                                       {"Turret", 6.0f, 0.0f},
                                                       {"Tower", -9.5f, 0.0f},
                                                       {"LairWorm", 8.0f, 0.0f},
                                                       {"BurrowWorm", 2.0f, 0.0f},
                                                       {"TrapDamage", 0.0f, 0.0f},
                                                       {"TrapExp", 3.5f, 0.0f},
                                                       {"TrapExpTime", -8.0f, 0.0f},
                                                       {"TrapSlow", -2.0f, 0.0f},
                                                       {"LaserTrap", 1.2f, 6.0f},
                                                       {"BoxWood", 5.0f, 0.0f},
                                                       {"BoxWood", -6.5f, 0.0f}}};
  // Hit points of the crates and mines, as a map may set them: their usual
  // handful would go in one tick of this crossfire, before any top-up.
  static constexpr int kSturdy = 200;
  // A placed hazard and the hit points that keep it standing: the largest
  // value seen is its full health (its Start scales it by the mode), given
  // back before every tick.
  struct Hazard {
    engine::Object* object = nullptr;
    int* intHealth = nullptr;
    float* floatHealth = nullptr;
    float full = 0;
  };
  static constexpr std::array<const char*, 4> kShots{{"Bullet M", "Bullet H", "Bullet S", "Bullet L"}};
  static constexpr const char* kEnemyBullet = "Bullet enemy normal";
  static constexpr const char* kEffectPool = "EffectPool";

  static constexpr bool IsFlyer(NameEnemy kind) {
    return kind == NameEnemy::FlyWorm || kind == NameEnemy::DroneOne || kind == NameEnemy::FlyShooterRocket ||
           kind == NameEnemy::WormFlyFollow || kind == NameEnemy::FlyBomber;
  }
  engine::PoolService& pools() { return game_.scene()->pools(); }
  engine::Vec2 playerAt() const { return player_->transform().position(); }

  void KeepPlayerAlive() {
    game::GameContext::playerDie = false;
    if (health_ && health_->healPlayer < health_->totalHeal * 0.5f) health_->healPlayer = health_->totalHeal;
  }
  static void Grow(engine::ListPooler* pooler, int size) {
    if (!pooler) return;
    while (static_cast<int>(pooler->pooledObjects.size()) < size)
      if (engine::Object* o = pooler->GetPooledObject())
        o->SetActive(true);
      else
        break;
    pooler->DeactivePool();
  }
  void PlaceHazards() {
    for (const Placement& p : kHazards) {
      engine::Vec2 at = playerAt() + engine::Vec2{p.x, p.y};
      engine::Object* o = game_.runtime().templates().Instantiate(scene(), p.templateName, at);
      if (!o) {
        error_ = std::string("no template ") + p.templateName;
        return;
      }
      if (p.templateName == std::string_view("LaserTrap")) o->transform().SetLocalRotation(-90.0f);
      hazards_[placed_++] = HazardOf(*o);
    }
  }
  static Hazard HazardOf(engine::Object& o) {
    Hazard h;
    h.object = &o;
    if (auto* c = o.GetComponentInChildren<game::Canon>(true))
      h.intHealth = &c->health;
    else if (auto* t = o.GetComponentInChildren<game::Turret>(true))
      h.intHealth = &t->healthEnemy;
    else if (auto* w = o.GetComponentInChildren<game::TowerEnemy>(true)) {
      w->checkEndWayEnemy = false;  // standing in for a tower mid-level, not the stage's last
      h.floatHealth = &w->healthEnemy;
    } else if (auto* l = o.GetComponentInChildren<game::LairWormEnemy>(true))
      h.intHealth = &l->healthEnemy;
    else if (auto* e = o.GetComponentInChildren<game::EnemyGeneral>(true))
      h.floatHealth = &e->healthEnemy;
    else if (auto* b = o.GetComponentInChildren<game::BoxWood>(true)) {
      b->healthBox = kSturdy;
      h.intHealth = &b->healthBox;
    } else if (auto* t = o.GetComponentInChildren<game::Traps>(true)) {
      if (t->healthTrap > 0) t->healthTrap = kSturdy;  // a shootable mine
      h.intHealth = &t->healthTrap;
    }
    return h;
  }
  void KeepHazardsStanding() {
    for (Hazard& h : hazards_) {
      if (!h.intHealth && !h.floatHealth) continue;
      float now = h.intHealth ? static_cast<float>(*h.intHealth) : *h.floatHealth;
      h.full = std::max(h.full, now);
      if (now >= h.full) continue;
      if (h.intHealth)
        *h.intHealth = static_cast<int>(h.full);
      else
        *h.floatHealth = h.full;
    }
  }
  // Enemies stand on both sides of the character, within the view; flyers
  // come in over its head.
  void SpawnEnemy() {
    const Kind& kind = kKinds[static_cast<std::size_t>(spawned_ % kKinds.size())];
    float side = spawned_ % 2 == 0 ? 1.0f : -1.0f;
    float reach = 3.0f + static_cast<float>((spawned_ * 7) % 11);
    // A feral girl sleeps until the character has come near; one set down far
    // off would sleep through a fight in which nobody moves.
    if (kind.kind == NameEnemy::FeralGirl) reach = 3.0f;
    float height = IsFlyer(kind.kind) ? 3.5f : 1.0f;
    engine::Vec2 at = playerAt() + engine::Vec2{side * reach, height};
    ++spawned_;
    engine::Object* enemy = pools().Spawn("EnemyPool", kind.name, at, 0.0f);
    if (!enemy) return;
    game::SpawEnemy::PrepareSpawned(*enemy, {kind.kind, side < 0, 1.0f, true, at});
  }
  // From either side of the view at the character's height band, flying at it.
  void FireEnemyBullet() {
    float side = enemyShots_ % 2 == 0 ? 1.0f : -1.0f;
    float height = 0.4f + static_cast<float>(enemyShots_ % 9) * 0.35f;
    engine::Vec2 at = playerAt() + engine::Vec2{side * (6.0f + static_cast<float>(enemyShots_ % 5)), height};
    ++enemyShots_;
    engine::Object* o = game::GameUtil::objectPoolSpawnBulletEnemy(scene(), kEnemyBullet, at, 0.0f);
    if (!o) return;
    if (auto* bullet = o->GetComponent<game::BulletEnemyNormal>()) {
      bullet->SetFlipBullet(side > 0);
      bullet->damage = 1;
      bullet->speedMove = 6;
    }
  }
  // From the character's muzzle height, fanned out to both sides.
  void FirePlayerBullet() {
    const char* shot = kShots[static_cast<std::size_t>(playerShots_ % kShots.size())];
    float tilt = static_cast<float>(playerShots_ % 9) * 2.5f - 10.0f;
    bool left = (playerShots_ / 4) % 2 == 1;
    engine::Vec2 at =
        playerAt() + engine::Vec2{left ? -0.8f : 0.8f, 0.6f + static_cast<float>(playerShots_ % 5) * 0.3f};
    ++playerShots_;
    engine::Object* o = game::GameUtil::objectPoolSpawn(scene(), shot, at, left ? 180.0f + tilt : tilt);
    if (!o) return;
    if (auto* bullet = o->GetComponent<game::Bullet>()) bullet->SetFlipBullet(false);
  }

  LaunchedGame game_;
  std::string error_;
  bool ready_ = false;
  game::GameScreenManager* session_ = nullptr;
  engine::Object* player_ = nullptr;
  game::HealPlayerManager* health_ = nullptr;
  std::array<Hazard, kHazards.size()> hazards_{};
  std::size_t placed_ = 0;
  long spawned_ = 0, enemyShots_ = 0, playerShots_ = 0, topUps_ = 0;
};

}  // namespace bench_support
