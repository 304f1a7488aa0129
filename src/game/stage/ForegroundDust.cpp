/*
 * Draws blowing sand as short lines, at most one for each slot of an endless band. A streak's
 * place in its slot, length, slope and thickness come from hashing the slot number with different
 * salts, so it keeps its shape while it crosses the view.
 */
#include "game/stage/ForegroundDust.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/stage/BandHash.h"

namespace game {

namespace {

constexpr float kPeriod = 2.2f;  // one streak's slot along the band

float Hash(float slot, float salt) { return BandHash({29.13f, 13.71f, 27183.1931f}, slot, salt); }

}  // namespace

void ForegroundDust::Draw(engine::DrawList& list) {
  const engine::Camera* camera = engine::Camera::Main(object().scene());
  if (!camera || density <= 0) return;
  const engine::Bounds view = camera->ViewBounds();
  engine::DrawPlacement at;
  at.layer = sortingLayer;
  at.order = orderInLayer;
  const float height = view.max.y - view.min.y;
  // The band moves `follow` times as far as the camera and drifts with the wind.
  const float shift = view.min.x * (1.0f - follow) - static_cast<float>(time().time()) * wind;
  // Starts a slot early, so that streaks beginning left of the view can reach into it.
  const float first = std::floor((view.min.x - shift) / kPeriod) - 1;
  for (float slot = first; slot * kPeriod + shift < view.max.x + kPeriod; slot += 1) {
    // Density is the share of slots in use: at 0.3 about three in ten carry a streak, at 1 all do.
    if (Hash(slot, 1) > density) continue;
    const float x = slot * kPeriod + shift + Hash(slot, 2) * kPeriod;
    const float y = view.min.y + height * (0.15f + 0.7f * Hash(slot, 3));
    const float length = 1.2f + 2.4f * Hash(slot, 4);
    // More sand also means denser streaks: alpha reaches about 0.18 at density 0.3 and 0.26 at
    // density 1.
    const float alpha = 0.08f + 0.12f * Hash(slot, 5) * (0.5f + density);
    list.Line({x, y}, {x + length, y + 0.12f * (Hash(slot, 6) - 0.5f)}, 0.035f + 0.03f * Hash(slot, 7),
              color.WithAlpha(alpha), at);
  }
}

engine::Bounds ForegroundDust::WorldBounds() const { return {{-1e6f, -1e6f}, {1e6f, 1e6f}}; }

}  // namespace game
