/*
 * Reloads gun stats on every enable, then flies until gone.
 */
#include "game/projectiles/BulletM.h"

namespace game {

void BulletM::OnEnable() { ApplyData(); }

void BulletM::Update() { MoveBullet(); }

void BulletM::OnBecameInvisible() {
  if (Live()) DespawBullet();
}

}  // namespace game
