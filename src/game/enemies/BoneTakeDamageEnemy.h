#pragma once
// A damage proxy on an enemy part: every "TakeDamage" it receives goes on,
// with the same amount, to the enemy it belongs to.

#include "engine/core/Component.h"

namespace game {

class BoneTakeDamageEnemy : public engine::Component {
 public:
  engine::Object* parentObj = nullptr;

  BoneTakeDamageEnemy();
};

}  // namespace game
