#pragma once
// A field-of-view zoom on a camera: each frame the field of view moves towards
// `zoom` while `isZoomed`, else towards `normal`, at `smooth` per second.

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace game {

class CameraZoom : public engine::Component {
 public:
  int zoom = 20;
  int normal = 60;
  float smooth = 5;
  bool isZoomed = false;

  void Update() override;

 private:
  engine::Camera* Target() const;
};

}  // namespace game
