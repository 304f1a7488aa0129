/*
 * Records each projectile as a reusable shape group, with all positions given as multiples of the
 * radius. Later shapes are drawn over earlier ones, so the order of the calls matters.
 */
#include "game/enemies/HeavyEnemyArt.h"

#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"

namespace game {

using engine::DrawList;
using engine::DrawPlacement;
using engine::Vec2;

std::shared_ptr<const engine::ShapeGroup> HeavyEnemyArt::Bomb(float radius) {
  return std::make_shared<const engine::ShapeGroup>(
      engine::ShapeGroup::Record([radius](DrawList& l, const DrawPlacement& at) {
        const float r = radius;
        ShapeArt::ShadedCircle(l, {0, 0}, r, Palette::gunMetal, at);
        // The fuse cap and its spark: a lit bomb, so the player knows it is live.
        l.Rect({-r * 0.22f, r * 0.82f}, {r * 0.44f, r * 0.3f}, Palette::steelDark, at);
        // The fuse starts at 1.1 r, just inside the cap, whose top is at 1.12 r, so no gap shows.
        // The spark reaches 1.72 r, so the picture is taller than the radius suggests.
        l.Line({0, r * 1.1f}, {r * 0.25f, r * 1.45f}, r * 0.12f, Palette::belt, at);
        l.Circle({r * 0.28f, r * 1.5f}, r * 0.22f, Palette::fireOrange, at, 10);
        l.Circle({r * 0.28f, r * 1.5f}, r * 0.11f, Palette::fireCore, at, 8);
      }));
}

std::shared_ptr<const engine::ShapeGroup> HeavyEnemyArt::Saliva(float radius) {
  return std::make_shared<const engine::ShapeGroup>(
      engine::ShapeGroup::Record([radius](DrawList& l, const DrawPlacement& at) {
        const float r = radius;
        // Fill and outline share these points, so their edges match. The blob bulges to 1.15 r on
        // the right.
        const std::vector<Vec2> blob{
            {-r, 0},        {-r * 0.7f, r * 0.75f}, {0, r},  {r * 0.8f, r * 0.6f},
            {r * 1.15f, 0}, {r * 0.7f, -r * 0.8f},  {0, -r}, {-r * 0.75f, -r * 0.7f}};
        l.Polygon(blob, Palette::alienGlow, at);
        l.Outline(blob, ShapeArt::kOutline * 0.6f, Palette::Shade(Palette::alienGlow, -0.55f), at);
        l.Circle({-r * 0.3f, r * 0.35f}, r * 0.28f, Palette::fireCore.WithAlpha(0.8f), at, 10);
      }));
}

}  // namespace game
