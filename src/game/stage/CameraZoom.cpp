/*
 * Eases a camera's field of view towards one of two goals, using the camera on its own object
 * first and the scene's main camera otherwise.
 */
#include "game/stage/CameraZoom.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace game {

engine::Camera* CameraZoom::Target() const {
  if (auto* own = GetComponent<engine::Camera>()) return own;
  return engine::Camera::Main(scene());
}

void CameraZoom::Update() {
  engine::Camera* cam = Target();
  if (!cam) return;
  float goal = static_cast<float>(isZoomed ? zoom : normal);
  // The share is capped at 1, so a slow frame cannot overshoot.
  cam->fieldOfView = engine::Lerp(cam->fieldOfView, goal, engine::Clamp01(smooth * time().deltaTime()));
}

}  // namespace game
