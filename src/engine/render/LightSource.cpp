/*
 * Keeps a light on its scene's LightSystem list while it is live, and works out its momentary
 * strength from its settings and game time.
 */
#include "engine/render/LightSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/LightSystem.h"

namespace engine {

LightSource::~LightSource() {
  // Leaves no dangling pointer in the list; listedIn_ is already null if the system was destroyed
  // first.
  if (listedIn_) listedIn_->Unlist(*this);
}

void LightSource::LiveChanged(bool live) {
  if (live) {
    since_ = time().time();
    scene().AddSystem<LightSystem>().List(*this);
  } else if (listedIn_) {
    listedIn_->Unlist(*this);
  }
}

float LightSource::Strength() const {
  float s = std::clamp(intensity, 0.0f, 1.0f);
  const double now = time().time();
  // With fadeSeconds 2, half a second after switching on leaves a factor of 0.75.
  if (fadeSeconds > 0) s *= std::clamp(1.0f - static_cast<float>(now - since_) / fadeSeconds, 0.0f, 1.0f);
  if (flicker > 0) {
    // Two unrelated waves, so the dimming never looks like a plain pulse.
    const float t = static_cast<float>(now);
    const float wave = 0.5f + 0.3f * std::sin(t * 7.3f + phase) + 0.2f * std::sin(t * 17.9f + phase * 2.1f);
    s *= 1.0f - std::clamp(flicker, 0.0f, 1.0f) * std::clamp(wave, 0.0f, 1.0f);
  }
  return s;
}

Vec2 LightSource::Centre() const { return transform().position() + offset; }

}  // namespace engine
