/*
 * Scales `damageStart` afresh at each hurt-box touch; `damageLv` only records the result, so
 * repeated hits do not compound.
 */
#include "game/enemies/DamageEnemyBone.h"

#include "engine/physics/Collider.h"
#include "game/enemies/PlayerHurt.h"

namespace game {

void DamageEnemyBone::OnTriggerEnter2D(engine::Collider& other) {
  if (PlayerHurt::IsHurtBox(other.object())) damageLv = PlayerHurt::SendScaled(other.object(), damageStart);
}

}  // namespace game
