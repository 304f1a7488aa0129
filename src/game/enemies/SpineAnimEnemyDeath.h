#pragma once
// The reaper's animation glue: the names of its animations and events (set
// per template) and its skeleton's events passed on to the reaper: the blow
// shows and hides the attack hurter, the end of a skill lets it act again,
// the end of the death sends it back to its pool, and a hurt returns to the
// default animation.

#include <string>

#include "engine/anim/AnimationState.h"
#include "game/enemies/SpineAnimEnemy.h"

namespace game {

class Death;

class SpineAnimEnemyDeath : public SpineAnimEnemy {
 public:
  std::string attackAnim1, attackAnim2, idleAnim, hurtAnim, dieAnim, frezzeAnim, runAnim, jumpUpAnim,
      jumpDownAnim;
  std::string eventHurt, eventAttack, eventEndAttack, eventEndSkill, eventEndDie;
  Death* death = nullptr;

  void Start() override;

 private:
  void OnEvent(const engine::EventKey& e);
};

}  // namespace game
