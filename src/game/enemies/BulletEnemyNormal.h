#pragma once
// The plain enemy bullet ("Bullet enemy normal" in "BulletEnemyPool"): a
// member of the bullet family that flies straight along its own frame at the
// speed its shooter gave it, stops on "Ground" and when it leaves the view,
// and hurts only the player's hurt box, with the damage its shooter already
// scaled.

#include "game/projectiles/Bullet.h"

namespace game {

class BulletEnemyNormal : public Bullet {
 public:
  BulletEnemyNormal() { isBulletEnemy = true; }

  void Update() override { MoveBullet(); }
  void OnBecameInvisible() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
};

}  // namespace game
