/*
 * Sums the running shakes into one offset, rebuilt from zero on each Advance and handed to the
 * camera in LateUpdate. Shake stores a copy of the preset, so editing the list does not alter a
 * shake already running.
 */
#include "engine/camera/CameraShake.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

std::vector<ShakePreset> CameraShake::DefaultPresets() {
  return {
      {"Shot", {0.05f, 0.05f}, 0.12f, 40.0f},
      {"Explosion", {0.35f, 0.3f}, 0.45f, 28.0f},
      {"Impact", {0.2f, 0.25f}, 0.3f, 30.0f},
      {"Quake", {0.3f, 0.45f}, 1.2f, 18.0f},
  };
}

// Seeds the generator from the object's name, so the same name and the same calls repeat the same
// tremble.
void CameraShake::Awake() {
  std::uint64_t h = 1469598103934665603ull;
  for (char ch : object().name()) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
  random_.Seed(h);
}

bool CameraShake::Shake(int index) {
  if (index < 0 || index >= static_cast<int>(presets.size())) return false;
  Shake(presets[static_cast<std::size_t>(index)]);
  return true;
}

void CameraShake::Shake(const ShakePreset& preset) {
  if (preset.duration <= 0) return;
  Active a;
  a.preset = preset;
  // untilTurn starts at 0, so the first Advance makes this point the start of the tremble and
  // draws a new end.
  a.to = {random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)};
  active_.push_back(a);
}

void CameraShake::StopShaking() {
  active_.clear();
  offset_ = {};
}

void CameraShake::Advance(float dt) {
  offset_ = {};
  for (std::size_t i = 0; i < active_.size();) {
    Active& a = active_[i];
    a.age += dt;
    if (a.age >= a.preset.duration) {
      active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    float period = 1.0f / std::max(a.preset.frequency, 1.0f);
    a.untilTurn -= dt;
    // A long step may span several turns; looping leaves untilTurn above 0 and at most one period,
    // which keeps the blend below within 0..1.
    while (a.untilTurn <= 0) {
      a.untilTurn += period;
      a.from = a.to;
      a.to = {random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)};
    }
    Vec2 dir = Vec2::Lerp(a.to, a.from, a.untilTurn / period);
    // Squared below, so the shake dies away quickly: halfway through, a quarter of the strength is
    // left.
    float fade = 1.0f - a.age / a.preset.duration;
    offset_ += Vec2{dir.x * a.preset.strength.x, dir.y * a.preset.strength.y} * (fade * fade);
    ++i;
  }
}

void CameraShake::LateUpdate() {
  Advance(time().unscaledDeltaTime());
  if (Camera* camera = GetComponent<Camera>()) camera->shakeOffset = offset_;
}

}  // namespace engine
