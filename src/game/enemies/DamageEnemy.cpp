/*
 * Turns a hurt-box contact into scaled damage unless the player is already dead. Each hit scales
 * `damageStart` afresh and only stores the result in `_damage`, so the scaling does not compound.
 */
#include "game/enemies/DamageEnemy.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/enemies/KnockBack.h"
#include "game/enemies/PlayerHurt.h"
#include "game/progress/GameContext.h"

namespace game {

void DamageEnemy::OnTriggerEnter2D(engine::Collider& other) {
  engine::Object& hurtBox = other.object();
  if (!PlayerHurt::IsHurtBox(hurtBox) || GameContext::playerDie) return;
  _damage = PlayerHurt::SendScaled(hurtBox, damageStart);
  if (takeKnockBack) KnockBack::TowardsFarEdge(hurtBox, transform().position().x, kKnockBackInset);
}

}  // namespace game
