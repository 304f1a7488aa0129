#pragma once
// The cave king's arena trigger and supply-drone spawner. The first time it
// comes into view it releases the movement stick, stops the camera following
// the player and starts the king (`StartKingCave`); `timeStart` seconds later
// it starts sending a supply drone from `drome` at `posDrome` every
// `timeRate` seconds, carrying the gun letter C, S or F with equal chance,
// for as long as `posDrome` shows and the king lives. It sees the view
// through a VisibilityBox on its object.

#include <string>

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class CheckStartBoss : public engine::Component {
 public:
  engine::Object* boss = nullptr;
  bool check = false;      ///< triggered
  bool checkspaw = false;  ///< sending drones
  float timeRate = 2;
  float timeStart = 2;
  std::string drome = "DroneItem";  ///< the drone's template
  engine::Object* posDrome = nullptr;
  bool isShot = false;
  float timeFire = 0;
  /// The fight's camera point handed to a king that has none (the arena's middle).
  engine::Object* poscam = nullptr;

  CheckStartBoss();
  void OnBecameVisible() override;
  void Update() override;

  /// One supply drone at `posDrome` flying into the arena, with a letter drawn from C, S, F.
  void SpawnDrone();
  /// The gun letter for the number drawn from 1 to 3.
  static const char* Letter(int drawn);

  static const FieldTable<CheckStartBoss>& Fields();
};

}  // namespace game
