#pragma once
// The berserker (template "Berseker"): patrols from wall to wall until it is
// hit, then stops and rages (its anger animation, the warning a player sees),
// turns red for good and charges at `xSpeed` times its patrol speed, pausing
// `delayTime` at each wall before it charges back. Its contact hurter shows
// from the first hit on. At the end of its death it is re-armed and goes back
// to "EnemyPool" (hidden when a map placed it).

#include <string>

#include "engine/core/Object.h"
#include "game/enemies/EnemyGeneral.h"

namespace game {

class BersekerEnemy : public EnemyGeneral {
 public:
  bool stReturn = false;      ///< enraged
  bool stfistDamage = false;  ///< the first hit was taken
  bool runAngry = false;      ///< charging
  std::string agrySpine, runSpine;
  std::string endAngry = "endAngry", startdieBerseker = "startdieBerseker";  ///< event names
  float speedStart = 0;                                                      ///< the speed to resume with
  float xSpeed = 2.5f;  ///< charge speed as a multiple of the patrol speed
  float delayTime = 2;  ///< pause at a wall while charging
  bool checkStartSpeed = false;
  engine::Object* damageObj = nullptr;  ///< the contact hurter, shown from the first hit
  bool checkIdle = false;               ///< pausing at a wall

  BersekerEnemy();
  void Start() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override { GiveUpTarget(); }
  void OnSpineEvent(const std::string& name) override;
  void TakeDamage(int amount) override;

  void CheckWallBerseker();
  void MoveAngry();
  void ChangeAgry();
  void DelayAttack();

 private:
  /// Turns the body round (the probe and the hurter turn with it).
  void Mirror() { ChangeLocalScale(); }
  void Rearm();
  bool patrolSpeedKept_ = false;
  float patrolSpeed_ = 0;  ///< the template's speed, for the next life
};

}  // namespace game
