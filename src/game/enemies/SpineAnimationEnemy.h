#pragma once
// The animation glue of the data-driven enemies: SpineAnimEnemy plus the
// names of every animation and event the enemy uses (set per template), and
// the skeleton's events turned into messages to the enemy root: the shoot
// event sends "SpawBullet", the end of the death sends "TakeDie", and the end
// of the hurt animation returns to the default animation.

#include <string>

#include "engine/anim/AnimationState.h"
#include "game/enemies/SpineAnimEnemy.h"

namespace game {

class SpineAnimationEnemy : public SpineAnimEnemy {
 public:
  std::string idleAnimation, runAnimation, dieAnimation, hurtAnimation;
  std::string shootAnimation, shootAnimation45, shootAnimation90, shootAnimation315, shootAnimation270;
  std::string idleShootAnimation, idleShootAnimation45, idleShootAnimation90, idleShootAnimation315,
      idleShootAnimation270;
  std::string jumpReadyAnimation, jumpUpAnimation, jumpDownAnimation, freezingAnimation;
  std::string eventEndHurt, eventShoot, eventEndShoot, eventEndDie, eventEndJump1, eventEndJump3;

  /// The enemy root (the parent of the skeleton child), found at creation.
  engine::Object* objParent = nullptr;

  void Awake() override;
  void Start() override;

 private:
  void Subscribe();
  void OnEvent(const engine::EventKey& e);
  bool subscribed_ = false;
};

}  // namespace game
