/*
 * The first player contact sends both stuns, plays the sound and the clamp animation, and
 * schedules the object's deactivation. While shut_ is set, further contacts are ignored.
 */
#include "game/pickups/TrapSlow.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemySounds.h"

namespace game {

TrapSlow::TrapSlow() {
  // Invoke reaches this by name, so the string must match the one in OnTriggerEnter2D.
  DeclareMethod("Hide", [this] { object().SetActive(false); });
}

void TrapSlow::Awake() {
  if (!_skeAnim) _skeAnim = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (_skeAnim) _skeAnim->startingAnimation = idle;
}

void TrapSlow::OnTriggerEnter2D(engine::Collider& other) {
  if (!IsPlayer(other) || shut_) return;
  shut_ = true;  // it bites once
  SendStun(Stun::Slow, other.object());
  SendStun(Stun::Damage, other.object());
  EnemySounds::Play(&AudioClips::trapClamp);
  if (_skeAnim) {
    // Looping goes off so that the clamp closes once; OnBecameInvisible turns it on again for
    // idle.
    _skeAnim->SetLoop(false);
    _skeAnim->SetAnimationName(clamp);
  }
  Invoke("Hide", kHideSeconds);
}

// Puts only the animation back; shut_ and a pending Hide are left as they are.
void TrapSlow::OnBecameInvisible() {
  if (!_skeAnim) return;
  _skeAnim->SetLoop(true);
  _skeAnim->SetAnimationName(idle);
}

}  // namespace game
