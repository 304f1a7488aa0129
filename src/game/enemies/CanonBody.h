#pragma once
// What the player's auto-aim locks on when it picks a wall cannon: it notes
// the lock ("TargetNow") and gives it up when the cannon leaves the view.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class CanonBody : public engine::Component {
 public:
  bool isTargeting = false;
  engine::ObjectRef player;

  CanonBody();
  void OnBecameInvisible() override;
};

}  // namespace game
