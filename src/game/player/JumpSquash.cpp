#include "game/player/JumpSquash.h"

#include <algorithm>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/player/PlayerMovement.h"

namespace game {

namespace {

// A fall shorter than this (a step down, a bump) does not squash.
constexpr float kShortestFall = 0.12f;
constexpr float kTakeOffStretch = 0.12f;

float Fade(float clock, float seconds) {
  if (clock < 0 || clock >= seconds) return 0;
  const float left = 1.0f - clock / seconds;
  return left * left;
}

}  // namespace

void JumpSquash::LateUpdate() {
  if (!movement || !skeleton) return;
  const float dt = time().deltaTime();
  const bool grounded = movement->isGrounded();
  if (wasGrounded_ && !grounded && movement->isJumping) TakeOff();
  if (!wasGrounded_ && grounded && airTime_ >= kShortestFall) Land();
  airTime_ = grounded ? 0 : airTime_ + dt;
  wasGrounded_ = grounded;
  if (landClock_ >= 0) landClock_ += dt;
  if (takeOffClock_ >= 0) takeOffClock_ += dt;
  skeleton->drawScale = Scale();
}

engine::Vec2 JumpSquash::Scale() const {
  const float squash = landDepth_ * Fade(landClock_, kLandSeconds);
  const float stretch = kTakeOffStretch * Fade(takeOffClock_, kTakeOffSeconds);
  // Area is kept roughly: what the height loses the width gains.
  return {1.0f + squash * 0.8f - stretch * 0.6f, 1.0f - squash + stretch};
}

void JumpSquash::TakeOff() {
  takeOffClock_ = 0;
  landClock_ = -1;
  if (!takeOffDust) return;
  if (!dustPlaced_) {
    dustOffset_ = takeOffDust->transform().localPosition();
    dustPlaced_ = true;
  }
  // The dust stays where the feet left the ground.
  takeOffDust->transform().SetPosition(transform().TransformPoint(dustOffset_));
  takeOffDust->SetParent(nullptr);
  takeOffDust->SetActive(false);
  takeOffDust->SetActive(true);
}

void JumpSquash::Land() {
  landClock_ = 0;
  takeOffClock_ = -1;
  landDepth_ = kDeepestSquash * std::clamp(airTime_ / kFullFall, 0.35f, 1.0f);
}

}  // namespace game
