/*
 * Measures the view and lines scene objects up with its sides. Awake publishes the instance and
 * the aspect ratio, and Start then does the first placement. Placement reads the camera's x at the
 * moment of the call, so it has to be called again after the camera moves or changes size.
 */
#include "game/stage/SetPositionObjectFollowSizeCamera.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/progress/GameContext.h"
#include "game/stage/AspectRatio.h"

namespace game {

SetPositionObjectFollowSizeCamera::SetPositionObjectFollowSizeCamera() {
  DeclareMethod("SetPositionBoundary", [this] { SetPositionBoundary(); });
}

void SetPositionObjectFollowSizeCamera::Awake() {
  current = this;
  const engine::Device& d = runtime().device();
  aspectRatio = AspectRatio::GetAspectRatio(d.screenWidth(), d.screenHeight());
  ratio = aspectRatio.x / aspectRatio.y;
  GameContext::ratioCam = ratio;
}

void SetPositionObjectFollowSizeCamera::Start() { SetPositionBoundary(); }

void SetPositionObjectFollowSizeCamera::OnDestroy() {
  // Clears the pointer only if it is still this instance, so a successor that has already woken
  // stays reachable.
  if (current == this) current = nullptr;
}

float SetPositionObjectFollowSizeCamera::OffsetAt(const std::vector<float>& offsets, std::size_t i) {
  return i < offsets.size() ? offsets[i] : 0.0f;
}

void SetPositionObjectFollowSizeCamera::SetPositionBoundary() {
  // The camera on this object wins over the scene's main one, and the one found is kept for later
  // calls.
  if (!mainCamera) mainCamera = GetComponent<engine::Camera>();
  if (!mainCamera) mainCamera = engine::Camera::Main(scene());
  const engine::Device& d = runtime().device();
  if (!mainCamera || d.screenHeight() <= 0) return;
  orthorgrhicValue = mainCamera->orthographicSize;
  GameContext::orthorgrhicValue = orthorgrhicValue;
  GameContext::sizeBoundCam =
      orthorgrhicValue * static_cast<float>(d.screenWidth()) / static_cast<float>(d.screenHeight());
  // With a half height of 5 on a 1920 by 1080 screen the half width is about 8.89. At camera x 10
  // an offset of 1 puts a right object at 19.89 and a left one at 2.11, so a positive offset
  // shifts either side to the right.
  float cameraX = mainCamera->transform().position().x;
  auto place = [](engine::Object* o, float x) {
    if (!o) return;
    engine::Vec2 p = o->transform().position();
    o->transform().SetPosition({x, p.y});
  };
  for (std::size_t i = 0; i < arrObjectRight.size(); ++i)
    place(arrObjectRight[i].get(), cameraX + GameContext::sizeBoundCam + OffsetAt(arrPosXRight, i));
  for (std::size_t i = 0; i < arrObjectLeft.size(); ++i)
    place(arrObjectLeft[i].get(), cameraX - (GameContext::sizeBoundCam - OffsetAt(arrPosXLeft, i)));
}

void SetPositionObjectFollowSizeCamera::SetDefaulPositionBoundary() { Invoke("SetPositionBoundary", 2.0f); }

}  // namespace game
