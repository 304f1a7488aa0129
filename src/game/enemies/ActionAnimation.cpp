/*
 * Starts and clears skeleton animations on two tracks above the default one, and tints the
 * skeleton briefly on a hit. The flag once_ tells Update which entries to clear when they
 * complete; an entry started without it stays until Clear. Starting an animation goes through Has
 * first, so a missing skeleton, state or animation name makes the request a no-op.
 */
#include "game/enemies/ActionAnimation.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Object.h"
#include "game/art/Palette.h"

namespace game {

ActionAnimation::ActionAnimation() {
  DeclareMethod("EndFlash", [this] { EndFlash(); });
}

void ActionAnimation::Awake() {
  if (!skeleton) skeleton = GetComponent<engine::SkeletonAnimation>();
}

ActionAnimation* ActionAnimation::Of(engine::Object& root) {
  return root.GetComponentInChildren<ActionAnimation>(true);
}

bool ActionAnimation::Has(std::string_view name) const {
  return skeleton && skeleton->state() && !name.empty() &&
         skeleton->state()->data().FindAnimation(name) != nullptr;
}

bool ActionAnimation::Playing(int track, std::string_view name) const {
  const engine::TrackEntry* entry =
      skeleton && skeleton->state() ? skeleton->state()->GetCurrent(track) : nullptr;
  return entry && entry->animationName() == name;
}

void ActionAnimation::PlayOnce(int track, std::string_view name) {
  if (!Has(name)) return;
  skeleton->state()->SetAnimation(track, name, false);
  once_[track] = true;
}

void ActionAnimation::HoldAttack() {
  if (!Has(attack)) return;
  skeleton->state()->SetAnimation(kAttackTrack, attack, false);
  once_[kAttackTrack] = false;
}

void ActionAnimation::LoopAttack() {
  // BatFollowEnemy asks for this every frame while near the player, so an attack entry that is
  // already current must be left alone; restarting it each time would pin it to its first frame.
  if (!Has(attack) || Playing(kAttackTrack, attack)) return;
  skeleton->state()->SetAnimation(kAttackTrack, attack, true);
  once_[kAttackTrack] = false;
}

void ActionAnimation::Clear(int track) {
  once_[track] = false;
  if (skeleton && skeleton->state() && skeleton->state()->GetCurrent(track))
    skeleton->state()->ClearTrack(track);
}

void ActionAnimation::Hurt() {
  if (!skeleton) return;
  Recoil();
  skeleton->SetFlash(Palette::hurtTint);
  // Drops the end left pending by an earlier hit, so the tint lasts kFlashSeconds from the latest
  // hit.
  CancelInvoke("EndFlash");
  Invoke("EndFlash", kFlashSeconds);
}

void ActionAnimation::EndFlash() {
  if (skeleton) skeleton->SetFlash({0, 0, 0, 0});
}

void ActionAnimation::Update() {
  if (!skeleton || !skeleton->state()) return;
  for (int track = kAttackTrack; track <= kHurtTrack; ++track) {
    const engine::TrackEntry* entry = skeleton->state()->GetCurrent(track);
    // Held and one-shot attacks both play unlooped, so completion alone can't tell them apart;
    // without the flag a held last pose would be cleared too.
    if (once_[track] && entry && entry->IsComplete()) Clear(track);
  }
}

// Put away (back in its pool, or hidden), the figure comes back clean: no
// action over its default animation and no flash.
void ActionAnimation::OnDisable() {
  CancelInvoke("EndFlash");
  EndFlash();
  Clear(kAttackTrack);
  Clear(kHurtTrack);
}

}  // namespace game
