/*
 * Turns an outline into a drawn piece of ground. The first Draw sorts out which edges face up and
 * builds caps, blades, strata and stones from them, and later draws reuse those lists. A change to
 * the outline or the platform flag after that first Draw therefore doesn't reach the details.
 * Solid ground is painted in Draw itself, while platforms branch off to DrawPlatform, which shares
 * the caps and blades but has planks instead of strata and stones.
 */
#include "game/stage/Terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Object.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"

namespace game {

namespace {
struct WorldLook {
  engine::Color earth, cap;
};
// Worlds other than 2 and 3 get the jungle colours.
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

constexpr float kCap = 0.28f;           // the cap band's depth
constexpr float kBladeSpacing = 0.42f;  // along the cap
constexpr float kStoneSpacing = 1.7f;   // a stone per this much earth, on average
constexpr float kStrataDepth = 0.9f;    // between bands under the cap
constexpr float kPlankWidth = 0.9f;     // a platform's planks
constexpr float kPlatformCap = 0.14f;   // a platform's thinner cap

// A repeatable number in [0, 1) for a place: the scatter of every detail.
float Hash(float x, float y) {
  // The coordinates are floored to a fine grid, so points in one grid cell give the same number.
  // Going through a signed integer keeps negative coordinates valid, since converting a negative
  // float straight to unsigned is undefined.
  std::uint32_t h = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(x * 97.0f))) * 73856093u ^
                    static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(y * 89.0f))) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000u);
}

// Counts the edges crossed by a ray going right from p; an odd count means inside. In a square
// from 0 to 4 the point (1, 2) crosses just the right side. Horizontal edges fail the first test,
// which also keeps the division by b.y - a.y from being by zero.
bool Inside(const std::vector<engine::Vec2>& outline, engine::Vec2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const engine::Vec2 a = outline[i], b = outline[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}
}  // namespace

void Terrain::LayOutDetails() {
  laidOut_ = true;
  // The sign of the summed cross products tells the winding: positive for counter-clockwise,
  // negative for clockwise. Outlines may therefore be given in either direction.
  float twiceArea = 0;
  for (std::size_t i = 0; i < outline.size(); ++i)
    twiceArea += engine::Vec2::Cross(outline[i], outline[(i + 1) % outline.size()]);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    engine::Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    engine::Vec2 edge = b - a;
    // The outward normal of a counter-clockwise outline is (dy, -dx); clockwise ones flip it.
    engine::Vec2 normal = engine::Vec2{edge.y, -edge.x}.Normalized();
    if (twiceArea < 0) normal = -normal;
    // A unit normal with y of 0.6 belongs to a slope of about 53 degrees; steeper sides, walls and
    // undersides get no cap.
    if (normal.y < 0.6f) continue;
    LayOutCap(a, b, normal);
  }
  // Runs after the caps because the strata are laid out from capEdges_.
  if (!platform) LayOutInside();
}

void Terrain::LayOutCap(engine::Vec2 a, engine::Vec2 b, engine::Vec2 normal) {
  const engine::Vec2 down = -normal * (platform ? kPlatformCap : kCap);
  caps_.push_back({a, b, b + down, a + down});
  capEdges_.emplace_back(a, b);
  const engine::Vec2 edge = b - a;
  const float length = edge.Length();
  // A tiny edge keeps its band but gets no blades, and the division below never meets a length
  // near zero.
  if (length < 0.01f) return;
  const engine::Vec2 along = edge * (1.0f / length);
  // An edge of length 1 has places at 0.21 and 0.63, each then shifted along the edge by up to
  // 0.125 either way.
  for (float s = kBladeSpacing * 0.5f; s < length - 0.1f; s += kBladeSpacing) {
    const engine::Vec2 at = a + along * (s + (Hash(a.x + s, a.y) - 0.5f) * 0.25f);
    const float r = Hash(at.x, at.y + 3.1f);
    if (world == 2) {
      // Sand: a low ripple now and then.
      if (r < 0.6f) continue;
      const engine::Vec2 half = along * 0.16f;
      blades_.push_back({at - half, at + half, at + half - normal * 0.05f, at - half - normal * 0.05f});
      continue;
    }
    // Grass (or moss in the caves): a blade leaning a little either way.
    const float height = world == 3 ? 0.1f + 0.06f * r : 0.14f + 0.12f * r;
    const engine::Vec2 lean = along * ((r - 0.5f) * 0.12f);
    const engine::Vec2 foot = along * 0.06f;
    blades_.push_back({at - foot, at + foot, at + normal * height + lean});
  }
}

