/*
 * Replays the explosion on each enable and hides the object when the offExp event arrives. The
 * listener is added once in Start and stays, while OnEnable restarts the animation on track 0.
 */
#include "game/bosses/ExpFlyBoss.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"

namespace game {

engine::SkeletonAnimation* ExpFlyBoss::Skeleton() const { return GetComponent<engine::SkeletonAnimation>(); }

void ExpFlyBoss::Start() {
  engine::SkeletonAnimation* skeleton = Skeleton();
  // A second listener would call OffExp twice for one event.
  if (!skeleton || !skeleton->state() || subscribed_) return;
  subscribed_ = true;
  skeleton->state()->OnEvent([this](const engine::TrackEntry&, const engine::EventKey& key) {
    if (key.name() == offExp) OffExp();
  });
}

void ExpFlyBoss::OnEnable() {
  engine::SkeletonAnimation* skeleton = Skeleton();
  if (skeleton && skeleton->state()) skeleton->state()->SetAnimation(0, expAnimation, false);
}

void ExpFlyBoss::OffExp() { object().SetActive(false); }

}  // namespace game
