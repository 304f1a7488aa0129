/*
 * Draws a mark that ages from the moment its object is enabled. OnEnable resets the age and fixes
 * the position, which for a scorch means finding the ground below; Update advances the age, and
 * Progress turns it into the ring's radius or the scorch's alpha for drawing. A scorch that finds
 * no ground stays hidden and does not age.
 */
#include "game/projectiles/BlastMark.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/art/Palette.h"

namespace game {

namespace {

constexpr int kScorchPoints = 18;

}  // namespace

void BlastMark::OnEnable() {
  age_ = 0;
  shown_ = true;
  at_ = transform().position();
  if (kind != Kind::Scorch) return;
  // The scorch belongs on the ground: a blast in the air leaves none.
  shown_ = false;
  if (!ground) return;
  const engine::QueryFilter filter(ground, false, nullptr);
  const engine::RaycastHit hit = engine::PhysicsWorld::Of(scene()).Raycast(at_, {0, -1}, reach, filter);
  // A normal with y below 0.5 belongs to a surface steeper than 60 degrees, such as a wall, where
  // a flat smudge would not fit.
  if (!hit.collider || hit.normal.y < 0.5f) return;
  at_ = hit.point;
  shown_ = true;
}

void BlastMark::Update() {
  if (shown_) age_ += time().deltaTime();
}

float BlastMark::Progress() const {
  // A lifetime of 0 counts as finished, which also avoids dividing by it.
  const float t = lifetime > 0 ? engine::Clamp01(age_ / lifetime) : 1.0f;
  // Halfway through its life the ring already has 1 - 0.5 * 0.5 = 0.75 of its radius.
  if (kind == Kind::Ring) return radius * (1.0f - (1.0f - t) * (1.0f - t));  // fast out, easing
  // Full alpha up to half the lifetime, then a straight fade: 0.5 at three quarters, 0 at the end.
  return t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
}

engine::Bounds BlastMark::WorldBounds() const {
  const float r = radius * 1.2f;
  return {{at_.x - r, at_.y - r}, {at_.x + r, at_.y + r}};
}

void BlastMark::Draw(engine::DrawList& list) {
  if (!IsAlive()) return;
  engine::DrawPlacement at;
  at.layer = sortingLayer;
  at.order = orderInLayer;
  if (kind == Kind::Ring)
    DrawRing(list, at);
  else
    DrawScorch(list, at);
}

void BlastMark::DrawRing(engine::DrawList& list, const engine::DrawPlacement& at) {
  // Draw has checked IsAlive, so lifetime is above age_ and the division is not by zero.
  const float t = engine::Clamp01(age_ / lifetime);
  const float r = Progress();
  // For radius 1 the line thins from 0.25 to 0.03 as the ring spreads.
  const float width = radius * 0.22f * (1.0f - t) + 0.03f;
  list.Ring(at_, r, width, Palette::fireCore.WithAlpha(0.75f * (1.0f - t)), at, 32);
  list.Ring(at_, r * 0.86f, width * 0.6f, Palette::fireOrange.WithAlpha(0.4f * (1.0f - t)), at, 32);
}

void BlastMark::DrawScorch(engine::DrawList& list, const engine::DrawPlacement& at) {
  // A flat dark smudge lying on the ground, a darker heart in its middle.
  const float alpha = Progress();
  for (int layer = 0; layer < 2; ++layer) {
    const float w = radius * (layer == 0 ? 1.0f : 0.55f), h = radius * (layer == 0 ? 0.16f : 0.09f);
    shape_.clear();
    for (int i = 0; i < kScorchPoints; ++i) {
      const float a = static_cast<float>(i) / kScorchPoints * 6.2831853f;
      // The points lie 20 degrees apart on a flat ellipse, raised by 0.02 from the ground point.
      shape_.push_back(at_ + engine::Vec2{std::cos(a) * w, std::sin(a) * h + 0.02f});
    }
    list.Polygon(shape_, Palette::ink.WithAlpha(alpha * (layer == 0 ? 0.45f : 0.55f)), at);
  }
}

}  // namespace game
