/*
 * Start looks for the Death on the parent object and subscribes to the skeleton's events; OnEvent
 * then compares each event's name with the configured ones and calls into that Death or clears its
 * attack flag.
 */
#include "game/enemies/SpineAnimEnemyDeath.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "game/enemies/Death.h"

namespace game {

void SpineAnimEnemyDeath::Start() {
  if (!death && object().parent()) death = object().parent()->GetComponent<Death>();
  if (currentAnimationName.empty() && skeletonAnimation)
    currentAnimationName = skeletonAnimation->AnimationName();
  if (skeletonAnimation && skeletonAnimation->state())
    skeletonAnimation->state()->OnEvent(
        [this](const engine::TrackEntry&, const engine::EventKey& e) { OnEvent(e); });
}

void SpineAnimEnemyDeath::OnEvent(const engine::EventKey& e) {
  const std::string& name = e.name();
  if (name == eventHurt) {
    // Tested before the null check on death, so this works without one. The two-argument form
    // restarts the animation even when it is the current one.
    SetAnimation(currentAnimationName, true);
  } else if (!death) {
    return;
  } else if (name == eventAttack) {
    death->ShowAttackBox(true);
  } else if (name == eventEndAttack) {
    death->ShowAttackBox(false);
  } else if (name == eventEndSkill) {
    death->isAttacking = false;
  } else if (name == eventEndDie) {
    death->DestroyObj();
  }
}

}  // namespace game
