/*
 * Builds up to two meshes per draw: a grid whose vertex alpha is the darkness left at each corner,
 * then a tinted fan for each glowing light, one order above. Draw chooses the box and fills lit_
 * first, because DrawShade and DrawGlows both read it. Those two also share mesh_, so the shade is
 * handed to the draw list before the glows overwrite it. DarknessAt runs the same light arithmetic
 * on a list of its own and leaves the drawing state alone.
 */
#include "engine/render/Darkness.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LightSource.h"
#include "engine/render/LightSystem.h"

namespace engine {

namespace {
// The share of a light left at `t` of its radius: smooth at both ends, so the
// edge of the light has no visible ring.
float Falloff(float t) {
  // Past the radius the square below would start to grow again, so the light has to be cut off
  // here. Halfway out, u is 0.75 and the share is about 0.56.
  if (t >= 1) return 0;
  const float u = 1 - t * t;
  return u * u;
}
constexpr int kGlowSegments = 20;
// More cells than this across or up and the cells grow instead (a huge view).
constexpr int kMaxCellsPerSide = 160;
}  // namespace

Bounds Darkness::WorldBounds() const {
  if (area.x > 0 && area.y > 0) {
    const Vec2 p = transform().position();
    return {p - area * 0.5f, p + area * 0.5f};
  }
  return {{-1e6f, -1e6f}, {1e6f, 1e6f}};
}

void Darkness::GatherLights(const Bounds& box, std::vector<Lit>& lit) const {
  lit.clear();
  const LightSystem* system = scene().GetSystem<LightSystem>();
  if (!system) return;
  for (const LightSource* light : system->lights()) {
    // DarknessOfLit divides by the radius, so a light without one must not get into the list.
    if (!light->enabled() || light->radius <= 0) continue;
    const float strength = light->Strength();
    if (strength <= 0) continue;
    const Vec2 c = light->Centre();
    const float r = light->radius;
    // Compares the light's bounding square with the box. A light just off a corner may pass, which
    // does no harm, since Falloff gives 0 beyond its radius.
    if (c.x + r < box.min.x || c.x - r > box.max.x || c.y + r < box.min.y || c.y - r > box.max.y) continue;
    lit.push_back({c, r, strength, light->glow});
  }
}

float Darkness::DarknessOfLit(const std::vector<Lit>& lit, Vec2 point) {
  // Lights add up as shares of what is still dark, so two lights never burn
  // brighter than no darkness at all.
  float left = 1;
  // Two lights that each take away half leave 0.5 * 0.5 = 0.25 of the darkness. An empty list
  // leaves 1.
  for (const Lit& l : lit) {
    const Vec2 d = point - l.centre;
    const float t = std::sqrt(d.x * d.x + d.y * d.y) / l.radius;
    left *= 1 - l.strength * Falloff(t);
  }
  return left;
}

float Darkness::DarknessAt(Vec2 point) const {
  std::vector<Lit> lit;
  // A box without size keeps just the lights whose bounding square holds the point.
  GatherLights({point, point}, lit);
  return DarknessOfLit(lit, point);
}

// In the corner names the first digit stands for x and the second for y, so a10 belongs to (max.x,
// min.y). Each value scales the alpha of the shade and leaves its colour as it is.
void Darkness::Quad(Vec2 min, Vec2 max, float a00, float a10, float a01, float a11) {
  const Color c = shade;
  auto v = [&](float x, float y, float a) { mesh_.push_back({{x, y}, {c.r, c.g, c.b, c.a * a}, {0, 0}}); };
  v(min.x, min.y, a00);
  v(max.x, min.y, a10);
  v(max.x, max.y, a11);
  v(min.x, min.y, a00);
  v(max.x, max.y, a11);
  v(min.x, max.y, a01);
}

void Darkness::DrawShade(DrawList& list, const Bounds& box) {
  float cell = std::max(cellSize, 0.05f);
  const Vec2 size = box.max - box.min;
  // A box 200 units wide with cells of 0.5 would need 400 columns; the cell grows to 1.25 and 160
  // remain.
  cell = std::max({cell, size.x / kMaxCellsPerSide, size.y / kMaxCellsPerSide});
  const int nx = std::max(1, static_cast<int>(std::ceil(size.x / cell)));
  const int ny = std::max(1, static_cast<int>(std::ceil(size.y / cell)));
  // The cell is fitted again so that a whole number of cells spans the box exactly.
  const float cx = size.x / static_cast<float>(nx), cy = size.y / static_cast<float>(ny);
  corners_.resize(static_cast<std::size_t>((nx + 1) * (ny + 1)));
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i)
      corners_[static_cast<std::size_t>(j * (nx + 1) + i)] =
          lit_.empty() ? 1.0f
                       : DarknessOfLit(lit_, {box.min.x + cx * static_cast<float>(i),
                                              box.min.y + cy * static_cast<float>(j)});
  auto at = [&](int i, int j) { return corners_[static_cast<std::size_t>(j * (nx + 1) + i)]; };
  mesh_.clear();
  for (int j = 0; j < ny; ++j) {
    // The last row ends on the box edge itself, so rounding in the sums leaves no gap there.
    const float y0 = box.min.y + cy * static_cast<float>(j), y1 = j + 1 == ny ? box.max.y : y0 + cy;
    int runStart = -1;  // first cell of the run of wholly dark cells being gathered
    // Runs one step past the last cell, where dark is false, so a dark run that reaches the right
    // edge is still drawn.
    for (int i = 0; i <= nx; ++i) {
      const bool dark =
          i < nx && at(i, j) >= 1 && at(i + 1, j) >= 1 && at(i, j + 1) >= 1 && at(i + 1, j + 1) >= 1;
      if (dark) {
        if (runStart < 0) runStart = i;
        continue;
      }
      if (runStart >= 0) {
        Quad({box.min.x + cx * static_cast<float>(runStart), y0},
             {box.min.x + cx * static_cast<float>(i), y1}, 1, 1, 1, 1);
        runStart = -1;
      }
      if (i == nx) break;
      const float a00 = at(i, j), a10 = at(i + 1, j), a01 = at(i, j + 1), a11 = at(i + 1, j + 1);
      if (a00 <= 0 && a10 <= 0 && a01 <= 0 && a11 <= 0) continue;  // lit through
      const float x0 = box.min.x + cx * static_cast<float>(i);
      Quad({x0, y0}, {i + 1 == nx ? box.max.x : x0 + cx, y1}, a00, a10, a01, a11);
    }
  }
  list.Triangles(mesh_.data(), mesh_.size(), sortingLayer, orderInLayer, DrawSpace::World);
}

