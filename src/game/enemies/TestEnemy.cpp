#include "game/enemies/TestEnemy.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/level/SpawEnemy.h"

namespace game {

void TestEnemy::Start() {
  if (timeRate <= 0) {
    // A zero pause would send a soldier every tick and fill the level.
    log().Error("TestEnemy: timeRate must be above 0, not " + std::to_string(timeRate));
    return;
  }
  InvokeRepeating("SpawnBlade", 0.0f, timeRate, [this] { SpawnBlade(); });
}

void TestEnemy::SpawnBlade() {
  const engine::Vec2 at = transform().position();
  engine::Object* blade = scene().pools().Spawn("EnemyPool", "BladeEnemy", at, 0.0f);
  if (!blade) return;  // the pool logged the unknown template
  SpawEnemy::PrepareSpawned(*blade, {SpawEnemy::EnemySpaw::NameEnemy::BladeEnemy, false, 1.0f, true, at});
}

const FieldTable<TestEnemy>& TestEnemy::Fields() {
  static const auto table = FieldTable<TestEnemy>().Add("timeRate", &TestEnemy::timeRate);
  return table;
}

}  // namespace game
