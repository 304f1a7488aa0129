#pragma once
// The straight bullet of guns M, H, H plus, S and S plus. It takes the live
// stats of its gun every time it leaves the pool and goes back when it leaves
// the screen.

#include "engine/core/Math.h"
#include "game/projectiles/Bullet.h"

namespace game {

class BulletM : public Bullet {
 public:
  /// Where the bullet started.
  engine::Vec2 startPosiotion;

  void OnEnable() override;
  void Update() override;
  void OnBecameInvisible() override;
};

}  // namespace game
