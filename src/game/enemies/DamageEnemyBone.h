#pragma once
// A contact box on an enemy part (a claw, a tail, a follower's body): each
// touch of the player's hurt box deals the base damage scaled by difficulty.

#include "engine/core/Component.h"

namespace game {

class DamageEnemyBone : public engine::Component {
 public:
  int damageStart = 5;  ///< base damage
  int damageLv = 5;     ///< the damage of the last hit

  void OnTriggerEnter2D(engine::Collider& other) override;
};

}  // namespace game