void Darkness::DrawGlows(DrawList& list) {
  mesh_.clear();
  for (const Lit& l : lit_) {
    if (l.glow.a <= 0) continue;
    const Color centre = l.glow.WithAlpha(l.glow.a * l.strength);
    const Color rim = l.glow.WithAlpha(0);
    // The fan starts at angle 0, and each step joins the centre, the previous rim point and the
    // next one. Alpha falls to 0 at the rim, so the tint fades out.
    Vec2 prev = l.centre + Vec2{l.radius, 0};
    for (int s = 1; s <= kGlowSegments; ++s) {
      const float a = 6.2831853f * static_cast<float>(s) / kGlowSegments;
      const Vec2 next = l.centre + Vec2{std::cos(a) * l.radius, std::sin(a) * l.radius};
      mesh_.push_back({l.centre, centre, {0, 0}});
      mesh_.push_back({prev, rim, {0, 0}});
      mesh_.push_back({next, rim, {0, 0}});
      prev = next;
    }
  }
  if (!mesh_.empty())
    list.Triangles(mesh_.data(), mesh_.size(), sortingLayer, orderInLayer + 1, DrawSpace::World);
}

void Darkness::Draw(DrawList& list) {
  // A shade without alpha also turns off the glows.
  if (shade.a <= 0) return;
  Bounds box;
  if (area.x > 0 && area.y > 0) {
    box = WorldBounds();
  } else {
    const Camera* camera = Camera::Main(scene());
    if (!camera) return;
    box = camera->ViewBounds();
    // A cell beyond each edge, so a shaking view never shows an unlit strip.
    const Vec2 margin{cellSize, cellSize};
    box = {box.min - margin, box.max + margin};
  }
  GatherLights(box, lit_);
  DrawShade(list, box);
  DrawGlows(list);
}

}  // namespace engine
