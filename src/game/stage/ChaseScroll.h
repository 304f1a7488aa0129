#pragma once
// The scroll of a chase level, on the camera target (the MoveCamera anchor
// that runs on once "StartMove" reaches it). It gives the view a wider look,
// makes the camera follow the target instead of the player, and keeps the
// player inside the view: two edge walls ride with the camera (they stop the
// player as the level's boundaries do, and they are the edge markers the
// chasing boss throws a caught player towards), and a player the scrolling
// view leaves behind is carried along by its left edge. The target stops at
// `endX`. Once the camera follows something else again (the boss is dead and
// handed it back), the edges come off and the level plays on as usual.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace engine {
class Camera;
class CameraRig;
class Object;
}  // namespace engine

namespace game {

class ChaseScroll : public engine::Component {
 public:
  /// The chase of the scene, or null.
  static inline ChaseScroll* current = nullptr;

  float speed = 1.8f;           ///< scroll speed (the camera target's run), units per second
  float endX = 0;               ///< where the scroll stops (world x of the target)
  float viewHalfHeight = 7.0f;  ///< the camera's orthographic size during the chase

  /// A player is kept this far inside the view's left and right edges: the
  /// whole figure in the picture, and on the right clear of most of the jump
  /// button (the buttons there fade while the player is behind them).
  static constexpr float kEdgeInsetLeft = 1.2f;
  static constexpr float kEdgeInsetRight = 1.9f;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  /// The edge walls riding with the camera (made on first use; null without a camera).
  engine::Object* LeftEdge();
  engine::Object* RightEdge();
  /// True while the camera follows this target.
  bool scrolling() const { return !handedBack_; }

  /// The fields a map sets: speed, viewHalfHeight (the end comes from the path's shape).
  static const FieldTable<ChaseScroll>& Fields();

 private:
  bool MakeEdges();
  void PlaceEdges();
  void KeepPlayerInView();
  engine::Camera* camera_ = nullptr;
  engine::CameraRig* rig_ = nullptr;
  engine::Object* left_ = nullptr;
  engine::Object* right_ = nullptr;
  bool handedBack_ = false;
};

}  // namespace game
