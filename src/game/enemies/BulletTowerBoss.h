#pragma once
// The lobbed shell of the tower and the tank, launched the first time it
// comes into view after being armed. An aimed shell is thrown harder the
// farther the player stands from the muzzle, so that it comes down near the
// player; a random shell (the tower's spray) draws its throw from a range.
// It spins as it flies, bursts ("expbullet" of the tower's pools) on the
// player's hurt box, hurting it by its damage scaled by the mode, or on the
// ground. Out of view and falling it is done, unless it is above the view
// (a high lob comes back into it).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

namespace game {

class VisibilityBox;

class BulletTowerBoss : public engine::Component {
 public:
  float XminRandom = 50, XmaxRandom = 200, yRamdom = 2;
  float xForce = 32, yForce = 300;
  int damage = 10;     ///< base damage
  float round = 2000;  ///< spin torque
  bool isLeft = true;
  bool stFollowPlayer = false;
  float xPosBullet = 0;  ///< the muzzle's x at the shot
  float xTower = 0;      ///< the shooter's horizontal scale (positive: it faces left)
  bool flag = false;     ///< launched
  engine::ObjectRef transformPlayer;
  // Held for the template authors.
  float lobHeight = 2, lobTime = 2;
  engine::Rigidbody* rig = nullptr;

  void Awake() override;
  void OnEnable() override { flag = false; }
  void FixedUpdate() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnTriggerEnter2D(engine::Collider& other) override;

  /// The horizontal factor of an aimed throw for a player at `playerX`.
  static float AimFactor(float playerX, float xPosBullet, float xTower);
  /// The throw's force now (aimed or drawn), as Launch applies it.
  engine::Vec2 Throw();

 private:
  void Launch();
  void Burst();
  VisibilityBox* view_ = nullptr;  ///< what tells whether the shell is in view
};

}  // namespace game
