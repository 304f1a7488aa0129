/*
 * Records the parts' pictures as vector shapes around each part's own origin. Later shapes are
 * drawn over earlier ones and cover their seams, so the order of the calls matters.
 */
#include "game/bosses/FlyBossArt.h"

#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"

namespace game {

using engine::DrawList;
using engine::DrawPlacement;
using engine::Vec2;

namespace {

std::shared_ptr<engine::ShapeGroup> Group(const std::function<void(DrawList&, const DrawPlacement&)>& draw) {
  return std::make_shared<engine::ShapeGroup>(engine::ShapeGroup::Record(draw));
}

}  // namespace

std::shared_ptr<engine::ShapeGroup> FlyBossArt::Cannon() {
  return Group([](DrawList& l, const DrawPlacement& at) {
    // Boxes are a corner and a size: the barrel runs from x -1.15 to -0.15, so its inner end lies
    // under the hub circle of radius 0.32.
    ShapeArt::ShadedBox(l, {-1.15f, -0.12f}, {1.0f, 0.24f}, Palette::gunMetal, at, 0.05f);
    ShapeArt::ShadedBox(l, {-1.3f, -0.16f}, {0.2f, 0.32f}, Palette::steelDark, at, 0.04f);
    ShapeArt::ShadedCircle(l, {0, 0}, 0.32f, Palette::steel, at);
    l.Circle({0, 0}, 0.12f, Palette::enemyArmor, at, 16);
  });
}

std::shared_ptr<engine::ShapeGroup> FlyBossArt::Shell() {
  return Group([](DrawList& l, const DrawPlacement& at) {
    // Drawn first: the flame starts at x 0.2 and the body reaches 0.25, which hides the joint.
    l.Polygon({{0.2f, 0.16f}, {0.9f, 0.0f}, {0.2f, -0.16f}}, Palette::fireOrange.WithAlpha(0.6f), at);
    ShapeArt::ShadedPolygon(l,
                            {{-0.35f, 0}, {-0.15f, 0.17f}, {0.25f, 0.17f}, {0.25f, -0.17f}, {-0.15f, -0.17f}},
                            Palette::enemyArmor, at);
    l.Circle({-0.1f, 0}, 0.07f, Palette::fireCore, at, 12);
  });
}

std::shared_ptr<engine::ShapeGroup> FlyBossArt::Rocket() {
  return Group([](DrawList& l, const DrawPlacement& at) {
    // Flame on top (it falls nose first), then the body, fins and the warhead.
    l.Polygon({{-0.14f, 0.4f}, {0.14f, 0.4f}, {0.0f, 0.95f}}, Palette::fireOrange, at);
    // The core shares the outer flame's base line at y 0.4 but is half as wide, so it sits inside.
    l.Polygon({{-0.07f, 0.4f}, {0.07f, 0.4f}, {0.0f, 0.7f}}, Palette::fireCore, at);
    ShapeArt::ShadedPolygon(l, {{-0.3f, 0.42f}, {-0.14f, 0.15f}, {-0.14f, 0.42f}}, Palette::steelDark, at);
    ShapeArt::ShadedPolygon(l, {{0.3f, 0.42f}, {0.14f, 0.42f}, {0.14f, 0.15f}}, Palette::steelDark, at);
    // The body spans y -0.3 to 0.42, covering the flame's base and meeting the warhead at -0.3; a
    // change to one of these numbers means moving the others.
    ShapeArt::ShadedBox(l, {-0.15f, -0.3f}, {0.3f, 0.72f}, Palette::steel, at, 0.06f);
    ShapeArt::ShadedPolygon(l, {{-0.15f, -0.3f}, {0.15f, -0.3f}, {0.0f, -0.6f}}, Palette::danger, at);
  });
}

std::shared_ptr<engine::ShapeGroup> FlyBossArt::PatternOrb() {
  return Group([](DrawList& l, const DrawPlacement& at) {
    l.Circle({0, 0}, 0.3f, Palette::enemyShot.WithAlpha(0.35f), at, 20);
    // A disc larger by kOutline lies under the orb, so a ring of ink that wide stays visible.
    l.Circle({0, 0}, 0.2f + ShapeArt::kOutline, Palette::ink, at, 20);
    l.Circle({0, 0}, 0.2f, Palette::enemyShot, at, 20);
    l.Circle({-0.05f, 0.05f}, 0.09f, Palette::fireCore, at, 12);
  });
}

}  // namespace game
