#pragma once
// The tank (template "Tank"): it drives in from the side of the view its
// spawner stands on, parks `xMove` inside that edge of the view (following
// the view while it scrolls), turns to face the player with a
// dead zone of `xDirection`, and every `timeRate` seconds raises its gun and
// lobs an aimed shell. Its wreck blows up, hurting the other enemies within
// `rangeTakeDamage` — never the player.

#include <string>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "game/enemies/EnemyGeneral.h"

namespace engine {
class Collider;
}

namespace game {

class TankEnemy : public EnemyGeneral {
 public:
  std::string attackSpine = "attack";                                               ///< animation
  std::string shot = "shot", endShot = "endShot", startdieEvent = "startdieEvent";  ///< events
  float xMove = 1;       ///< parking distance inside the view's edge
  float xDirection = 1;  ///< turning dead zone
  bool stStop = false;   ///< parked
  float xMoveStop = 0;   ///< where it parks
  float timeRate = 2;
  bool isShot = false;
  float timeFire = 0;
  engine::Object* posbullet = nullptr;
  std::string expDie = "Explosion3";  ///< from "ObjectPool"
  float rangeTakeDamage = 2.5f;
  int damage = 10;  ///< the wreck's blast
  engine::LayerMask layerEnemy = 0;

  TankEnemy();
  void Start() override;
  void Update() override;
  void OnSpineEvent(const std::string& name) override;
  void OnSpawned(const SpawEnemy::SpawnInfo& info) override;
  void OnBecameInvisible() override { GiveUpTarget(); }

  /// Facing right (negative scale) with a positive speed when `isLeft`, else facing left.
  void SetStart(bool isLeft);
  /// The x it parks at: `xMove` inside the edge of the view it came in by.
  float ParkingX() const;

 private:
  void Drive();
  void Parked();
  void Shell();
  void WreckBlast();
  void Rearm();
  std::vector<engine::Collider*> found_;
};

}  // namespace game
