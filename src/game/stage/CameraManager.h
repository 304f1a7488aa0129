#pragma once
// The level camera's own component: the shake requests of guns and
// explosions, and the zoom-in while `needZoom` is set. One per level, reached
// through `CameraManager.current`.

#include "engine/core/Component.h"

namespace engine {
class Camera;
class CameraBoundaries;
class CameraRig;
}  // namespace engine

namespace game {

class CameraManager : public engine::Component {
 public:
  static inline CameraManager* current = nullptr;

  engine::Camera* mainCam = nullptr;
  /// The rig's numeric boundaries (the level's edges).
  engine::CameraBoundaries* numericBoundaries = nullptr;
  bool needZoom = false;

  /// The field of view the zoom closes in on, and how fast (per second).
  static constexpr float kZoomFieldOfView = 20.0f;
  static constexpr float kZoomSpeed = 5.0f;
  /// How far the view may reach past a level's end walls, on each side: a
  /// player at a level's end still stands clear of the screen's edge, and on
  /// the right clear of most of the jump button. Every map lays at least 2
  /// units of ground past its boundaries, so the view never shows the end of
  /// the world. Arenas close on their own walls without this room.
  static constexpr float kEdgeRoomLeft = 1.2f;
  static constexpr float kEdgeRoomRight = 1.9f;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  /// A gun shot: shake preset 0.
  void Shake();
  /// An explosion: shake preset 1.
  void ShakeExplosion();
  /// Preset `index` with its strength times `scale`, so each event shakes by
  /// its weight (a small blast less, a boss going down more). Index 2 is a
  /// heavy impact, 3 a long quake; a missing preset is ignored.
  void ShakeScaled(int index, float scale);
  /// The rig on the camera (follow targets, cinematics, transitions), or null.
  engine::CameraRig* rig() const;

 private:
  void ShakePreset(int index, const char* missing);
};

}  // namespace game
