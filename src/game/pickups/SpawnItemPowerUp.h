#pragma once
// A power-up spawner: when the checkpoint probe meets its marker, it may send a
// drone carrying an ammunition crate across the screen. Its chance rises each
// time the level is replayed without a win and falls back when it is won.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/base/MapFields.h"
#include "game/level/StateControl.h"

namespace game {

class SpawnItemPowerUp : public engine::Component, public StateControl::PowerUpSpawner {
 public:
  enum class Bullets { C = 0, S = 1, L = 2, F = 3, H = 4 };

  bool spawnLeft = true;
  bool spawnRight = false;
  bool spawnRandom = false;
  float defaulPercent = 70;
  float deltaPercent = 10;
  std::string objItemPower = "DroneItem";  ///< template of the drone
  std::vector<Bullets> arrBullet;
  Bullets bullets = Bullets::C;
  float percent = 0;
  engine::Object* posCamera = nullptr;  ///< the camera's position marker
  engine::Vec2 posToSpawn;
  engine::Object* obj = nullptr;  ///< the drone created last
  int direction = 1;

  /// The chance starts at its default before any Start runs, so that the
  /// level flow's replay raise (in its own Start) lands on top of it.
  void Awake() override { percent = defaulPercent; }

  /// Maybe sends a drone (a whole-number draw 0..99 at or under `percent`).
  void SpawnItemPower() override;
  void SetPercentSpawnItem() override { percent += deltaPercent; }
  void ResetPercent() override { percent = defaulPercent; }

  /// The gun letter of a crate kind.
  static const char* Letter(Bullets b);
  static const FieldTable<SpawnItemPowerUp>& Fields();
};

template <>
struct MapEnum<SpawnItemPowerUp::Bullets> {
  static bool FromName(const std::string& name, SpawnItemPowerUp::Bullets& out);
};

}  // namespace game
