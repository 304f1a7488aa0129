#pragma once
// A shot of the hell howler's fan: it hurts the player's hurt box with its
// base damage scaled by difficulty and bursts (an explosion from the boss's
// pool) on the player or on the ground.

#include "engine/core/Component.h"

namespace game {

class BulletHowler : public engine::Component {
 public:
  int damageStart = 10;  ///< base damage
  int damageLv = 10;     ///< the last damage sent

  void OnTriggerEnter2D(engine::Collider& other) override;

 private:
  void Explode();
};

}  // namespace game
