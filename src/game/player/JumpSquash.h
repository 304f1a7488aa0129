#pragma once
// The player's figure stretches as it leaves the ground on a jump (a puff of
// dust at its feet) and squashes when it lands, more after a longer fall,
// springing back within a fifth of a second. Only the drawing changes: the
// skeleton's draw scale, never the bones the guns and hands follow.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
class SkeletonRenderer;
}  // namespace engine

namespace game {

class PlayerMovement;

class JumpSquash : public engine::Component {
 public:
  engine::SkeletonRenderer* skeleton = nullptr;
  PlayerMovement* movement = nullptr;
  /// The dust of a take-off, a child of the player left behind where it jumped.
  engine::Object* takeOffDust = nullptr;

  static constexpr float kLandSeconds = 0.2f;
  static constexpr float kTakeOffSeconds = 0.16f;
  /// The deepest squash (share of the height lost) after a fall of kFullFall seconds or more.
  static constexpr float kDeepestSquash = 0.2f;
  static constexpr float kFullFall = 0.7f;

  void LateUpdate() override;
  /// The draw scale of this tick.
  engine::Vec2 Scale() const;

 private:
  void TakeOff();
  void Land();

  bool wasGrounded_ = true;
  float airTime_ = 0;
  float landClock_ = -1, takeOffClock_ = -1;
  float landDepth_ = 0;
  engine::Vec2 dustOffset_{};
  bool dustPlaced_ = false;
};

}  // namespace game