void Terrain::LayOutInside() {
  // Reads the first point without a check; Draw has already turned away outlines with fewer than
  // three.
  engine::Vec2 min = outline[0], max = outline[0];
  for (engine::Vec2 p : outline) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  // Strata: thin darker bands following the top at a few depths (flat tops only).
  for (const auto& [a, b] : capEdges_) {
    if (std::abs(a.y - b.y) > 0.01f) continue;
    // For a flat top at 0 over a bottom at -4 the bands lie at depths 0.9, 2.07 and 3.24; the next
    // one would fall below the bottom margin.
    for (float depth = kStrataDepth; a.y - depth > min.y + 0.2f; depth += kStrataDepth * 1.3f) {
      const float y = a.y - depth;
      const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
      strata_.push_back({{x0, y}, {x1, y}, {x1, y - 0.07f}, {x0, y - 0.07f}});
    }
  }
  // Stones scattered through the earth, none poking out of it.
  for (float x = min.x + kStoneSpacing * 0.5f; x < max.x; x += kStoneSpacing) {
    // The first row starts below the cap band, so the caps don't hide it.
    for (float y = max.y - kCap - 0.35f; y > min.y + 0.15f; y -= kStoneSpacing * 0.6f) {
      const float r = Hash(x, y);
      if (r < 0.45f) continue;
      // Swapping the arguments gives a second number for the same place, so the sideways shift
      // isn't tied to r, which sets the drop.
      const engine::Vec2 centre{x + (Hash(y, x) - 0.5f) * kStoneSpacing * 0.8f, y - r * 0.3f};
      const float radius = 0.05f + 0.07f * Hash(centre.x, centre.y);
      // The centre and the points just above and below the stone must lie in the earth, which
      // drops stones close to a slanted top or bottom.
      if (!Inside(outline, centre) || !Inside(outline, centre + engine::Vec2{0, radius + 0.05f}) ||
          !Inside(outline, centre - engine::Vec2{0, radius + 0.05f}))
        continue;
      stones_.push_back({centre, radius});
    }
  }
}

void Terrain::Draw(engine::DrawList& list) {
  if (outline.size() < 3) return;
  engine::DrawPlacement at = Placement();
  at.tint = light;
  WorldLook look = LookOf(world);
  // Laying out waits until the first draw, when the level has had its chance to fill in the
  // outline and flags.
  if (!laidOut_) LayOutDetails();
  if (platform) {
    DrawPlatform(list, at, look.cap);
    return;
  }
  // Opaque from top to bottom: nothing behind the ground shows through it.
  list.PolygonGradient(outline, look.earth.WithAlpha(1),
                       engine::Color::Lerp(look.earth, Palette::highlight.WithAlpha(1), 0.15f).WithAlpha(1),
                       at);
  const engine::Color band = Palette::Shade(look.earth, -0.18f);
  for (const auto& s : strata_) list.Polygon(s, band, at);
  const engine::Color stone = Palette::Shade(look.earth, -0.3f), stoneLit = Palette::Shade(look.earth, 0.2f);
  for (const Stone& s : stones_) {
    list.Circle(s.centre, s.radius, stone, at, 10);
    list.Circle(s.centre + engine::Vec2{-s.radius * 0.3f, s.radius * 0.3f}, s.radius * 0.4f, stoneLit, at, 8);
  }
  for (const auto& c : caps_) list.Polygon(c, look.cap, at);
  const engine::Color lit = engine::Color::Lerp(look.cap, {1, 1, 1, 1}, 0.3f);
  for (const auto& [a, b] : capEdges_) list.Line(a, b, 0.08f, lit, at);
  const engine::Color blade = world == 2 ? Palette::Shade(look.cap, -0.15f) : Palette::Shade(look.cap, 0.12f);
  for (const auto& b : blades_) list.Polygon(b, blade, at);
  list.Outline(outline, ShapeArt::kOutline, Palette::ink, at);
}

void Terrain::DrawPlatform(engine::DrawList& list, const engine::DrawPlacement& at, engine::Color cap) {
  // Planks of wood under a cap of the world's ground, so a ledge reads as the
  // same land as the ground it stands over.
  ShapeArt::ShadedPolygon(list, outline, Palette::wood, at);
  engine::Vec2 min = outline[0], max = outline[0];
  for (engine::Vec2 p : outline) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  const engine::Color seam = Palette::woodDark;
  // Seams start one plank in from the left and stop short of the right end: a platform 3 wide gets
  // them at 0.9, 1.8 and 2.7.
  for (float x = min.x + kPlankWidth; x < max.x - 0.2f; x += kPlankWidth) {
    const float y = max.y - kPlatformCap;
    // Both ends of the seam are tested, so a slanted side doesn't leave a line hanging outside the
    // wood.
    if (!Inside(outline, {x, y - 0.05f}) || !Inside(outline, {x, min.y + 0.05f})) continue;
    list.Line({x, y}, {x, min.y + 0.04f}, 0.05f, seam, at);
    list.Circle({x - 0.12f, (y + min.y) * 0.5f}, 0.035f, seam, at, 6);
  }
  for (const auto& c : caps_) list.Polygon(c, cap, at);
  const engine::Color lit = engine::Color::Lerp(cap, {1, 1, 1, 1}, 0.3f);
  for (const auto& [a, b] : capEdges_) list.Line(a, b, 0.08f, lit, at);
  const engine::Color blade = world == 2 ? Palette::Shade(cap, -0.15f) : Palette::Shade(cap, 0.12f);
  for (const auto& b : blades_) list.Polygon(b, blade, at);
  list.Outline(outline, ShapeArt::kOutline, Palette::ink, at);
}

engine::Bounds Terrain::WorldBounds() const {
  // Each corner is transformed before the box is grown, so the bounds hold for a rotated object
  // too. An empty outline gives a box of no size at the object's origin.
  engine::Affine2 m = object().transform().localToWorld();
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
