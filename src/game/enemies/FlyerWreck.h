#pragma once
// What is left of a shot-down flyer: the flyer itself goes back to its pool
// (or is hidden) at once, and its wreck, a copy of its skeleton kept hidden
// on a child of it, is let go where it died: it plays its "die" animation
// (turning over and fading), falls under its own weight onto the ground
// below (it never falls through it), and when the animation is over goes
// back under its flyer, hidden. The wreck is only a picture: it has no
// collider and hurts nothing.

#include "engine/core/Object.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class FlyerWreck : public engine::Component {
 public:
  engine::SkeletonAnimation* skeleton = nullptr;
  const char* dieAnimation = "die";
  /// Downward pull on the wreck, units/s².
  float gravity = 14;
  /// How far its origin rests above the ground it falls onto (half the figure's height).
  float halfHeight = 0.25f;
  /// How far down the ground is looked for; with none, it fades in the air.
  static constexpr float kGroundSearch = 12;

  void Awake() override;
  void Update() override;

  /// Lets the wreck of `flyer` go where the flyer is (nothing when it has none).
  static void FallFrom(engine::Object& flyer);
  /// Lets this wreck go from where its flyer is now.
  void Fall();
  /// True while the wreck is out.
  bool Falling() const { return falling_; }

 private:
  void Finish();
  /// Under `flyer` again, at its origin, as it hangs there.
  void PutBack(engine::Object& flyer);

  engine::ObjectRef owner_;
  engine::Vec2 velocity_{};
  engine::Vec2 restScale_{1, 1};
  float floorY_ = 0, left_ = 0;
  bool falling_ = false;
};

}  // namespace game
