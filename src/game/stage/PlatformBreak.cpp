/*
 * Runs a platform's collapse from first contact to disappearance. PlatformCheckPlayer calls Break,
 * which starts the shake and the Crumble routine; Crumble removes the footing and plays the break
 * animation, whose event reaches the listener set in Start and switches the object off.
 */
#include "game/stage/PlatformBreak.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace game {

void PlatformBreak::Start() {
  auto* anim = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (!anim || !anim->state()) return;
  anim->state()->SetAnimation(0, idle, true);
  listener_ = anim->state()->OnEvent([this](const engine::TrackEntry&, const engine::EventKey& e) {
    if (e.name() == endBreak) object().SetActive(false);
  });
}

void PlatformBreak::OnDestroy() {
  // Zero means Start registered no listener. The callback captures this, so it has to be removed
  // before the component is gone.
  if (!listener_) return;
  if (auto* anim = object().GetComponentInChildren<engine::SkeletonAnimation>(true); anim && anim->state())
    anim->state()->RemoveListener(listener_);
}

void PlatformBreak::Break() {
  // The flag is set before the routine starts, so repeated calls can't restart the countdown or
  // the shake.
  if (broken) return;
  broken = true;
  if (auto* anim = object().GetComponentInChildren<engine::SkeletonAnimation>(true); anim && anim->state())
    anim->state()->SetAnimation(0, shake, true);
  StartRoutine("Crumble", Crumble());
}

engine::Routine PlatformBreak::Crumble() {
  // The platform still carries the player during this wait, while the shake loops.
  co_await engine::WaitSeconds(timeBreak);
  // No longer solid: whoever stands on it falls.
  for (auto* collider : object().GetComponents<engine::Collider>())
    if (!collider->isTrigger()) collider->SetEnabled(false);
  auto* anim = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (anim && anim->state())
    anim->state()->SetAnimation(0, breakSpine, false);
  else
    object().SetActive(false);  // nothing to play: it is gone at once
}

const FieldTable<PlatformBreak>& PlatformBreak::Fields() {
  static const auto table = FieldTable<PlatformBreak>()
                                .Add("idle", &PlatformBreak::idle)
                                .Add("shake", &PlatformBreak::shake)
                                .Add("breakSpine", &PlatformBreak::breakSpine)
                                .Add("endBreak", &PlatformBreak::endBreak)
                                .Add("timeBreak", &PlatformBreak::timeBreak);
  return table;
}

void PlatformCheckPlayer::OnTriggerEnter2D(engine::Collider& other) {
  if (!enabled() || !other.object().CompareTag("Player")) return;
  PlatformBreak* target = platform ? platform : object().GetComponentInParent<PlatformBreak>();
  if (target) target->Break();
  // One contact uses the trigger up, even when no platform was found to break.
  SetEnabled(false);
}

}  // namespace game
