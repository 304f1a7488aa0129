/*
 * The picture methods each record a drawing lambda into a new shared, read-only shape group, while
 * WoodSplinters only fills in an emitter definition. Sizes are captured by value, so a recording
 * does not depend on the caller's variables. Later shapes cover earlier ones, so the order of the
 * draw calls matters.
 */
#include "game/pickups/TrapArt.h"

#include <algorithm>

#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"

namespace game {

using engine::DrawList;
using engine::DrawPlacement;
using engine::Vec2;

std::shared_ptr<const engine::ShapeGroup> TrapArt::BoxWood(float size) {
  return std::make_shared<const engine::ShapeGroup>(
      engine::ShapeGroup::Record([size](DrawList& l, const DrawPlacement& at) {
        const float s = size, h = size / 2;
        ShapeArt::ShadedBox(l, {-h, 0}, {s, s}, Palette::wood, at, s * 0.04f);
        // For size 1 a plank is 0.12 wide, so the top one starts at y 0.88 and the right one at x
        // 0.38, both flush with the box's edges.
        const float t = s * 0.12f;  // plank width
        l.Rect({-h, 0}, {s, t}, Palette::woodDark, at);
        l.Rect({-h, s - t}, {s, t}, Palette::woodDark, at);
        l.Rect({-h, 0}, {t, s}, Palette::woodDark, at);
        l.Rect({h - t, 0}, {t, s}, Palette::woodDark, at);
        // The brace runs between the inner corners of the frame and is a little thinner than the
        // planks.
        l.Line({-h + t, t}, {h - t, s - t}, t * 0.8f, Palette::woodDark, at);
        // The coin stencil.
        l.Circle({s * 0.18f, s * 0.3f}, s * 0.11f, Palette::coin, at, 14);
        // Has the same centre as the coin, so it must be drawn second or the larger disc would
        // hide it.
        l.Circle({s * 0.18f, s * 0.3f}, s * 0.05f, Palette::coinDark, at, 10);
      }));
}

std::shared_ptr<const engine::ShapeGroup> TrapArt::LaserEmitter() {
  return std::make_shared<const engine::ShapeGroup>(
      engine::ShapeGroup::Record([](DrawList& l, const DrawPlacement& at) {
        ShapeArt::ShadedBox(l, {-0.45f, -0.3f}, {0.6f, 0.6f}, Palette::steelDark, at, 0.08f);
        // Starts at x 0.1 while the body ends at 0.15, so the two overlap and show no gap.
        ShapeArt::ShadedBox(l, {0.1f, -0.16f}, {0.3f, 0.32f}, Palette::steel, at, 0.04f);
        l.Circle({0.36f, 0}, 0.1f, Palette::danger, at, 12);
        l.Circle({-0.2f, 0.12f}, 0.05f, Palette::fireYellow, at, 8);
      }));
}

std::shared_ptr<const engine::ShapeGroup> TrapArt::HazardStrip(Vec2 size) {
  return std::make_shared<const engine::ShapeGroup>(
      engine::ShapeGroup::Record([size](DrawList& l, const DrawPlacement& at) {
        const Vec2 h = size * 0.5f;
        l.Rect({-h.x, -h.y}, size, Palette::ink, at);
        // Warning stripes along the strip, then the live wire zig-zagging over it.
        const float step = std::max(0.3f, size.y);
        // Stripes and gaps are each one step wide, and a stripe's top edge leans half a step to
        // the right. The clamps cut the last stripe at the strip's end: for a size of 2 by 0.4,
        // stripes start at -1, -0.2 and 0.6, and the last one's top right corner moves from 1.2
        // back to 1. The minimum step of 0.3 keeps the loop advancing for a strip of zero height.
        for (float x = -h.x; x < h.x; x += step * 2)
          l.Polygon({{x, -h.y}, {std::min(x + step, h.x), -h.y}, {std::min(x + step * 1.5f, h.x), h.y},
                     {std::min(x + step * 0.5f, h.x), h.y}},
                    Palette::fireYellow, at);
        // Segments that would reach or pass the right end are left out, so the last bit of the
        // strip may have no wire.
        for (float x = -h.x; x + step < h.x; x += step)
          l.Line({x, h.y * 0.6f}, {x + step, -h.y * 0.2f}, 0.05f, Palette::gem, at);
      }));
}

engine::EmitterDef TrapArt::WoodSplinters() {
  engine::EmitterDef d;
  d.looping = false;
  d.duration = 0.8f;
  d.rate = 0;
  // With a rate of 0, this burst at time 0 is the only source of particles. Its count matches
  // maxParticles, so raising one means raising the other.
  d.bursts = {{0.0f, 18}};
  d.maxParticles = 18;
  d.lifetimeMin = 0.4f;
  d.lifetimeMax = 0.8f;
  d.speedMin = 2.5f;
  d.speedMax = 5.5f;
  d.spread = 160;
  d.direction = 90;
  d.sizeStart = 0.2f;
  d.sizeEnd = 0.08f;
  d.colorStart = Palette::wood;
  d.colorEnd = Palette::woodDark.WithAlpha(0);
  d.gravity = {0, -14};
  d.drag = 1;
  return d;
}

}  // namespace game
