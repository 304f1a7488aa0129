/*
 * Builds the look of shots, skills and blasts in code, as shared shape groups and as particle
 * settings. Shapes are recorded on first use, kept in function statics and handed out again on
 * later calls, while each emitter function fills a fresh definition that its caller may change.
 * Shapes are drawn around the origin, and those with a front point along +x. Later draw calls
 * cover earlier ones, so their order matters.
 */
#include "game/projectiles/ProjectileArt.h"

#include <array>
#include <functional>
#include <vector>

#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"
#include "game/base/GunID.h"

namespace game {

using engine::Color;
using engine::DrawList;
using engine::DrawPlacement;
using engine::EmitterDef;
using engine::Vec2;

namespace {

ProjectileArt::Group Record(const std::function<void(DrawList&, const DrawPlacement&)>& draw) {
  // The group is const behind a shared pointer, so many shots can hold the same shapes without one
  // changing them for the rest.
  return std::make_shared<const engine::ShapeGroup>(engine::ShapeGroup::Record(draw));
}

// A glowing tracer: a soft halo, an ink-edged body and a hot core, `length`
// long and `width` thick, its head at +length/2.
ProjectileArt::Group Tracer(float length, float width, Color body, Color core) {
  return Record([=](DrawList& l, const DrawPlacement& at) {
    Vec2 min{-length * 0.5f, -width * 0.5f};
    // The halo reaches 0.6 widths past the body on every side, which makes it 2.2 widths high; a
    // radius of half that gives round ends.
    l.RoundedRect(min - Vec2{width * 0.6f, width * 0.6f}, {length + width * 1.2f, width * 2.2f}, width * 1.1f,
                  body.WithAlpha(0.28f), at);
    l.RoundedRect(min - Vec2{ShapeArt::kOutline * 0.6f, ShapeArt::kOutline * 0.6f},
                  {length + ShapeArt::kOutline * 1.2f, width + ShapeArt::kOutline * 1.2f}, width * 0.5f,
                  Palette::ink, at);
    l.RoundedRect(min, {length, width}, width * 0.5f, body, at);
    // The core sits toward the head, from 35% to 95% of the length. For a length of 0.4 it runs
    // from x = -0.06 to 0.18.
    l.RoundedRect(min + Vec2{length * 0.35f, width * 0.25f}, {length * 0.6f, width * 0.5f}, width * 0.25f,
                  core, at);
  });
}

// A round pellet with a glow and a highlight.
ProjectileArt::Group Pellet(float radius, Color fill, Color glow) {
  return Record([=](DrawList& l, const DrawPlacement& at) {
    l.Circle({}, radius * 1.9f, glow.WithAlpha(0.3f), at, 20);
    ShapeArt::ShadedCircle(l, {}, radius, fill, at);
  });
}

// A beam bolt: a long bright lance with a halo and rings when `rings`.
ProjectileArt::Group Bolt(float length, float width, Color beam, Color halo, bool rings) {
  return Record([=](DrawList& l, const DrawPlacement& at) {
    l.RoundedRect({-length * 0.5f - width, -width * 1.5f}, {length + 2 * width, width * 3}, width * 1.5f,
                  halo.WithAlpha(0.35f), at);
    // The tail tapers over a fifth of the length and the nose over a tenth, so the lance looks
    // sharper at the back and blunter in front.
    l.Polygon({{-length * 0.5f, 0},
               {-length * 0.3f, width * 0.5f},
               {length * 0.4f, width * 0.5f},
               {length * 0.5f, 0},
               {length * 0.4f, -width * 0.5f},
               {-length * 0.3f, -width * 0.5f}},
              beam, at);
    l.Line({-length * 0.3f, 0}, {length * 0.42f, 0}, width * 0.35f, Palette::fireCore, at);
    // The ring positions are fractions of the length: a bolt of 1.1 has them at about x = -0.2 and
    // 0.055.
    if (rings)
      for (float x : {-0.18f, 0.05f}) l.Ring({x * length, 0}, width * 1.1f, width * 0.25f, halo, at, 16);
  });
}

// A finned missile, nose at +x.
ProjectileArt::Group Missile(float length, Color body, Color fins) {
  return Record([=](DrawList& l, const DrawPlacement& at) {
    // Body height and fins both follow from the length, so a missile scales as a whole: 0.7 long
    // gives h = 0.154.
    float h = length * 0.22f, half = length * 0.5f;
    ShapeArt::ShadedPolygon(
        l, {{-half, -h * 1.4f}, {-half + h, -h * 0.4f}, {-half + h, h * 0.4f}, {-half, h * 1.4f}}, fins, at);
    ShapeArt::ShadedBox(l, {-half + h * 0.5f, -h * 0.5f}, {length * 0.72f, h}, body, at, h * 0.4f);
    // The nose starts at 0.22 of the length from the centre while the body ends at 0.33, and this
    // overlap hides the seam.
    ShapeArt::ShadedPolygon(
        l, {{half - length * 0.28f, -h * 0.5f}, {half, 0}, {half - length * 0.28f, h * 0.5f}}, fins, at);
    l.Circle({-half, 0}, h * 0.55f, Palette::fireYellow.WithAlpha(0.85f), at, 12);
  });
}

// Common base of the one-shot effects. Callers override single fields afterwards, so a field set
// here is only a default for them.
EmitterDef Burst(int count, float life, float speedMin, float speedMax, float sizeStart, Color from,
                 Color to) {
  EmitterDef d;
  d.looping = false;
  d.duration = life;
  d.rate = 0;
  // Everything is emitted at time 0 with no steady rate, and maxParticles equals the count so that
  // the whole burst fits.
  d.bursts = {{0.0f, count}};
  d.maxParticles = count;
  // Lifetimes spread over the upper half of the range, so particles do not vanish together: a life
  // of 0.5 gives 0.25 to 0.5 s.
  d.lifetimeMin = life * 0.5f;
  d.lifetimeMax = life;
  d.speedMin = speedMin;
  d.speedMax = speedMax;
  d.spread = 360;
  d.sizeStart = sizeStart;
  d.sizeEnd = sizeStart * 0.2f;
  d.colorStart = from;
  d.colorEnd = to;
  return d;
}

}  // namespace

// Some guns share a colour, such as S with F and H with C plus, so a colour does not identify a
// gun.
Color ProjectileArt::GunColor(int gunID) {
  switch (gunID) {
    case GUN_S:
      return Palette::fireOrange;
    case GUN_S_Plus:
      return Palette::coin;
    case GUN_F:
      return Palette::fireOrange;
    case GUN_F_Plus:
      return Palette::alienGlow;
    case GUN_C:
      return Palette::fireYellow;
    case GUN_C_PLUS:
      return Palette::fireRed;
    case GUN_L:
      return Palette::laser;
    case GUN_L_Plus:
      return Palette::gem;
    case GUN_H:
      return Palette::fireRed;
    case GUN_H_Plus:
      return Palette::enemyShot;
    default:
      return Palette::playerShot;
  }
}

namespace {
// The shapes of one gun's shot, made once: every shot of that gun shares them.
ProjectileArt::Group MakeShot(int gunID) {
  // F and F plus have no case here and fall to the default tracer, even though GunColor gives them
  // colours.
  switch (gunID) {
    case GUN_S:
      return Pellet(0.1f, Palette::fireOrange, Palette::fireYellow);
    case GUN_S_Plus:
      return Pellet(0.13f, Palette::coin, Palette::fireOrange);
    case GUN_C:
      return Missile(0.7f, Palette::steelLight, Palette::enemyArmor);
    case GUN_C_PLUS:
      return Missile(0.8f, Palette::fireRed, Palette::gunMetal);
    case GUN_L:
      return Bolt(0.9f, 0.12f, Palette::laser, Palette::laser, false);
    case GUN_L_Plus:
      return Bolt(1.1f, 0.16f, Palette::gem, Palette::alienSkin, true);
    case GUN_H:
      return Tracer(0.55f, 0.09f, Palette::fireRed, Palette::fireYellow);
    case GUN_H_Plus:
      return Tracer(0.65f, 0.12f, Palette::enemyShot, Palette::fireCore);
    default:
      return Tracer(0.4f, 0.1f, Palette::playerShot, Palette::fireCore);
  }
}
}  // namespace

ProjectileArt::Group ProjectileArt::Shot(int gunID) {
  // Gun numbers run 1..11; anything else draws as gun M's tracer.
  static const std::array<Group, 12> shots = [] {
    std::array<Group, 12> all;
    // The array size, this loop and the range check below all use 12 and must change together when
    // a gun is added.
    for (int id = 0; id < 12; ++id) all[static_cast<std::size_t>(id)] = MakeShot(id);
    return all;
  }();
  // The range is checked before the cast, since a negative number would turn into a huge index.
  // Both -1 and 12 fall back to slot 0.
  return gunID >= 0 && gunID < 12 ? shots[static_cast<std::size_t>(gunID)] : shots[0];
}

ProjectileArt::Group ProjectileArt::SmallMissile() {
  static const Group shapes = Missile(0.45f, Palette::fireOrange, Palette::gunMetal);
  return shapes;
}

ProjectileArt::Group ProjectileArt::Grenade() {
  static const Group shapes = Record([](DrawList& l, const DrawPlacement& at) {
    ShapeArt::ShadedCircle(l, {}, 0.16f, Palette::gordonHelmet, at);
    // The cap starts at y = 0.12, inside the body of radius 0.16, so no gap shows between them.
    ShapeArt::ShadedBox(l, {-0.05f, 0.12f}, {0.1f, 0.08f}, Palette::steel, at, 0.02f);
    l.Ring({0.09f, 0.2f}, 0.05f, 0.02f, Palette::steelLight, at, 12);
  });
  return shapes;
}

ProjectileArt::Group ProjectileArt::SkillShot() {
  static const Group shapes = Record([](DrawList& l, const DrawPlacement& at) {
    l.Circle({}, 0.55f, Palette::meiiCoat.WithAlpha(0.3f), at, 28);
    // The trail is widest just ahead of the centre and narrows toward -x, so the shot reads as
    // flying along +x. The two bright circles go on top of it.
    l.Polygon({{-0.7f, 0.18f}, {0.1f, 0.32f}, {0.1f, -0.32f}, {-0.7f, -0.18f}},
              Palette::meiiCoat.WithAlpha(0.45f), at);
    l.Circle({0.05f, 0}, 0.32f, Palette::gem, at, 24);
    l.Circle({0.1f, 0}, 0.2f, Palette::fireCore, at, 20);
  });
  return shapes;
}

ProjectileArt::Group ProjectileArt::TargetIcon() {
  static const Group shapes = Record([](DrawList& l, const DrawPlacement& at) {
    // Ink goes down first and a thinner red ring over it, leaving a dark rim that stands out on
    // any background.
    l.Ring({}, 0.42f, 0.1f, Palette::ink, at, 28);
    l.Ring({}, 0.42f, 0.05f, Palette::danger, at, 28);
    for (Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
      l.Line(d * 0.22f, d * 0.6f, 0.1f, Palette::ink, at);
      // The red stroke starts and ends 0.02 inside the ink one, so the outline also closes the
      // tips.
      l.Line(d * 0.24f, d * 0.58f, 0.05f, Palette::danger, at);
    }
    l.Circle({}, 0.05f, Palette::danger, at, 10);
  });
  return shapes;
}

EmitterDef ProjectileArt::HitSparks() {
  EmitterDef d = Burst(10, 0.25f, 2.5f, 5.0f, 0.09f, Palette::fireCore, Palette::fireOrange.WithAlpha(0));
  d.shape = engine::ParticleShape::Spark;
  // Drag slows the fast sparks within their quarter second, which keeps the hit compact.
  d.drag = 3;
  return d;
}

EmitterDef ProjectileArt::ExplosionFire(float size) {
  // Speed, particle size and emitting radius grow with the blast, while count and duration stay
  // fixed. Size 2 throws particles at 3 to 7 units per second.
  EmitterDef d = Burst(28, 0.5f, size * 1.5f, size * 3.5f, size * 0.7f, Palette::fireYellow,
                       Palette::fireRed.WithAlpha(0));
  d.drag = 4;
  d.emitRadius = size * 0.3f;
  return d;
}

EmitterDef ProjectileArt::ExplosionSmoke(float size) {
  EmitterDef d = Burst(10, 0.8f, size * 0.6f, size * 1.6f, size * 0.45f, Palette::smoke.WithAlpha(0.45f),
                       Palette::smoke.WithAlpha(0));
  // Overrides the shrinking set by Burst: smoke doubles from 0.45 to 0.9 of the size as it fades.
  // Its upward gravity makes it rise, and its 0.8 s life outlasts the fire's 0.5 s.
  d.sizeEnd = size * 0.9f;
  d.gravity = {0, 1.5f};
  d.drag = 2;
  d.seed = 7;
  return d;
}

EmitterDef ProjectileArt::ExplosionFlash(float size) {
  // Two wide discs that live a few frames: the blast is brightest before the fireball swells.
  EmitterDef d = Burst(2, 0.1f, 0, 0.01f, size * 3.4f, Palette::fireCore.WithAlpha(0.9f),
                       Palette::fireCore.WithAlpha(0));
  // Raises the 0.05 s minimum that Burst derives from a life of 0.1 s.
  d.lifetimeMin = 0.07f;
  d.sizeEnd = size * 4.0f;
  d.seed = 11;
  return d;
}

EmitterDef ProjectileArt::ExplosionDebris(float size) {
  // Chips of dark metal and earth thrown up and out, spinning, falling back.
  EmitterDef d =
      Burst(9, 0.9f, size * 4.0f, size * 8.0f, size * 0.2f, Palette::ink, Palette::gunMetal.WithAlpha(0));
  d.direction = 90;
  d.spread = 150;
  // Strong enough to bring chips down within their life: at size 1 a chip thrown straight up at 4
  // units per second turns after about 0.18 s, and the shortest life is 0.45 s.
  d.gravity = {0, -22};
  // Chips keep 80% of their size, where Burst would shrink them to a fifth; solid pieces should
  // not melt away.
  d.sizeEnd = size * 0.16f;
  d.shape = engine::ParticleShape::Square;
  d.spinMin = -540;
  d.spinMax = 540;
  d.seed = 13;
  return d;
}

EmitterDef ProjectileArt::MuzzleSparks() {
  EmitterDef d;
  d.duration = 0.2f;
  // At most about 6 sparks live at once (40 per second for 0.14 s), well below the cap of 24.
  d.rate = 40;
  d.maxParticles = 24;
  d.lifetimeMin = 0.06f;
  d.lifetimeMax = 0.14f;
  d.speedMin = 3;
  d.speedMax = 6;
  d.direction = 0;
  d.spread = 40;
  d.sizeStart = 0.07f;
  d.sizeEnd = 0.02f;
  d.colorStart = Palette::fireCore;
  d.colorEnd = Palette::fireOrange.WithAlpha(0);
  d.shape = engine::ParticleShape::Spark;
  // Particles stay in the emitter's own frame, so the sparks move and turn with the muzzle.
  d.worldSpace = false;
  return d;
}

EmitterDef ProjectileArt::Casings() {
  EmitterDef d;
  d.rate = 5;
  d.maxParticles = 8;
  d.lifetimeMin = 0.4f;
  d.lifetimeMax = 0.5f;  // about as long as a casing takes to fall from the gun to the feet
  d.speedMin = 2.5f;
  d.speedMax = 3.5f;
  d.direction = 105;  // up and back over the shoulder
  d.spread = 25;
  // A casing leaving at 3 units per second is about 0.7 units below its start after 0.45 s, so
  // gravity, speed and lifetime have to be tuned together.
  d.gravity = {0, -20};
  d.sizeStart = 0.09f;
  d.sizeEnd = 0.08f;
  d.colorStart = Palette::coin;
  d.colorEnd = Palette::coinDark;
  d.shape = engine::ParticleShape::Square;
  d.spinMin = 360;
  d.spinMax = 900;
  d.seed = 17;
  return d;
}

EmitterDef ProjectileArt::Flame(float reach) {
  EmitterDef d;
  d.duration = 0.1f;
  d.rate = 90;
  d.maxParticles = 96;
  d.lifetimeMin = 0.45f;
  d.lifetimeMax = 0.6f;
  // The 0.6 is lifetimeMax: the fastest particle covers the reach in the longest life, before
  // drag. A reach of 6 gives 8.5 to 10 units per second. Changing the lifetime alone would change
  // the flame's length.
  d.speedMin = reach / 0.6f * 0.85f;
  d.speedMax = reach / 0.6f;
  d.direction = 0;
  d.spread = 14;
  d.sizeStart = 0.25f;
  d.sizeEnd = 1.1f;
  d.colorStart = Palette::fireYellow;
  d.colorEnd = Palette::fireRed.WithAlpha(0);
  d.drag = 0.4f;
  d.worldSpace = false;
  d.seed = 11;
  return d;
}

EmitterDef ProjectileArt::FireEmbers(float reach) {
  // Speed, lifetime, drag and the local frame come from Flame, so embers keep pace with the fire
  // and any tuning there reaches them too.
  EmitterDef d = Flame(reach);
  d.rate = 30;
  d.maxParticles = 40;
  d.spread = 30;
  d.sizeStart = 0.08f;
  d.sizeEnd = 0.03f;
  d.colorStart = Palette::fireCore;
  d.colorEnd = Palette::fireOrange.WithAlpha(0);
  d.gravity = {0, 2};
  d.shape = engine::ParticleShape::Spark;
  // A seed other than the flame's keeps the embers from repeating its random pattern.
  d.seed = 12;
  return d;
}

EmitterDef ProjectileArt::SkillCharge() {
  EmitterDef d;
  d.duration = 0.2f;
  d.rate = 70;
  d.maxParticles = 40;
  d.lifetimeMin = 0.15f;
  d.lifetimeMax = 0.3f;
  d.speedMin = 0.5f;
  d.speedMax = 1.5f;
  d.spread = 360;
  // Particles start anywhere within half a unit and drift slowly, so they gather as a cloud around
  // the emitter.
  d.emitRadius = 0.5f;
  d.sizeStart = 0.14f;
  d.sizeEnd = 0.02f;
  d.colorStart = Palette::gem;
  d.colorEnd = Palette::meiiCoat.WithAlpha(0);
  d.useRealTime = true;  // the charge plays in slow motion at full speed
  d.worldSpace = false;
  return d;
}

EmitterDef ProjectileArt::SkillBurst() {
  EmitterDef d = Burst(36, 0.6f, 3, 7, 0.3f, Palette::gem, Palette::meiiCoat.WithAlpha(0));
  d.drag = 3;
  return d;
}

EmitterDef ProjectileArt::EnergyField(float radius) {
  EmitterDef d;
  d.duration = 1;
  d.rate = 30;
  d.maxParticles = 60;
  d.lifetimeMin = 0.5f;
  d.lifetimeMax = 0.9f;
  d.speedMin = 0.2f;
  d.speedMax = 0.8f;
  d.spread = 360;
  // Only the emitting area follows the radius; the rate stays at 30, so a larger field looks
  // thinner.
  d.emitRadius = radius;
  d.sizeStart = 0.2f;
  d.sizeEnd = 0.05f;
  d.colorStart = Palette::gem.WithAlpha(0.8f);
  d.colorEnd = Palette::meiiCoat.WithAlpha(0);
  d.gravity = {0, 0.6f};
  return d;
}

EmitterDef ProjectileArt::MissileTrail() {
  EmitterDef d;
  d.duration = 1;
  d.rate = 40;
  d.maxParticles = 40;
  d.lifetimeMin = 0.25f;
  d.lifetimeMax = 0.45f;
  d.speedMin = 0.1f;
  d.speedMax = 0.4f;
  // Smoke leaves backwards, since the missile shapes have their nose at +x.
  d.direction = 180;
  d.spread = 30;
  d.sizeStart = 0.15f;
  // Puffs more than double in size while fading out, so the trail widens and thins behind the
  // missile.
  d.sizeEnd = 0.35f;
  d.colorStart = Palette::smoke.WithAlpha(0.7f);
  d.colorEnd = Palette::smoke.WithAlpha(0);
  return d;
}

}  // namespace game
