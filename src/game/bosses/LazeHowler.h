#pragma once
// The hell howler's beam: every time the player's hurt box comes into it, the
// player takes the beam's base damage scaled by difficulty (the player's own
// immunity decides about a player who stays in it).

#include "engine/core/Component.h"

namespace game {

class LazeHowler : public engine::Component {
 public:
  int damage = 10;    ///< base damage
  int damagelv = 10;  ///< the last damage sent

  void OnTriggerEnter2D(engine::Collider& other) override;
};

}  // namespace game
