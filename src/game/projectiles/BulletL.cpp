/*
 * Loads gun stats once, then flies until it hits or disappears.
 */
#include "game/projectiles/BulletL.h"

namespace game {

void BulletL::Awake() {
  Bullet::Awake();
  ApplyData();
}

void BulletL::Update() { MoveBullet(); }

void BulletL::OnBecameInvisible() {
  if (Live()) DespawBullet();
}

}  // namespace game
