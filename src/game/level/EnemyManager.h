#pragma once
// A fixed-interval spawner some scenes have: one second after start, and then
// every two seconds, an "EnemySpider" from "EnemyPool" at its spawn point,
// facing left.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class EnemyManager : public engine::Component {
 public:
  engine::Object* spawnPoint = nullptr;  ///< null: this object
  float firstDelay = 1.0f;
  float interval = 2.0f;

  void Start() override;
  void SpawnSpider();

  static const FieldTable<EnemyManager>& Fields();
};

/// Hides the ads when a level starts (the native ad stays while the ad
/// service's time gate holds it).
class OnGameStarted : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
