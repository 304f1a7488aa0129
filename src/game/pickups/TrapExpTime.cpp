/*
 * One trigger handler serves both stages: while startexp is false a touch lights the fuse, and
 * afterwards a touch is the blast, which blasted_ limits to one stun. Animation events link the
 * stages, so without an animation nothing ends a lit fuse.
 */
#include "game/pickups/TrapExpTime.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/enemies/DamageAmount.h"

namespace game {

TrapExpTime::TrapExpTime() {
  Receive("TakeDamage", [this](const engine::MessageArg& amount) { TakeDamage(WholeDamage(amount)); });
}

void TrapExpTime::Awake() {
  if (!box) box = GetComponent<engine::BoxCollider>();
  if (!_ske) _ske = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (_ske) _ske->startingAnimation = idle;
}

void TrapExpTime::Start() {
  startHealth = healthTrap;
  if (_ske && _ske->state())
    _ske->state()->OnEvent(
        [this](const engine::TrackEntry&, const engine::EventKey& e) { OnEvent(e.name()); });
}

void TrapExpTime::OnTriggerEnter2D(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  if (startexp) {
    // The blast: once, whoever is in it when it goes off.
    if (!blasted_) SendStun(Stun::Damage, other.object());
    blasted_ = true;
    return;
  }
  startexp = true;
  // Switched off so that the "box" event can enable it again and produce a new contact for a
  // player still inside.
  if (box) box->SetEnabled(false);
  if (_ske) {
    // Without looping, the fuse animation and its events run through once.
    _ske->SetLoop(false);
    _ske->SetAnimationName(exp);
  }
}

void TrapExpTime::OnEvent(const std::string& name) {
  if (name == "box") {
    if (box) box->SetEnabled(true);
  } else if (name == "Explore") {
    Blast();
    HideTrap();
  }
}

}  // namespace game
