#pragma once
// The base of the enemy bullets that carry their own base damage (the
// turret's shots build on it): one step of flight along its own frame per
// frame, back to "BulletEnemyPool" on "Ground" and off screen, and on the
// player's hurt box its base damage scaled by difficulty once, at the hit.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BulletGeneral : public engine::Component {
 public:
  float speed = 2;
  engine::Vec2 direction{1, 0};  ///< in the bullet's own (rotated) frame
  int damage = 2;                ///< base damage

  /// One step of flight.
  void Move();
  /// Back to "BulletEnemyPool", when it is out.
  void DespawBullet();

  void Update() override { Move(); }
  /// A bullet that left the view is done (the pool would otherwise run dry).
  void OnBecameInvisible() override { DespawBullet(); }
  void OnTriggerEnter2D(engine::Collider& other) override;
};

}  // namespace game
