/*
 * Draws a beam of fading dashes between two markers, whose positions are read afresh on each call.
 * Draw may cut the beam short at stopMask, while WorldBounds spans both markers uncut.
 */
#include "game/player/AimLineView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/art/Palette.h"

namespace game {

void AimLineView::Draw(engine::DrawList& list) {
  if (!from || !to) return;
  engine::Vec2 a = from->transform().position(), b = to->transform().position();
  if (stopMask)
    if (const engine::RaycastHit hit =
            engine::PhysicsWorld::Of(scene()).Linecast(a, b, engine::QueryFilter(stopMask)))
      b = hit.point;
  float length = engine::Vec2::Distance(a, b);
  if (length <= 0) return;
  engine::DrawPlacement at = Placement();
  // The points are already in world space, so the object's own matrix must not move them again.
  at.matrix = {};
  engine::Vec2 dir = (b - a) / length;
  // The dashes fade out towards the far end.
  for (float s = 0; s < length; s += dash * 2) {
    // With length 1 and dash 0.35, dashes start at 0 and 0.7 with fade 1 and 0.3, and the second
    // is cut at 1 instead of 1.05.
    float fade = 1 - s / length;
    engine::Vec2 p = a + dir * s, q = a + dir * std::min(s + dash, length);
    list.Line(p, q, 0.08f, Palette::laser.WithAlpha(0.25f * fade), at);
    list.Line(p, q, 0.03f, Palette::laser.WithAlpha(0.85f * fade), at);
  }
}

engine::Bounds AimLineView::WorldBounds() const {
  if (!from || !to) return Renderable::WorldBounds();
  engine::Vec2 a = from->transform().position(), b = to->transform().position();
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace game
