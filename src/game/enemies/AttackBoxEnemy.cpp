/*
 * Hands damageStart to PlayerHurt when a hurt box enters the trigger and keeps the result in
 * damagelv.
 */
#include "game/enemies/AttackBoxEnemy.h"

#include "engine/physics/Collider.h"
#include "game/enemies/PlayerHurt.h"

namespace game {

void AttackBoxEnemy::OnTriggerEnter2D(engine::Collider& other) {
  if (PlayerHurt::IsHurtBox(other.object())) damagelv = PlayerHurt::SendScaled(other.object(), damageStart);
}

}  // namespace game
