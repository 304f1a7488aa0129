/*
 * Records two vector pictures as shape groups. Shapes are laid down back to front, so each picture
 * starts with its wide dark or translucent layer and ends with the small bright one on top.
 */
#include "game/bosses/HowlerArt.h"

#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"

namespace game {

using engine::DrawList;
using engine::DrawPlacement;

namespace {

// Builds a new group on each call; nothing is kept between calls.
std::shared_ptr<engine::ShapeGroup> Group(const std::function<void(DrawList&, const DrawPlacement&)>& draw) {
  return std::make_shared<engine::ShapeGroup>(engine::ShapeGroup::Record(draw));
}

}  // namespace

std::shared_ptr<engine::ShapeGroup> HowlerArt::Fireball() {
  return Group([](DrawList& l, const DrawPlacement& at) {
    // A tail of flame behind a hot core, the brightest at the front.
    l.Polygon({{0.1f, 0.26f}, {-0.55f, 0.12f}, {-0.75f, 0.0f}, {-0.55f, -0.12f}, {0.1f, -0.26f}},
              Palette::fireRed.WithAlpha(0.7f), at);
    l.Polygon({{0.1f, 0.18f}, {-0.4f, 0.07f}, {-0.5f, 0.0f}, {-0.4f, -0.07f}, {0.1f, -0.18f}},
              Palette::fireOrange, at);
    // The ink disc is larger than the orange one by the outline width, so a dark rim stays visible
    // around it.
    l.Circle({0.1f, 0}, 0.28f + ShapeArt::kOutline, Palette::ink, at, 20);
    l.Circle({0.1f, 0}, 0.28f, Palette::fireOrange, at, 20);
    l.Circle({0.14f, 0.02f}, 0.18f, Palette::fireYellow, at, 16);
    l.Circle({0.18f, 0.04f}, 0.08f, Palette::fireCore, at, 12);
  });
}

std::shared_ptr<engine::ShapeGroup> HowlerArt::ShockWave() {
  return Group([](DrawList& l, const DrawPlacement& at) {
    // All three layers stand on y 0 and shrink inwards: the peaks are 0.95 for dust, 0.65 for
    // orange and 0.35 for yellow.
    l.Polygon(
        {{-0.8f, 0}, {-0.5f, 0.55f}, {-0.1f, 0.35f}, {0.25f, 0.95f}, {0.55f, 0.45f}, {0.8f, 0.7f}, {0.9f, 0}},
        Palette::Shade(Palette::desertGround, -0.25f).WithAlpha(0.85f), at);
    l.Polygon({{-0.55f, 0}, {-0.3f, 0.35f}, {0.0f, 0.2f}, {0.3f, 0.65f}, {0.55f, 0.3f}, {0.75f, 0}},
              Palette::fireOrange.WithAlpha(0.85f), at);
    l.Polygon({{-0.2f, 0}, {0.05f, 0.15f}, {0.3f, 0.35f}, {0.5f, 0}}, Palette::fireYellow, at);
  });
}

}  // namespace game
