#pragma once
// A spawner for trying the blade soldier out: one "BladeEnemy" from
// "EnemyPool" at its own place at once, then another every `timeRate`
// seconds, each walking in as a spawner on the right would send it. Maps
// place it as the class `TestEnemy` (a point); a test scene or the try room
// gets a steady stream of blade soldiers to fight.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class TestEnemy : public engine::Component {
 public:
  float timeRate = 2.0f;  ///< seconds between two soldiers

  void Start() override;
  /// Sends one soldier now (the delayed call "SpawnBlade" repeats it).
  void SpawnBlade();

  static const FieldTable<TestEnemy>& Fields();
};

}  // namespace game
