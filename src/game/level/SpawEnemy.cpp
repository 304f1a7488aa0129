/*
 * Plays a spawner's timed waves as a routine and turns their group entries into pooled enemies.
 * The table kKinds ties a kind to its template name, to whether it raises StateControl's count of
 * living enemies, and to whether it walks in through EnemyEntrance; reading a kind from map data
 * uses the same table. Both public spawn calls end in Spawn, which takes the object from the pool,
 * places it, informs its Spawned components and then counts it. A turn marked isEndTurn finally
 * raises the flags that let StateControl end the section.
 */
#include "game/level/SpawEnemy.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/level/EnemyEntrance.h"
#include "game/level/StateControl.h"
#include "game/level/UIGameScreenManager.h"

namespace game {

using NameEnemy = SpawEnemy::EnemySpaw::NameEnemy;

namespace {
struct KindInfo {
  NameEnemy kind;
  const char* name;
  bool counted;
  /// A ground walker that a wave lets in from outside the view (EnemyEntrance);
  /// flyers, lurkers that wait where they were put, worms and the tank enter their own way.
  bool walksIn;
};
// A kind without a row here can neither be spawned nor be read from map data by name. Rows are
// found by their kind, so their order doesn't matter.
constexpr KindInfo kKinds[] = {
    {NameEnemy::EnemySpider, "EnemySpider", true, true},
    {NameEnemy::EnemyShooter1, "EnemyShooter1", true, true},
    {NameEnemy::Death, "Death", true, true},
    {NameEnemy::Bomber, "Bomber", true, true},
    {NameEnemy::FeralGirl, "FeralGirl", false, false},
    {NameEnemy::FlyShooterRocket, "FlyShooterRocket", true, false},
    {NameEnemy::FlyBomber, "FlyBomber", false, false},
    {NameEnemy::FlyWorm, "FlyWorm", true, false},
    {NameEnemy::SmallWorm, "SmallWorm", false, false},
    {NameEnemy::SmallWorm2, "SmallWorm2", false, false},
    {NameEnemy::BladeEnemy, "BladeEnemy", true, true},
    {NameEnemy::WormFlyFollow, "WormFlyFollow", true, false},
    {NameEnemy::EnemySpiderCave, "EnemySpiderCave", true, true},
    {NameEnemy::BladeEnemyHard, "BladeEnemyHard", true, true},
    {NameEnemy::BomberHard, "BomberHard", true, true},
    {NameEnemy::EnemyShooter2, "EnemyShooter2", true, true},
    {NameEnemy::Berseker, "Berseker", true, true},
    {NameEnemy::DroneOne, "DroneOne", true, false},
    {NameEnemy::Tank, "Tank", true, false},
};
const KindInfo* Info(NameEnemy kind) {
  for (const auto& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}
constexpr const char* kEnemyPool = "EnemyPool";
}  // namespace

// An unknown kind gives an empty string instead of null, so the result can go straight into a
// std::string.
const char* SpawEnemy::TemplateName(NameEnemy kind) {
  const KindInfo* info = Info(kind);
  return info ? info->name : "";
}

bool SpawEnemy::IsCounted(NameEnemy kind) {
  const KindInfo* info = Info(kind);
  return info && info->counted;
}

void SpawEnemy::StartSpawnEnemy() { StartRoutine("StartSpawnEnemy", RunTurns()); }

// With delay set, timeStartTurn 2 and two groups whose timeSpaw is 1 and 3, the warning shows
// after 1 second and the groups appear after 4 and 7 seconds, because the waits add up.
engine::Routine SpawEnemy::RunTurns() {
  // Index loops: the list is the spawner's own and does not change while it runs.
  for (std::size_t t = 0; t < Turns.size(); ++t) {
    if (Turns[t].delay) co_await engine::WaitSeconds(1.0f);
    if (UIGameScreenManager* hud = UIGameScreenManager::current) {
      if (isLeft)
        hud->ActiveWarningLeft();
      else
        hud->ActiveWarningRight();
    }
    co_await engine::WaitSeconds(Turns[t].timeStartTurn);
    for (std::size_t g = 0; g < Turns[t].Enemy.size(); ++g) {
      const EnemySpaw& group = Turns[t].Enemy[g];
      co_await engine::WaitSeconds(group.timeSpaw);
      SpawnEnemyMultiTime(group.number, group.selectEnemy, group.percentHP, group.canMove);
    }
    // Raised only after the turn's last group is out. While both flags are false,
    // StateControl::EndWay ignores a count that drops to zero between two groups. isEndState also
    // needs isLastWay, which ActiveWay sets.
    if (Turns[t].isEndTurn)
      if (StateControl* state = StateControl::current) {
        state->isEndWay = true;
        if (state->isLastWay) state->isEndState = true;
      }
  }
}

// The whole group is created in one call without waits; the index tells EnemyEntrance each
// walker's place in it.
void SpawEnemy::SpawnEnemyMultiTime(int number, NameEnemy enemyName, float hpPercent, bool canMove) {
  for (int i = 0; i < number; ++i) Spawn(enemyName, hpPercent, canMove, i);
}

void SpawEnemy::SpawnEnemy(NameEnemy enemyName, float percentHP, bool canMove) {
  Spawn(enemyName, percentHP, canMove, -1);
}

void SpawEnemy::Spawn(NameEnemy enemyName, float percentHP, bool canMove, int indexInGroup) {
  const KindInfo* kind = Info(enemyName);
  if (!kind) {
    log().Error("SpawEnemy: unknown enemy kind " + std::to_string(static_cast<int>(enemyName)));
    return;
  }
  const engine::Vec2 at = transform().position();
  // Both conditions matter: a flyer in a group and a walker made through SpawnEnemy, whose index
  // is -1, start at the spawner itself.
  const bool entrance = kind->walksIn && indexInGroup >= 0;
  const EnemyEntrance::Entry entry =
      entrance ? EnemyEntrance::EntryFor(scene(), at, isLeft, indexInGroup) : EnemyEntrance::Entry{at, false};
  engine::Object* enemy = scene().pools().Spawn(kEnemyPool, kind->name, entry.at, 0.0f);
  if (!enemy) return;  // the pool logged the unknown template
  if (entrance) EnemyEntrance::Enter(*enemy, entry);
  // The info carries the spawner's own position, which can differ from entry.at, where the enemy
  // was placed.
  PrepareSpawned(*enemy, SpawnInfo{enemyName, isLeft, percentHP, canMove, at});
  // Counted only once the pool has delivered. Counting a failed spawn would leave a number that no
  // death brings down, and the section could not end.
  if (kind->counted) ++StateControl::numberEnemyOnScenes;
}

// Components are recognised by a cast to Spawned, and those that don't implement it are skipped.
// The size is read again on each pass, so a component appended during a set-up is told as well.
void SpawEnemy::PrepareSpawned(engine::Object& enemy, const SpawnInfo& info) {
  // Index loop: a set-up may add components.
  for (std::size_t i = 0; i < enemy.components().size(); ++i)
    if (auto* spawned = dynamic_cast<Spawned*>(enemy.components()[i].get())) spawned->OnSpawned(info);
}

const FieldTable<SpawEnemy>& SpawEnemy::Fields() {
  static const auto table =
      FieldTable<SpawEnemy>().Add("isLeft", &SpawEnemy::isLeft).Add("Turns", &SpawEnemy::Turns);
  return table;
}

// Needs an exact match, including case; `out` keeps its value when the name is unknown.
bool MapEnum<NameEnemy>::FromName(const std::string& name, NameEnemy& out) {
  for (const auto& k : kKinds)
    if (name == k.name) {
      out = k.kind;
      return true;
    }
  return false;
}

const FieldTable<SpawEnemy::EnemySpaw>& MapRecord<SpawEnemy::EnemySpaw>::Fields() {
  using E = SpawEnemy::EnemySpaw;
  static const auto table = FieldTable<E>()
                                .Add("selectEnemy", &E::selectEnemy)
                                .Add("number", &E::number)
                                .Add("timeSpaw", &E::timeSpaw)
                                .Add("canMove", &E::canMove)
                                .Add("percentHP", &E::percentHP);
  return table;
}

const FieldTable<SpawEnemy::Turn>& MapRecord<SpawEnemy::Turn>::Fields() {
  using T = SpawEnemy::Turn;
  static const auto table = FieldTable<T>()
                                .Add("timeStartTurn", &T::timeStartTurn)
                                .Add("Enemy", &T::Enemy)
                                .Add("delay", &T::delay)
                                .Add("isEndTurn", &T::isEndTurn);
  return table;
}

}  // namespace game
