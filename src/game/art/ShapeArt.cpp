/*
 * Layers plain shapes into lit, outlined parts, and those parts into whole figures. The three
 * Shaded helpers draw straight into the DrawList they are given, while each figure method wraps
 * its drawing in a lambda that Group records as a shared ShapeGroup. Later shapes cover earlier
 * ones, so the order of calls is the depth order of the picture. No state is kept between calls.
 */
#include "game/art/ShapeArt.h"

#include <algorithm>

namespace game {

using engine::Color;
using engine::DrawList;
using engine::DrawPlacement;
using engine::Vec2;

// The ink lies outside `min` and `size`, so a box covers 0.06 more on each side than its size
// says.
void ShapeArt::ShadedBox(DrawList& list, Vec2 min, Vec2 size, Color fill, const DrawPlacement& at,
                         float radius) {
  Vec2 o{kOutline, kOutline};
  float r = std::max(radius, 0.0f);
  // The ink's corner radius grows with its margin, which keeps the line even round the bend; a
  // radius of 0 stays 0, so square corners stay square.
  list.RoundedRect(min - o, size + o * 2, r > 0 ? r + kOutline : 0, Palette::ink, at);
  list.RoundedRect(min, size, r, Palette::Shade(fill, -0.22f), at);
  // The lit part covers all but the lowest fifth; its top fifth is lighter still.
  float shadowBand = size.y * 0.2f;
  list.RoundedRect(min + Vec2{0, shadowBand}, size - Vec2{0, shadowBand}, r, fill, at);
  float lit = std::min(size.y * 0.2f, 0.18f);
  // The inset is at most a quarter of the width, so the highlight keeps at least half of it. A box
  // 0.58 by 0.62 with radius 0.12 gets a strip 0.34 wide and 0.124 high, its top 0.06 below the
  // box's.
  float inset = std::min(r, size.x * 0.25f);
  list.RoundedRect(min + Vec2{inset, size.y - lit - std::min(r, lit) * 0.5f}, {size.x - 2 * inset, lit},
                   std::min(r, lit * 0.5f), Palette::Shade(fill, 0.25f), at);
}

void ShapeArt::ShadedPolygon(DrawList& list, const std::vector<Vec2>& points, Color fill,
                             const DrawPlacement& at) {
  list.PolygonGradient(points, Palette::Shade(fill, -0.2f), Palette::Shade(fill, 0.15f), at);
  list.Outline(points, kOutline * 2, Palette::ink, at);
}

void ShapeArt::ShadedCircle(DrawList& list, Vec2 centre, float radius, Color fill, const DrawPlacement& at) {
  list.Circle(centre, radius + kOutline, Palette::ink, at, 28);
  list.Circle(centre, radius, Palette::Shade(fill, -0.2f), at, 28);
  // The shift is 0.12 of the radius each way, so the fill reaches just past the rim at the upper
  // left and leaves a dark crescent about 0.31 of the radius wide at the lower right.
  list.Circle(centre + Vec2{-0.06f, 0.06f} * (radius / 0.5f), radius * 0.86f, fill, at, 28);
  list.Circle(centre + Vec2{-0.35f, 0.35f} * radius, radius * 0.28f, Palette::Shade(fill, 0.45f), at, 16);
}

namespace {

std::shared_ptr<engine::ShapeGroup> Group(const std::function<void(DrawList&, const DrawPlacement&)>& draw) {
  return std::make_shared<engine::ShapeGroup>(engine::ShapeGroup::Record(draw));
}

}  // namespace

std::shared_ptr<engine::ShapeGroup> ShapeArt::Soldier(const SoldierLook& look) {
  return Group([look](DrawList& l, const DrawPlacement& at) {
    // Back leg, then body, then front leg and arm, as the eye expects the overlap.
    ShadedBox(l, {-0.28f, 0.0f}, {0.26f, 0.14f}, Palette::boots, at, 0.05f);
    ShadedBox(l, {-0.24f, 0.12f}, {0.2f, 0.5f}, Palette::Shade(look.coat, -0.35f), at, 0.06f);
    ShadedBox(l, {-0.3f, 0.58f}, {0.58f, 0.62f}, look.coat, at, 0.12f);
    ShadedBox(l, {-0.31f, 0.6f}, {0.6f, 0.1f}, Palette::belt, at, 0.03f);
    ShadedBox(l, {0.02f, 0.0f}, {0.3f, 0.14f}, Palette::boots, at, 0.05f);
    ShadedBox(l, {0.02f, 0.12f}, {0.2f, 0.5f}, Palette::Shade(look.coat, -0.2f), at, 0.06f);
    // Head.
    ShadedCircle(l, {0.02f, 1.42f}, 0.24f, look.skin, at);
    // Both branches paint with look.hair, so a helmeted soldier's look must hold the helmet's
    // colour there.
    if (look.helmet) {
      ShadedPolygon(
          l, {{-0.3f, 1.42f}, {0.3f, 1.42f}, {0.26f, 1.6f}, {0.12f, 1.7f}, {-0.1f, 1.7f}, {-0.26f, 1.58f}},
          look.hair, at);
    } else {
      ShadedPolygon(l,
                    {{-0.26f, 1.3f},
                     {-0.1f, 1.46f},
                     {0.2f, 1.52f},
                     {0.28f, 1.62f},
                     {0.1f, 1.72f},
                     {-0.16f, 1.7f},
                     {-0.3f, 1.56f}},
                    look.hair, at);
    }
    // Comes after the headgear, since the helmet covers y 1.42 to 1.7 and would hide a dot at
    // 1.44.
    l.Circle({0.14f, 1.44f}, 0.035f, Palette::ink, at, 8);  // eye
    // The gun held forward, and the arm over it.
    ShadedBox(l, {0.05f, 0.9f}, {0.78f, 0.14f}, Palette::gunMetal, at, 0.03f);
    ShadedBox(l, {0.2f, 0.74f}, {0.12f, 0.2f}, Palette::gunMetal, at, 0.02f);
    ShadedBox(l, {-0.12f, 0.86f}, {0.42f, 0.16f}, look.coat, at, 0.07f);
    ShadedCircle(l, {0.3f, 0.93f}, 0.08f, look.skin, at);
  });
}

std::shared_ptr<engine::ShapeGroup> ShapeArt::Tank() {
  return Group([](DrawList& l, const DrawPlacement& at) {
    ShadedBox(l, {-1.8f, 0.0f}, {3.6f, 0.6f}, Palette::steelDark, at, 0.3f);
    // Wheel centres fall at x -1.4, -0.7, 0, 0.7 and 1.4; with its ink each wheel has a radius of
    // 0.26 and stays inside the track, which is 0.6 high.
    for (int i = 0; i < 5; ++i) ShadedCircle(l, {-1.4f + 0.7f * i, 0.3f}, 0.2f, Palette::steel, at);
    ShadedPolygon(l,
                  {{-1.9f, 0.55f}, {1.7f, 0.55f}, {1.9f, 0.95f}, {1.4f, 1.2f}, {-1.5f, 1.2f}, {-2.0f, 0.9f}},
                  Palette::enemyArmor, at);
    ShadedBox(l, {-2.9f, 1.28f}, {1.9f, 0.18f}, Palette::gunMetal, at, 0.05f);
    ShadedPolygon(l, {{-1.0f, 1.15f}, {0.9f, 1.15f}, {0.7f, 1.75f}, {-0.7f, 1.75f}},
                  Palette::Shade(Palette::enemyArmor, -0.1f), at);
    ShadedCircle(l, {0.2f, 1.45f}, 0.14f, Palette::steelLight, at);
  });
}

std::shared_ptr<engine::ShapeGroup> ShapeArt::Crate() {
  return Group([](DrawList& l, const DrawPlacement& at) {
    ShadedBox(l, {-0.5f, 0.0f}, {1.0f, 1.0f}, Palette::wood, at, 0.04f);
    l.Line({-0.42f, 0.08f}, {0.42f, 0.92f}, 0.1f, Palette::woodDark, at);
    l.Line({-0.42f, 0.92f}, {0.42f, 0.08f}, 0.1f, Palette::woodDark, at);
    // The frame shares its corners with the two braces and comes last, covering their ends.
    l.Outline({{-0.42f, 0.08f}, {0.42f, 0.08f}, {0.42f, 0.92f}, {-0.42f, 0.92f}}, 0.06f, Palette::woodDark,
              at);
  });
}

std::shared_ptr<engine::ShapeGroup> ShapeArt::Coin() {
  return Group([](DrawList& l, const DrawPlacement& at) {
    ShadedCircle(l, {0, 0}, 0.25f, Palette::coin, at);
    l.Ring({0, 0}, 0.16f, 0.04f, Palette::coinDark, at, 20);
    l.Rect({-0.025f, -0.09f}, {0.05f, 0.18f}, Palette::coinDark, at);
  });
}

}  // namespace game
