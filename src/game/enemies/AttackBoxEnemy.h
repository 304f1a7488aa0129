#pragma once
// The melee attack box of the fighting enemies: each touch of the player's
// hurt box deals the base damage scaled by difficulty at that moment.

#include "engine/core/Component.h"

namespace game {

class AttackBoxEnemy : public engine::Component {
 public:
  int damageStart = 10;  ///< base damage (the melee kinds copy theirs in at creation)
  int damagelv = 10;     ///< the damage of the last hit

  void OnTriggerEnter2D(engine::Collider& other) override;
};

}  // namespace game
