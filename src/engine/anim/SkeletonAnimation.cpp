#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : SkeletonRenderer(std::move(data)) {
  MakeState();
}

void SkeletonAnimation::MakeState() {
  state_ = skeleton_ ? std::make_unique<AnimationState>(skeleton_->sharedData()) : nullptr;
  if (state_ && awoken_) state_->SetLog(&log(), object().name());
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  SkeletonRenderer::SetSkeletonData(std::move(data));
  MakeState();
  if (awoken_) StartDefaultAnimation();
}

// Plays `startingAnimation` (or the file's default animation) on track 0,
// unless a builder already set one there, and poses the skeleton at once, so
// bones are readable before the first tick.
void SkeletonAnimation::StartDefaultAnimation() {
  if (!state_) return;
  if (!state_->GetCurrent(0))
    SetAnimationName(startingAnimation.empty() ? skeleton_->data().defaultAnimation : startingAnimation);
  state_->Apply(*skeleton_);
}

const std::string& SkeletonAnimation::AnimationName() const {
  static const std::string kNone;
  const TrackEntry* base = state_ ? state_->GetCurrent(0) : nullptr;
  return base ? base->animationName() : kNone;
}

void SkeletonAnimation::Awake() {
  SkeletonRenderer::Awake();
  if (state_) state_->SetLog(&log(), object().name());
  // The default animation's events at time 0 fire on the first Update, once
  // listeners have subscribed in Start.
  StartDefaultAnimation();
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
  if (!state_ || name == AnimationName()) return;
  if (name.empty())
    state_->ClearTrack(0);
  else
    state_->SetAnimation(0, name, loop);
}

void SkeletonAnimation::SetLoop(bool loops) {
  loop = loops;
  TrackEntry* base = state_ ? state_->GetCurrent(0) : nullptr;
  if (base) base->loop = loops;
}

void SkeletonAnimation::ResetToSetupPose() {
  if (!state_) return;
  state_->ClearTracks();
  skeleton_->SetToSetupPose();
  state_->Apply(*skeleton_);
}

void SkeletonAnimation::Advance(float seconds) {
  if (!state_) return;
  state_->Update(seconds * timeScale);
  state_->Apply(*skeleton_);
}

void SkeletonAnimation::Update() { Advance(useRealTime ? time().unscaledDeltaTime() : time().deltaTime()); }

}  // namespace engine
