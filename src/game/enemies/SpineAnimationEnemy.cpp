#include "game/enemies/SpineAnimationEnemy.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"

namespace game {

void SpineAnimationEnemy::Awake() {
  SpineAnimEnemy::Awake();
  objParent = object().parent();
  Subscribe();
}

// The skeleton makes its animation state at its own Awake; when that ran after
// ours, the state exists by Start.
void SpineAnimationEnemy::Start() { Subscribe(); }

void SpineAnimationEnemy::Subscribe() {
  if (subscribed_ || !skeletonAnimation || !skeletonAnimation->state()) return;
  if (currentAnimationName.empty()) currentAnimationName = skeletonAnimation->AnimationName();
  skeletonAnimation->state()->OnEvent(
      [this](const engine::TrackEntry&, const engine::EventKey& e) { OnEvent(e); });
  subscribed_ = true;
}

void SpineAnimationEnemy::OnEvent(const engine::EventKey& e) {
  const std::string& name = e.name();
  if (name == eventEndHurt) {
    SetAnimation(currentAnimationName, true);
  } else if (name == eventShoot) {
    if (objParent) objParent->SendMessage("SpawBullet", {}, false);
  } else if (name == eventEndDie) {
    if (objParent) objParent->SendMessage("TakeDie", {}, false);
  }
}

}  // namespace game
