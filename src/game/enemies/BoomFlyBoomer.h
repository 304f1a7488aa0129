#pragma once
// The bomb carrier's bomb: it rides in its rack until dropped, then falls
// under `gravityScale` times gravity; the player's hurt box or the ground
// blows it up ("Explosion1"), the player taking `damageStart` scaled by
// difficulty. A spent bomb is hidden (`objPool` false: the carrier's own) or
// goes back to "BulletEnemyPool".

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BoomFlyBoomer : public engine::Component {
 public:
  int damageStart = 10;
  int damageLv = 0;  ///< the damage of the last hit
  bool objPool = true;
  float gravity = -25;

  /// Lets go: it falls from where it is at `gravityScale` times gravity.
  void Drop(float gravityScale);
  /// Back in its rack: at rest, not falling.
  void Hold();
  bool dropped() const { return dropped_; }

  void Update() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void OnBecameInvisible() override;

 private:
  void Explode();
  void PutAway();
  bool dropped_ = false;
  float gravityScale_ = 0;
  engine::Vec2 velocity_{};
};

}  // namespace game
