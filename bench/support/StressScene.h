#pragma once
// The busiest scene the game is measured on: "Stage 1-1" built from its map
// in the launched game, the real character standing at its start with the
// fire key held (its own gun, auto-aim and muzzle flash), 60 real enemies
// from "EnemyPool" around it (every kind the pool holds in turn: soldiers
// that shoot at it, spiders, blade fighters, the berserker, the feral girl
// and the reaper that run at it, and the flyers over its head) and 400
// projectiles in flight: the player's bullets of four guns from
// "ObjectPool" and enemy bullets from "BulletEnemyPool". Before each tick the
// scene is topped up, the way the game's own spawners and guns do it, so the
// numbers stay steady: enemies that died are replaced, bullets that hit or
// left the view are fired again, the character is healed before it dies, and
// once a second the coins the dead dropped are swept back into their pool
// (the character never walks over them, so they would pile up for ever).
// Topping up calls the pools as the game does and allocates nothing itself.

#include <array>
#include <cmath>

#include "LaunchedGame.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/base/GameUtil.h"
#include "game/enemies/BulletEnemyNormal.h"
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

  StressScene() : game_("Stage 1-1") {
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

 private:
  struct Kind {
    const char* name;
    game::SpawEnemy::EnemySpaw::NameEnemy kind;
  };
  using NameEnemy = game::SpawEnemy::EnemySpaw::NameEnemy;
  static constexpr std::array<Kind, 13> kKinds{{{"EnemyShooter1", NameEnemy::EnemyShooter1},
                                                {"EnemySpider", NameEnemy::EnemySpider},
                                                {"EnemyShooter2", NameEnemy::EnemyShooter2},
                                                {"EnemySpiderCave", NameEnemy::EnemySpiderCave},
                                                {"BladeEnemy", NameEnemy::BladeEnemy},
                                                {"FlyWorm", NameEnemy::FlyWorm},
                                                {"Berseker", NameEnemy::Berseker},
                                                {"DroneOne", NameEnemy::DroneOne},
                                                {"FeralGirl", NameEnemy::FeralGirl},
                                                {"FlyShooterRocket", NameEnemy::FlyShooterRocket},
                                                {"Death", NameEnemy::Death},
                                                {"WormFlyFollow", NameEnemy::WormFlyFollow},
                                                {"FlyBomber", NameEnemy::FlyBomber}}};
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
  long spawned_ = 0, enemyShots_ = 0, playerShots_ = 0, topUps_ = 0;
};

}  // namespace bench_support
