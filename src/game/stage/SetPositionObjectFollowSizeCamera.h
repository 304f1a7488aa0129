#pragma once
// Publishes the view's size to the rest of the game and keeps edge objects
// at the edges of the view: each right-edge object stands at camera x + half
// the view width + its offset, each left-edge object at camera x − (half the
// view width − its offset). One per level, reached through `current`.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace game {

class SetPositionObjectFollowSizeCamera : public engine::Component {
 public:
  static inline SetPositionObjectFollowSizeCamera* current = nullptr;

  SetPositionObjectFollowSizeCamera();

  std::vector<engine::ObjectRef> arrObjectRight;
  std::vector<float> arrPosXRight;  ///< x offset of each right-edge object (0 when missing)
  std::vector<engine::ObjectRef> arrObjectLeft;
  std::vector<float> arrPosXLeft;
  engine::Camera* mainCamera = nullptr;
  float orthorgrhicValue = 0;  ///< the view's half height
  engine::Vec2 aspectRatio;    ///< (w, n) of the screen
  float ratio = 0;             ///< w / n

  /// Finds the screen's aspect ratio and publishes it (`GameContext.ratioCam`).
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Recomputes the view metrics (`GameContext.orthorgrhicValue`, `sizeBoundCam`)
  /// and places the edge objects (x only).
  void SetPositionBoundary();
  /// The same after 2 seconds.
  void SetDefaulPositionBoundary();

 private:
  static float OffsetAt(const std::vector<float>& offsets, std::size_t i);
};

}  // namespace game
