/*
 * Paints a pit's darkness as a solid black box with a fading strip on top. Start measures the
 * strip's height from the ground beside the pit, and WorldBounds and Draw both use the result.
 */
#include "game/stage/PitDepth.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/art/Palette.h"

namespace game {

namespace {
// How far above the pit the rim is looked for, units.
constexpr float kLook = 5.0f;
}  // namespace

void PitDepth::Start() {
  if (!ground) return;
  // The rim: the ground's top just beside the pit's left edge.
  const engine::Vec2 lo = transform().TransformPoint(min), hi = transform().TransformPoint(max);
  const engine::QueryFilter filter(ground, false, nullptr);
  const engine::Vec2 from{lo.x - 0.2f, hi.y + kLook};
  // The ray starts kLook above the box and ends at its bottom. For a box from y 0 to 2 it runs
  // from 7 down to 0: ground at 3.2 gives a rise of 1.2, while ground at or below 2 leaves the
  // default.
  const engine::RaycastHit hit =
      engine::PhysicsWorld::Of(scene()).Raycast(from, {0, -1}, kLook + (hi.y - lo.y), filter);
  if (hit && hit.point.y > hi.y) rise = hit.point.y - hi.y;
}

engine::Bounds PitDepth::WorldBounds() const {
  const engine::Vec2 lo = transform().TransformPoint(min), hi = transform().TransformPoint(max);
  return {{lo.x, lo.y - depth}, {hi.x, hi.y + rise}};
}

void PitDepth::Draw(engine::DrawList& list) {
  engine::DrawPlacement at;
  at.layer = sortingLayer;
  at.order = orderInLayer;
  const engine::Bounds box = WorldBounds();
  const float top = box.max.y - rise;
  const engine::Color black = Palette::ink;
  list.Rect(box.min, {box.max.x - box.min.x, top - box.min.y}, black, at);
  list.RectGradient({box.min.x, top}, {box.max.x - box.min.x, rise}, black, black.WithAlpha(rimDark), at);
}

}  // namespace game
