/*
 * Runs the mark on one clock: Update advances it and, once `seconds` have passed, calls SpawRock
 * on the sibling component, while Draw derives blink, width and grit from the same clock.
 */
#include "game/bosses/RockWarningMark.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/art/Palette.h"
#include "game/bosses/SpawRockKing.h"
#include "game/progress/GameContext.h"

namespace game {

void RockWarningMark::OnEnable() {
  clock_ = 0;
  dropped_ = false;
}

void RockWarningMark::Update() {
  if (dropped_ || GameContext::isPause) return;
  clock_ += time().deltaTime();
  if (clock_ < seconds) return;
  // Set even when there is no dropper, so the mark then stays up without searching again each
  // frame.
  dropped_ = true;
  if (auto* dropper = GetComponent<SpawRockKing>()) dropper->SpawRock();
}

engine::Bounds RockWarningMark::WorldBounds() const {
  const engine::Vec2 at = transform().position();
  // The grit sets the height: its lines start at most 8.5 above the base, just under the 9 allowed
  // here.
  return {{at.x - width, at.y - 0.3f}, {at.x + width, at.y + 9.0f}};
}

void RockWarningMark::Draw(engine::DrawList& list) {
  engine::DrawPlacement at;
  at.layer = sortingLayer;
  at.order = orderInLayer;
  const engine::Vec2 base = transform().position() + engine::Vec2{0, 0.04f};
  // Zero or negative `seconds` counts as fully elapsed, which avoids a division by zero.
  const float share = seconds > 0 ? engine::Clamp01(clock_ / seconds) : 1.0f;
  const float blink = 0.55f + 0.45f * std::sin(clock_ * (9.0f + 22.0f * share));
  const engine::Color mark = Palette::danger.WithAlpha(0.4f + 0.55f * blink);
  const float w = width * 0.5f * (0.7f + 0.3f * share);
  // A flat ring of danger on the floor, an arrow over it and the grit falling from the roof.
  list.Polygon({base + engine::Vec2{-w, 0}, base + engine::Vec2{w, 0}, base + engine::Vec2{w * 0.8f, 0.18f},
                base + engine::Vec2{-w * 0.8f, 0.18f}},
               mark, at);
  const engine::Vec2 tip = base + engine::Vec2{0, 0.5f};
  list.Polygon({tip, tip + engine::Vec2{-0.35f, 0.45f}, tip + engine::Vec2{0.35f, 0.45f}}, mark, at);
  list.Outline({tip, tip + engine::Vec2{-0.35f, 0.45f}, tip + engine::Vec2{0.35f, 0.45f}}, 0.05f,
               Palette::ink.WithAlpha(mark.a), at);
  for (int i = 0; i < 4; ++i) {
    const float x = (static_cast<float>(i) - 1.5f) * w * 0.5f;
    // Each grain falls from 8.5 to 1.0 and wraps; at clock 1, grain 1 has fmod(7.7, 7.5) = 0.2 and
    // sits at 8.3.
    const float y = 8.5f - std::fmod(clock_ * 6.0f + static_cast<float>(i) * 1.7f, 7.5f);
    list.Line(base + engine::Vec2{x, y}, base + engine::Vec2{x, y - 0.3f}, 0.06f,
              Palette::danger.WithAlpha(0.5f), at);
  }
}

}  // namespace game
