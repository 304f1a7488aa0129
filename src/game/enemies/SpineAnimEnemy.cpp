/*
 * Three of the four SetAnimation forms return early when the name equals currentAnimation;
 * otherwise, like the fourth, they hand over to Play, which starts the track entry and records the
 * name. SetAnimationName takes a separate path with its own record, currentAnimationName. Freezing
 * and the hurt flash act on the whole skeleton, not on one track.
 */
#include "game/enemies/SpineAnimEnemy.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "game/art/Palette.h"
#include "game/enemies/PoseHold.h"

namespace game {

SpineAnimEnemy::SpineAnimEnemy() {
  DeclareMethod("SetColorWhite", [this] { SetColorWhite(); });
}

void SpineAnimEnemy::Awake() {
  if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
  if (skeletonAnimation) currentAnimationName = skeletonAnimation->AnimationName();
}

bool SpineAnimEnemy::Play(int track, std::string_view name, bool loop, float timeScale) {
  if (!skeletonAnimation || !skeletonAnimation->state() || name.empty()) return false;
  engine::TrackEntry* entry = skeletonAnimation->state()->SetAnimation(track, name, loop);
  if (!entry) return false;
  entry->timeScale = timeScale;
  // Recorded once the entry exists, so a name that failed to start is not taken for the current
  // one and can be asked for again.
  currentAnimation = std::string(name);
  return true;
}

void SpineAnimEnemy::HoldThenCatchUp(std::string_view name, float seconds) {
  PoseHold::Start(*this, skeletonAnimation, kActionTrack, name, seconds);
}

void SpineAnimEnemy::SetAnimation(std::string_view name) {
  if (name == currentAnimation) return;
  Play(kActionTrack, name, true);
}

void SpineAnimEnemy::SetAnimation(std::string_view name, bool loop) { Play(kActionTrack, name, loop); }

void SpineAnimEnemy::SetAnimation(int track, std::string_view name, bool loop) {
  if (name == currentAnimation) return;
  Play(track, name, loop);
}

// The type of the first argument picks the form: 2 is a track, 2.0f a speed, and a plain 2.0 is
// ambiguous and does not compile.
void SpineAnimEnemy::SetAnimation(float timeScale, std::string_view name, bool loop) {
  if (name == currentAnimation) return;
  Play(kActionTrack, name, loop, timeScale);
}

void SpineAnimEnemy::SetAnimationName(std::string_view name) {
  if (!skeletonAnimation || name == currentAnimationName) return;
  skeletonAnimation->SetAnimationName(name);
  currentAnimationName = std::string(name);
}

void SpineAnimEnemy::CheckFlip(bool flipX) {
  if (skeletonAnimation && skeletonAnimation->flipX() != flipX) skeletonAnimation->SetFlipX(flipX);
}

void SpineAnimEnemy::ActiveFreezing() {
  if (skeletonAnimation) skeletonAnimation->timeScale = 0;
}

void SpineAnimEnemy::DisableFreezing() {
  if (skeletonAnimation) skeletonAnimation->timeScale = 1;
}

void SpineAnimEnemy::HurtFlash() {
  if (!skeletonAnimation) return;
  skeletonAnimation->SetFlash(Palette::hurtTint);
  // A second hit starts the time over: hits at 0 s and 0.15 s keep the tint until 0.35 s, where
  // the first call, left pending, would end it at 0.2 s.
  CancelInvoke("SetColorWhite");
  Invoke("SetColorWhite", kHurtFlashSeconds);
}

void SpineAnimEnemy::SetColorWhite() {
  if (!skeletonAnimation) return;
  // The current alpha is carried over, so a faded skeleton stays faded.
  skeletonAnimation->SetColor({1, 1, 1, skeletonAnimation->color().a});
  skeletonAnimation->SetFlash({0, 0, 0, 0});
}

}  // namespace game
