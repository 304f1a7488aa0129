/*
 * Publishes the level's camera component through a static pointer, eases the field of view while a
 * zoom is asked for, and passes shake requests on to the rig. Shakes look the rig up through rig()
 * on each call, so nothing has to be cached or kept in step.
 */
#include "game/stage/CameraManager.h"

#include "engine/camera/CameraBoundaries.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace game {

void CameraManager::Awake() {
  current = this;
  if (!mainCam) mainCam = GetComponent<engine::Camera>();
  if (!numericBoundaries) numericBoundaries = GetComponent<engine::CameraBoundaries>();
}

void CameraManager::OnDestroy() {
  // Cleared only if it still points here: if another manager has woken in the meantime, its
  // pointer must survive.
  if (current == this) current = nullptr;
}

void CameraManager::Update() {
  if (!needZoom || !mainCam) return;
  // Capped at 1 so that a long frame cannot overshoot: 0.3 s at speed 5 gives 1.5.
  float t = engine::Clamp01(time().deltaTime() * kZoomSpeed);
  mainCam->fieldOfView = engine::Lerp(mainCam->fieldOfView, kZoomFieldOfView, t);
}

engine::CameraRig* CameraManager::rig() const {
  if (mainCam)
    if (auto* r = mainCam->GetComponent<engine::CameraRig>()) return r;
  return GetComponent<engine::CameraRig>();
}

void CameraManager::ShakePreset(int index, const char* missing) {
  engine::CameraRig* r = rig();
  if (!r || !r->Shake(index)) log().Warning(missing);
}

void CameraManager::Shake() { ShakePreset(0, "ShakePresets is null"); }

void CameraManager::ShakeExplosion() { ShakePreset(1, "ShakePresets explosion is null"); }

}  // namespace game

namespace game {

void CameraManager::ShakeScaled(int index, float scale) {
  engine::CameraRig* r = rig();
  engine::CameraShake* shaker = r ? r->shake() : nullptr;
  if (!shaker || index < 0 || index >= static_cast<int>(shaker->presets.size())) return;
  // A copy is scaled, so the stored preset keeps its strength and repeated calls do not compound.
  engine::ShakePreset preset = shaker->presets[static_cast<std::size_t>(index)];
  preset.strength = preset.strength * scale;
  shaker->Shake(preset);
}

}  // namespace game
