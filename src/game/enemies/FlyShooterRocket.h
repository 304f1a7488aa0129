#pragma once
// The weaving gunship (template "FlyShooterRocket"): flies its sine path
// across the view, its gun turning after the player (the sight a player
// reads), and while on screen fires a "BulletFlyShooter" along the gun every
// `timeRate` seconds. Leaving the view flying away from the player it turns
// back; killed, it goes back to "EnemyPool" re-armed. For the last
// kPodSeconds before each rocket its pod opens and its lamp blinks.

#include "engine/core/Object.h"
#include "game/enemies/FlyFrameGeneral.h"

namespace game {

class FlyShooterRocket : public FlyFrameGeneral {
 public:
  engine::Object* gun = nullptr;        ///< turns after the player; its barrel points along its local -x
  engine::Object* posBullet = nullptr;  ///< the muzzle, on the gun
  float rotateSpeed = 4;
  engine::Vec2 gun1{1, 1}, gun2{-1, 1};  ///< the gun's scale when the body's is positive / negative
  float timeRate = 2;
  bool isShot = false;
  float timeFire = 0;
  bool start = true;  ///< firing allowed
  float angle = 0;    ///< the gun's aim, degrees, in the world
  // Held.
  float speed = 2;
  engine::Vec2 direction{1, 0};

  static constexpr const char* kBullet = "BulletFlyShooter";
  /// Seconds the pod shows open before a rocket (the attack animation's launch moment).
  static constexpr float kPodSeconds = 0.5f;

  void Start() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnSpawned(const SpawEnemy::SpawnInfo& info) override;

  void SetObj(engine::Vec2 objSpawn, bool leftPlayer);
  /// Turns the gun towards the player (by `rotateSpeed` × frame time of the way).
  void AimGun();
  void Shoot();

 private:
  void Rearm();
  bool podOpen_ = false;  // the wind-up of the coming rocket has begun
};

}  // namespace game
