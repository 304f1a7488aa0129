#pragma once
// Where a knocked-back player is sent: towards the far edge of the view, as
// marked by the camera-fitted edge objects (the second one on each side).

namespace engine {
class Object;
}

namespace game {

class KnockBack {
 public:
  /// Sends "TakeKnockBack" to the player's hurt box: to the second right-edge
  /// object's x − `inset` when the hurter at `hurterX` is left of the player,
  /// else to the second left-edge object's x + `inset`. Nothing when the
  /// level has no such edge objects.
  static void TowardsFarEdge(engine::Object& hurtBox, float hurterX, float inset);
  /// The second right (or left) camera-fitted edge object, or null when the
  /// level has none.
  static engine::Object* FarEdge(bool right);
};

}  // namespace game
