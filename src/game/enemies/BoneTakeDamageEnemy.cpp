/*
 * Hands each "TakeDamage" on to parentObj, and drops it when parentObj is null.
 */
#include "game/enemies/BoneTakeDamageEnemy.h"

#include "engine/core/Object.h"

namespace game {

BoneTakeDamageEnemy::BoneTakeDamageEnemy() {
  Receive("TakeDamage", [this](const engine::MessageArg& amount) {
    if (parentObj) parentObj->SendMessage("TakeDamage", amount, false);
  });
}

}  // namespace game
