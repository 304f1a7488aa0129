/*
 * Drops a rock that breaks at once on a player, or lies on the ground until its time runs out or
 * saliva hits it. OnEnable resets the state, so the object can be used again.
 */
#include "game/bosses/RockKing.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/base/PoolGroups.h"
#include "game/enemies/PlayerHurt.h"
#include "game/enemies/SalivaPools.h"
#include "game/progress/GameContext.h"

namespace game {

RockKing::RockKing() {
  DeclareMethod("Break", [this] { Break(); });
}

void RockKing::OnEnable() {
  falling_ = true;
  breaking_ = false;
}

void RockKing::Update() {
  if (!falling_ || GameContext::isPause) return;
  transform().Translate({0, -speed * time().deltaTime()});
}

void RockKing::OnTriggerEnter2D(engine::Collider& other) {
  engine::Object& hit = other.object();
  if (falling_ && PlayerHurt::IsHurtBox(hit)) {
    PlayerHurt::SendScaled(hit, damage);
    Break();
    return;
  }
  if (falling_ && hit.CompareTag("Ground")) {
    falling_ = false;
    Invoke("Break", lieSeconds);
    return;
  }
  // Only a lying rock reacts, and only to the first saliva; breaking_ keeps later balls from
  // restarting the delay.
  if (!falling_ && !breaking_ && hit.CompareTag("Saliva")) {
    breaking_ = true;
    // Replaces the longer wait set on landing.
    CancelInvoke("Break");
    Invoke("Break", timeHide);
  }
}

void RockKing::Break() {
  // A call on a rock already put away shows no second effect.
  if (!object().activeSelf()) return;
  if (PoolKingOfCave* pools = PoolKingOfCave::Instance())
    SalivaPools::Show(pools->rockBreak, transform().position());
  // A pending call must not break the rock in its next use.
  CancelInvoke("Break");
  object().SetActive(false);
}

}  // namespace game
