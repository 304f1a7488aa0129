/*
 * Casts one ray down to find the ground, keeps the hit, and draws a strike line and a warning
 * triangle from it. The ray is repeated after sideways movement, so a straight fall reuses the
 * stored point, and Draw shows nothing when the ray missed.
 */
#include "game/bosses/RocketWarning.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/art/Palette.h"

namespace game {

void RocketWarning::OnEnable() {
  clock_ = 0;
  FindGround();
}

void RocketWarning::FindGround() {
  const engine::Vec2 from = transform().position();
  engine::QueryFilter filter(groundMask, false, &object());
  engine::RaycastHit hit = engine::PhysicsWorld::Of(scene()).Raycast(from, {0, -1}, reach, filter);
  found_ = static_cast<bool>(hit);
  // A miss stores the start position, so the sideways test in Update reads zero and no new ray is
  // cast until the rocket shifts in x.
  impact_ = found_ ? hit.point : from;
}

void RocketWarning::Update() {
  clock_ += time().deltaTime();
  // The rocket moved since: keep the mark under it (it may have been released elsewhere).
  if (std::fabs(transform().position().x - impact_.x) > 1e-3f) FindGround();
}

engine::Bounds RocketWarning::WorldBounds() const {
  const engine::Vec2 at = transform().position();
  // The side margin of 0.8 equals the mark's largest half-width, 0.45 + 0.35.
  return {{std::min(at.x, impact_.x) - 0.8f, std::min(at.y, impact_.y) - 0.3f},
          {std::max(at.x, impact_.x) + 0.8f, std::max(at.y, impact_.y) + 0.3f}};
}

void RocketWarning::Draw(engine::DrawList& list) {
  if (!found_) return;
  engine::DrawPlacement at;
  at.layer = sortingLayer;
  at.order = orderInLayer;
  const engine::Vec2 rocket = transform().position();
  // 0 at 12 units or more above the impact and 1 at or below it. At 6 units it is 0.5, giving a
  // blink factor of 17 and a half-width of 0.625.
  const float closeness = engine::Clamp01(1.0f - (rocket.y - impact_.y) / 12.0f);
  const float blink = 0.55f + 0.45f * std::sin(clock_ * (10.0f + 14.0f * closeness));
  const engine::Color mark = Palette::danger.WithAlpha(0.45f + 0.5f * blink);
  // The strike line: faint from the rocket down, the mark on the ground growing as it nears.
  list.Line(rocket, impact_, 0.05f, Palette::danger.WithAlpha(0.22f), at);
  const float w = 0.45f + 0.35f * closeness;
  const engine::Vec2 base = impact_ + engine::Vec2{0, 0.05f};
  list.Polygon({base + engine::Vec2{-w, 0}, base + engine::Vec2{w, 0}, base + engine::Vec2{0, w * 1.2f}},
               mark, at);
  list.Outline({base + engine::Vec2{-w, 0}, base + engine::Vec2{w, 0}, base + engine::Vec2{0, w * 1.2f}},
               0.06f, Palette::ink.WithAlpha(mark.a), at);
  list.Line(base + engine::Vec2{0, w * 0.35f}, base + engine::Vec2{0, w * 0.85f}, 0.1f, Palette::text, at);
}

}  // namespace game
