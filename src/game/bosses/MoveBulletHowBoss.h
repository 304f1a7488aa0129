#pragma once
// The flight of the hell howler's shots: still until the shot comes into
// view, then along its own x axis at `startSpeed` scaled by difficulty. A
// shot that has flown out of view again is put away.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class MoveBulletHowBoss : public engine::Component {
 public:
  float startSpeed = 2;          ///< base speed
  float speed = 2;               ///< the speed it flies at, set when it comes into view
  engine::Vec2 direction{1, 0};  ///< in the shot's own frame

  void OnEnable() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 private:
  bool flying_ = false;
};

}  // namespace game
