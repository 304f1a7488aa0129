/*
 * Builds the enemies' small pictures as recorded shape groups, and fills in the settings of two
 * particle bursts. A picture goes through Group(), which records a drawing function into a shared,
 * read-only group. Pictures of fixed size sit in function-local statics, recorded at the first
 * call and handed out again after that. Those that take a size or length are recorded anew at each
 * call. Coordinates are local, with y up, and the shapes in a picture are listed back to front, so
 * their order matters.
 */
#include "game/enemies/EnemyArt.h"

#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"

namespace game {

using engine::DrawList;
using engine::DrawPlacement;
using engine::Vec2;

namespace {
// The group is const because one recording may be held by many enemies at once, so no holder can
// change the picture for the others.
std::shared_ptr<const engine::ShapeGroup> Group(
    const std::function<void(DrawList&, const DrawPlacement&)>& draw) {
  return std::make_shared<const engine::ShapeGroup>(engine::ShapeGroup::Record(draw));
}
}  // namespace

std::shared_ptr<const engine::ShapeGroup> EnemyArt::HealthFrame() {
  // Made once: every enemy shares it.
  static const std::shared_ptr<const engine::ShapeGroup> shapes =
      Group([](DrawList& l, const DrawPlacement& at) {
        // The panel is wider than the fill by the pad on each side: 1.0 x 0.12 becomes 1.1 x 0.22,
        // so a full bar still shows a border.
        Vec2 pad{0.05f, 0.05f};
        Vec2 size = kBarSize + pad * 2;
        // The ink plate is larger than the panel by one outline width in total, which leaves a rim
        // of half that width on each side once the panel covers it.
        l.RoundedRect(size * -0.5f - Vec2{ShapeArt::kOutline, ShapeArt::kOutline} * 0.5f,
                      size + Vec2{ShapeArt::kOutline, ShapeArt::kOutline}, 0.06f, Palette::ink, at);
        l.RoundedRect(size * -0.5f, size, 0.05f, Palette::panel, at);
      });
  return shapes;
}

std::shared_ptr<const engine::ShapeGroup> EnemyArt::HealthFill() {
  // Made once: every enemy shares it.
  static const std::shared_ptr<const engine::ShapeGroup> shapes =
      Group([](DrawList& l, const DrawPlacement& at) {
        // Starts at x = 0 instead of being centred, because the health code scales the bar's x by
        // the remaining fraction. At 0.6 the fill spans 0 to 0.6 and its left end stays put.
        l.RectGradient({0, -kBarSize.y / 2}, kBarSize, Palette::Shade(Palette::danger, -0.25f),
                       Palette::Shade(Palette::danger, 0.2f), at);
        // The gloss strip runs from y = 0.018 to 0.048, inside the fill's upper edge at 0.06. It
        // has the fill's full width, so both shrink together.
        l.Rect({0, kBarSize.y * 0.15f}, {kBarSize.x, kBarSize.y * 0.25f}, Palette::highlight, at);
      });
  return shapes;
}

// Not kept in a static, since the shape depends on `size`. Each call records a new group, so a
// caller should hold on to the result rather than ask again each frame.
std::shared_ptr<const engine::ShapeGroup> EnemyArt::IceBlock(Vec2 size) {
  return Group([size](DrawList& l, const DrawPlacement& at) {
    // `w` is half the width but `h` is the full height, which puts the origin at the bottom
    // centre. A size of 1 x 2 gives bottom corners at (-0.5, 0) and (0.5, 0) and a top at y = 2.
    float w = size.x / 2, h = size.y;
    // The uneven factors make the block look rough. The sides bulge a little past the given size,
    // up to 1.08 times the half width on the left.
    std::vector<Vec2> block{{-w, 0},
                            {w, 0},
                            {w * 1.05f, h * 0.7f},
                            {w * 0.6f, h},
                            {-w * 0.7f, h * 0.96f},
                            {-w * 1.08f, h * 0.55f}};
    l.Polygon(block, Palette::ice, at);
    l.Outline(block, ShapeArt::kOutline, Palette::Shade(Palette::ice, -0.35f), at);
    l.Polygon(
        {{-w * 0.6f, h * 0.2f}, {-w * 0.35f, h * 0.25f}, {-w * 0.5f, h * 0.85f}, {-w * 0.75f, h * 0.8f}},
        Palette::iceLight, at);
    l.Line({w * 0.2f, h * 0.9f}, {w * 0.7f, h * 0.55f}, 0.05f, Palette::iceLight, at);
  });
}

std::shared_ptr<const engine::ShapeGroup> EnemyArt::MuzzleFlash(float length) {
  return Group([length](DrawList& l, const DrawPlacement& at) {
    // The tip lies at x = r and the tail at -0.2 r. A length of 1 therefore reaches from -0.1 to
    // 0.5, mostly ahead of the origin.
    float r = length * 0.5f;
    l.Polygon({{-r * 0.2f, 0},
               {0, r * 0.45f},
               {r * 0.35f, r * 0.2f},
               {r, 0},
               {r * 0.35f, -r * 0.2f},
               {0, -r * 0.45f}},
              Palette::fireOrange, at);
    // The inner flame repeats the star at a smaller scale and ends at 0.7 r, so the orange stays
    // visible around it and at the tip.
    l.Polygon({{0, 0}, {r * 0.2f, r * 0.22f}, {r * 0.7f, 0}, {r * 0.2f, -r * 0.22f}}, Palette::fireYellow,
              at);
    l.Circle({r * 0.1f, 0}, r * 0.16f, Palette::fireCore, at, 12);
  });
}

std::shared_ptr<const engine::ShapeGroup> EnemyArt::EnemyShot() {
  // Made once: every enemy shares it.
  static const std::shared_ptr<const engine::ShapeGroup> shapes =
      Group([](DrawList& l, const DrawPlacement& at) {
        // In all three layers the corner radius is half the height, which rounds the ends fully.
        // The bright core sits off centre towards +x, the direction of flight.
        l.RoundedRect({-0.2f, -0.08f}, {0.4f, 0.16f}, 0.08f, Palette::Shade(Palette::enemyShot, -0.3f), at);
        l.RoundedRect({-0.17f, -0.055f}, {0.34f, 0.11f}, 0.055f, Palette::enemyShot, at);
        l.RoundedRect({-0.02f, -0.03f}, {0.18f, 0.06f}, 0.03f, Palette::fireCore, at);
      });
  return shapes;
}

std::shared_ptr<const engine::ShapeGroup> EnemyArt::Rocket() {
  static const std::shared_ptr<const engine::ShapeGroup> shapes = Group([](DrawList& l,
                                                                           const DrawPlacement& at) {
    // The outline is drawn before the fill, so the body covers whatever part of the stroke falls
    // inside it.
    std::vector<Vec2> body{{-0.24f, 0}, {-0.14f, 0.07f}, {0.16f, 0.07f}, {0.16f, -0.07f}, {-0.14f, -0.07f}};
    l.Outline(body, ShapeArt::kOutline, Palette::ink, at);
    l.Polygon(body, Palette::steelLight, at);
    l.Polygon({{-0.24f, 0}, {-0.14f, 0.07f}, {-0.14f, -0.07f}}, Palette::danger, at);
    l.Polygon({{0.1f, 0.07f}, {0.2f, 0.13f}, {0.16f, 0.07f}}, Palette::enemyArmor, at);
    l.Polygon({{0.1f, -0.07f}, {0.2f, -0.13f}, {0.16f, -0.07f}}, Palette::enemyArmor, at);
    // The exhaust begins at the body's rear edge, x = 0.16, and trails to 0.32, opposite the nose
    // at -0.24.
    l.Polygon({{0.16f, 0.05f}, {0.32f, 0}, {0.16f, -0.05f}}, Palette::fireOrange, at);
    l.Circle({0.2f, 0}, 0.03f, Palette::fireCore, at, 8);
  });
  return shapes;
}

std::shared_ptr<const engine::ShapeGroup> EnemyArt::FlyerGun() {
  static const std::shared_ptr<const engine::ShapeGroup> shapes =
      Group([](DrawList& l, const DrawPlacement& at) {
        // The barrel ends exactly at x = 0, under the hub, so rotating the object about its origin
        // swings the barrel around the hub.
        ShapeArt::ShadedBox(l, {-0.55f, -0.06f}, {0.55f, 0.12f}, Palette::gunMetal, at, 0.03f);
        ShapeArt::ShadedCircle(l, {0, 0}, 0.13f, Palette::steelDark, at);
        l.Circle({0, 0}, 0.05f, Palette::enemyArmor, at, 10);
      });
  return shapes;
}

std::shared_ptr<const engine::ShapeGroup> EnemyArt::Bomb() {
  static const std::shared_ptr<const engine::ShapeGroup> shapes =
      Group([](DrawList& l, const DrawPlacement& at) {
        l.Polygon({{-0.12f, 0.14f}, {0.12f, 0.14f}, {0.06f, 0.04f}, {-0.06f, 0.04f}}, Palette::steelDark, at);
        // The body spans y = -0.22 to 0.10 and overlaps the lower end of the fins, which start at
        // 0.04, so no gap shows between them.
        ShapeArt::ShadedCircle(l, {0, -0.06f}, 0.16f, Palette::gunMetal, at);
        l.Rect({-0.16f, -0.08f}, {0.32f, 0.05f}, Palette::enemyArmor, at);
        l.Circle({-0.05f, 0.0f}, 0.035f, Palette::highlight, at, 8);
      });
  return shapes;
}

std::shared_ptr<const engine::ShapeGroup> EnemyArt::DroneShot() {
  static const std::shared_ptr<const engine::ShapeGroup> shapes =
      Group([](DrawList& l, const DrawPlacement& at) {
        // The dark disc is 0.04 larger in radius than the one above it, which leaves a rim around
        // the glowing orb.
        l.Circle({0, 0}, 0.14f, Palette::Shade(Palette::enemyShot, -0.35f), at, 14);
        l.Circle({0, 0}, 0.1f, Palette::enemyShot, at, 14);
        l.Circle({0.02f, 0.02f}, 0.045f, Palette::fireCore, at, 10);
      });
  return shapes;
}

engine::EmitterDef EnemyArt::WormSplash() {
  engine::EmitterDef d;
  d.looping = false;
  d.duration = 0.6f;
  // With no steady rate, the particles come from the single burst of 16 at time zero. The cap
  // below equals that count, so raise both together.
  d.rate = 0;
  d.bursts = {{0.0f, 16}};
  d.maxParticles = 16;
  d.lifetimeMin = 0.3f;
  d.lifetimeMax = 0.6f;
  d.speedMin = 1.5f;
  d.speedMax = 3.5f;
  d.spread = 360;
  d.sizeStart = 0.18f;
  d.sizeEnd = 0.04f;
  d.colorStart = Palette::alienGlow;
  d.colorEnd = Palette::alienSkin.WithAlpha(0);
  d.gravity = {0, -6};
  d.drag = 2;
  return d;
}

engine::EmitterDef EnemyArt::BombFuse() {
  engine::EmitterDef d;
  // Loops because the fall has no fixed length; the emitter does not end by itself.
  d.looping = true;
  d.duration = 1;
  // At 30 sparks a second living at most 0.4 s, about 12 are alive at once, well under the cap of
  // 24.
  d.rate = 30;
  d.maxParticles = 24;
  d.lifetimeMin = 0.2f;
  d.lifetimeMax = 0.4f;
  d.speedMin = 0.5f;
  d.speedMax = 1.5f;
  d.spread = 60;
  d.direction = 90;
  d.sizeStart = 0.1f;
  d.sizeEnd = 0.02f;
  d.colorStart = Palette::fireYellow;
  d.colorEnd = Palette::fireRed.WithAlpha(0);
  return d;
}

}  // namespace game
