/*
 * Turns a camera's settings into a plain view, then maps points between world units and screen
 * pixels with that view. The point and bounds methods read the device's screen size on each call,
 * so a resized screen needs no extra step here. Awake puts the camera into the scene's
 * VisibilitySystem, which Main asks for its answer, and OnDestroy takes it out again.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Visibility.h"

namespace engine {

Vec2 CameraView::WorldToScreen(Vec2 world, int screenWidth, int screenHeight) const {
  float ppu = PixelsPerUnit(screenHeight);
  // World y points up and screen y down, hence the swapped sign. With halfHeight 5 on an 800 by
  // 600 screen a unit is 60 pixels, so a point (1, 1) from the centre lands on (460, 240).
  return {(world.x - centre.x) * ppu + screenWidth * 0.5f, screenHeight * 0.5f - (world.y - centre.y) * ppu};
}

Vec2 CameraView::ScreenToWorld(Vec2 screen, int screenWidth, int screenHeight) const {
  float ppu = PixelsPerUnit(screenHeight);
  return {centre.x + (screen.x - screenWidth * 0.5f) / ppu,
          centre.y + (screenHeight * 0.5f - screen.y) / ppu};
}

Bounds CameraView::Visible(int screenWidth, int screenHeight) const {
  float halfWidth = halfHeight * screenWidth / static_cast<float>(screenHeight > 0 ? screenHeight : 1);
  return {centre - Vec2{halfWidth, halfHeight}, centre + Vec2{halfWidth, halfHeight}};
}

void Camera::Awake() { scene().AddSystem<VisibilitySystem>(scene()).AddCamera(*this); }

void Camera::OnDestroy() {
  if (auto* visibility = scene().GetSystem<VisibilitySystem>()) visibility->RemoveCamera(*this);
}

float Camera::ViewHalfHeight() const {
  // The clamp keeps the tangent finite and above zero. At 90 degrees the lens factor is about
  // 1.73, so size 5 at zoom 1 gives 8.66.
  float fov = Clamp(fieldOfView, 1.0f, 179.0f);
  float lens = std::tan(fov * 0.5f * kDegToRad) / std::tan(kDefaultFieldOfView * 0.5f * kDegToRad);
  return orthographicSize * lens / (zoom > 1e-4f ? zoom : 1e-4f);
}

float Camera::ViewHalfWidth() const {
  const Device& d = runtime().device();
  return ViewHalfHeight() * d.screenWidth() / static_cast<float>(d.screenHeight() > 0 ? d.screenHeight() : 1);
}

Vec2 Camera::ViewCentre() const { return transform().position() + shakeOffset; }

CameraView Camera::View() const { return {ViewCentre(), ViewHalfHeight(), background}; }

Bounds Camera::ViewBounds() const {
  const Device& d = runtime().device();
  return View().Visible(d.screenWidth(), d.screenHeight());
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  const Device& d = runtime().device();
  return View().WorldToScreen(world, d.screenWidth(), d.screenHeight());
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  const Device& d = runtime().device();
  return View().ScreenToWorld(screen, d.screenWidth(), d.screenHeight());
}

Camera* Camera::Main(const Scene& scene) {
  auto* visibility = scene.GetSystem<VisibilitySystem>();
  return visibility ? visibility->MainCamera() : nullptr;
}

}  // namespace engine
