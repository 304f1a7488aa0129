/*
 * Two mechanisms share box and sttLaze: the phase cycle, in which animation events and delayed
 * calls start each other, and the hit handler, which switches the box off for a moment. Awake must
 * find the box and the animation before Start uses them. Without an animation no event arrives to
 * arm the box.
 */
#include "game/pickups/TrapDamage.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace game {

TrapDamage::TrapDamage() {
  // Invoke and CancelInvoke use these names, so the strings must match those in the methods below.
  DeclareMethod("OffObj", [this] { OffObj(); });
  DeclareMethod("StartAnim", [this] { StartAnim(); });
  DeclareMethod("Rearm", [this] { Rearm(); });
}

void TrapDamage::Awake() {
  if (!box) box = GetComponent<engine::BoxCollider>();
  if (!_anim) _anim = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void TrapDamage::Start() {
  if (_anim && _anim->state())
    _anim->state()->OnEvent(
        [this](const engine::TrackEntry&, const engine::EventKey& e) { OnEvent(e.name()); });
  if (box) box->SetEnabled(false);  // armed by the animation, not before
  StartAnim();
}

void TrapDamage::OnEvent(const std::string& name) {
  if (name == "SetStart")
    SetStart();
  else if (name == "SetBox")
    SetBox();
  else if (name == "SetBoxLaze")
    SetBoxLaze();
}

void TrapDamage::OnTriggerEnter2D(engine::Collider& other) {
  if (!IsPlayer(other) || !box || !box->enabled()) return;
  SendStun(Stun::Damage, other.object());
  // Going off and coming back is what makes a new contact for a player who stays inside.
  box->SetEnabled(false);
  CancelInvoke("Rearm");
  Invoke("Rearm", kRearmSeconds);
}

void TrapDamage::Rearm() {
  // The phase may end during the wait. With a timeoff of 5, a hit 4.8 seconds in would rearm at
  // 5.3, but OffObj has cleared sttLaze at 5 and the box stays off.
  if (sttLaze && box) box->SetEnabled(true);
}

void TrapDamage::SetStart() {
  if (box) box->SetEnabled(true);
  // A repeated event restarts the wait instead of leaving two calls pending.
  CancelInvoke("OffObj");
  Invoke("OffObj", timeoff);
}

// Does not touch the box, which stays live until the falling animation's SetBox event. A hit in
// that gap still hurts but is not followed by a rearm.
void TrapDamage::OffObj() {
  sttLaze = false;
  SetTrigger(offSpine, idleSpine);
}

void TrapDamage::SetBox() {
  if (box) box->SetEnabled(false);
  CancelInvoke("StartAnim");
  Invoke("StartAnim", timestart);
}

void TrapDamage::StartAnim() {
  sttLaze = true;
  SetTrigger(startSpine, activeSpine);
}

void TrapDamage::SetBoxLaze() {
  if (sttLaze && box) box->SetEnabled(true);
}

// Plays the first animation once and queues the second, looping, behind it on the same track.
void TrapDamage::SetTrigger(const std::string& play, const std::string& then) {
  if (!_anim || !_anim->state()) return;
  _anim->state()->SetAnimation(0, play, false);
  _anim->state()->AddAnimation(0, then, true, 0);
}

const FieldTable<TrapDamage>& TrapDamage::Fields() {
  static const auto table = [] {
    FieldTable<TrapDamage> t;
    AddMapFields(t).Add("timeoff", &TrapDamage::timeoff).Add("timestart", &TrapDamage::timestart);
    return t;
  }();
  return table;
}

}  // namespace game
