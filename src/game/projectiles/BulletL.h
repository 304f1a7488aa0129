#pragma once
// The beam bolt of gun L (also the two bolts an L plus shot splits off). It
// takes its stats once, when first made, and goes back to the pool when it
// leaves the screen.

#include "game/projectiles/Bullet.h"

namespace game {

class BulletL : public Bullet {
 public:
  void Awake() override;
  void Update() override;
  void OnBecameInvisible() override;
};

}  // namespace game
