#pragma once
// The plain enemy bullet ("Bullet enemy normal" in "BulletEnemyPool"): flies
// straight along its own frame at the speed its shooter gave it, stops on
// "Ground" and when it leaves the view, and hurts only the player's hurt box,
// with the damage its shooter already scaled.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BulletEnemyNormal : public engine::Component {
 public:
  int damage = 2;
  float speedMove = 15;
  engine::Vec2 vectorMove{1, 0};  ///< direction in the bullet's own (rotated) frame
  bool isBulletEnemy = true;      ///< returns to "BulletEnemyPool"

  /// Flies left ((-1, 0), picture mirrored) or right.
  void SetFlipBullet(bool isLeft);
  /// One step of flight.
  void MoveBullet();
  /// Back to its pool, when it is out.
  void DespawBullet();

  void Update() override { MoveBullet(); }
  void OnBecameInvisible() override { DespawBullet(); }
  void OnTriggerEnter2D(engine::Collider& other) override;
};

}  // namespace game
