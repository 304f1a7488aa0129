#pragma once
// A bullet of an enemy's bullet pattern (the drone's): flown by its emitter;
// on the player's hurt box it deals its base damage scaled by difficulty at
// the hit, and the hurt box, the ground or the edge of the view give it back
// to the emitter's pool.

#include "engine/core/Component.h"

namespace game {

class PatternBulletEnemy : public engine::Component {
 public:
  int damage = 5;  ///< base damage

  void OnTriggerEnter2D(engine::Collider& other) override;
  void OnBecameInvisible() override { PutAway(); }

 private:
  void PutAway();
};

}  // namespace game
