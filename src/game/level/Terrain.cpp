/*
 * Draws a ground piece from its outline and reports the world box around it. Platforms get only a
 * shaded wood fill; other ground gets a gradient, then caps on the upward edges, and the ink
 * outline last so that it lies over the caps.
 */
#include "game/level/Terrain.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"

namespace game {

namespace {
struct WorldLook {
  engine::Color earth, cap;
};
WorldLook LookOf(int world) {
  switch (world) {
    case 2:
      return {Palette::desertRock, Palette::desertGround};
    case 3:
      return {Palette::caveRock, Palette::alienSkin};
    default:
      return {Palette::jungleDirt, Palette::jungleGround};
  }
}
}  // namespace

void Terrain::Draw(engine::DrawList& list) {
  if (outline.size() < 3) return;
  engine::DrawPlacement at = Placement();
  WorldLook look = LookOf(world);
  if (platform) {
    ShapeArt::ShadedPolygon(list, outline, Palette::wood, at);
    return;
  }
  list.PolygonGradient(outline, look.earth.WithAlpha(1),
                       engine::Color::Lerp(look.earth, Palette::highlight, 0.15f), at);
  // The cap: a thick band along every edge whose outside faces up.
  constexpr float kCap = 0.28f;
  float twiceArea = 0;
  // The sum's sign tells the winding: a square of side 2 listed counter-clockwise gives 8,
  // clockwise -8.
  for (std::size_t i = 0; i < outline.size(); ++i)
    twiceArea += engine::Vec2::Cross(outline[i], outline[(i + 1) % outline.size()]);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    engine::Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    engine::Vec2 edge = b - a;
    // The outward normal of a counter-clockwise outline is (dy, -dx); clockwise ones flip it.
    engine::Vec2 normal = engine::Vec2{edge.y, -edge.x}.Normalized();
    if (twiceArea < 0) normal = -normal;
    // The normal has length 1, so 0.6 admits slopes up to about 53 degrees: a 45 degree edge
    // (0.71) gets a cap, a 60 degree edge (0.5) doesn't.
    if (normal.y < 0.6f) continue;
    engine::Vec2 down = -normal * kCap;
    list.Polygon({a, b, b + down, a + down}, look.cap, at);
    list.Line(a, b, 0.08f, engine::Color::Lerp(look.cap, {1, 1, 1, 1}, 0.3f), at);
  }
  list.Outline(outline, ShapeArt::kOutline, Palette::ink, at);
}

engine::Bounds Terrain::WorldBounds() const {
  engine::Affine2 m = object().transform().localToWorld();
  // An empty outline yields a box of no size at the object's origin.
  engine::Bounds b{m.Apply(outline.empty() ? engine::Vec2{} : outline[0]), {}};
  b.max = b.min;
  for (engine::Vec2 p : outline) {
    engine::Vec2 w = m.Apply(p);
    b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
    b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
  }
  return b;
}

}  // namespace game
