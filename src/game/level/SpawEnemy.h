#pragma once
// A wave spawner placed in the level: its turns (waves) and their groups of
// enemies, released from "EnemyPool" when its section starts.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/base/MapFields.h"

namespace game {

class SpawEnemy : public engine::Component {
 public:
  struct EnemySpaw {
    /// The enemy kinds; each takes the template of its own name from "EnemyPool".
    enum class NameEnemy {
      EnemySpider = 0,
      EnemyShooter1 = 1,
      Death = 2,
      Bomber = 3,
      FeralGirl = 4,
      FlyShooterRocket = 5,
      FlyBomber = 6,
      FlyWorm = 7,
      SmallWorm = 8,
      SmallWorm2 = 9,
      BladeEnemy = 10,
      WormFlyFollow = 11,
      EnemySpiderCave = 12,
      BladeEnemyHard = 13,
      BomberHard = 14,
      EnemyShooter2 = 15,
      Berseker = 16,
      DroneOne = 17,
      Tank = 18
    };
    NameEnemy selectEnemy = NameEnemy::EnemySpider;
    int number = 0;
    float timeSpaw = 0;
    bool canMove = true;
    float percentHP = 1;
  };
  struct Turn {
    float timeStartTurn = 0;
    std::vector<EnemySpaw> Enemy;
    bool delay = true;
    bool isEndTurn = false;
  };

  /// What a freshly spawned enemy is told about where it came from.
  struct SpawnInfo {
    EnemySpaw::NameEnemy kind = EnemySpaw::NameEnemy::EnemySpider;
    bool isLeft = false;
    float percentHP = 1;
    bool canMove = true;
    engine::Vec2 spawnerPosition;
  };
  /// Implemented by enemy components that prepare themselves after a spawner
  /// created them (facing from the spawner's side, health share, movement).
  class Spawned {
   public:
    virtual ~Spawned() = default;
    virtual void OnSpawned(const SpawnInfo& info) = 0;
  };

  bool isLeft = false;
  std::vector<Turn> Turns;

  /// Runs the spawner's waves once (started twice, it runs twice in parallel).
  void StartSpawnEnemy();
  /// Creates one enemy of `enemyName` exactly at the spawner.
  void SpawnEnemy(EnemySpaw::NameEnemy enemyName, float percentHP, bool canMove);
  /// Creates a wave's group of `number` enemies. Ground walkers enter as
  /// EnemyEntrance says: spread along their way and, from a spawner inside
  /// the view, dropped in from above it.
  void SpawnEnemyMultiTime(int number, EnemySpaw::NameEnemy enemyName, float hpPercent, bool canMove);

  /// The template name of a kind (its enumerator's name) and whether the
  /// section counts it towards its end.
  static const char* TemplateName(EnemySpaw::NameEnemy kind);
  static bool IsCounted(EnemySpaw::NameEnemy kind);

  static const FieldTable<SpawEnemy>& Fields();
  /// Tells every Spawned component of a freshly spawned enemy where it came from.
  static void PrepareSpawned(engine::Object& enemy, const SpawnInfo& info);

 private:
  engine::Routine RunTurns();
  /// One enemy; `indexInGroup` its place in a wave's group, or -1 for exactly at the spawner.
  void Spawn(EnemySpaw::NameEnemy enemyName, float percentHP, bool canMove, int indexInGroup);
};

template <>
struct MapEnum<SpawEnemy::EnemySpaw::NameEnemy> {
  static bool FromName(const std::string& name, SpawEnemy::EnemySpaw::NameEnemy& out);
};
template <>
struct MapRecord<SpawEnemy::EnemySpaw> {
  static const FieldTable<SpawEnemy::EnemySpaw>& Fields();
};
template <>
struct MapRecord<SpawEnemy::Turn> {
  static const FieldTable<SpawEnemy::Turn>& Fields();
};

}  // namespace game
