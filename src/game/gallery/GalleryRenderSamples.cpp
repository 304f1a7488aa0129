/*
 * Fills seven gallery cards that show what the renderer can do, from plain shapes and text to
 * particles, camera shake and a drawn imitation of the screen transitions. Each builder hangs
 * child objects under the card's root and leaves captions and shapes to GalleryPainter callbacks,
 * which compute their motion from the time passed in and keep no state. Motion that needs state
 * lives in two components: Spin for the coins, and Firefight, which sets off emitters and shakes
 * the main camera's rig while its card is near the view.
 */
#include "game/gallery/GalleryRenderSamples.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/camera/CameraRig.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"
#include "game/gallery/GalleryPainter.h"
#include "game/gallery/GallerySamples.h"

namespace game {

namespace {

using engine::Color;
using engine::DrawList;
using engine::DrawPlacement;
using engine::Vec2;

/// Turns its object at a steady rate and bobs it up and down (coins, props).
class Spin : public engine::Component {
 public:
  Spin(float degrees, float bob, float phase) : degreesPerSecond(degrees), bobHeight(bob), phase_(phase) {}
  float degreesPerSecond;
  float bobHeight;
  // The resting place is read when the component starts, so the object must be positioned before
  // that.
  void Start() override { base_ = transform().localPosition(); }
  void Update() override {
    t_ += time().unscaledDeltaTime();
    transform().SetLocalRotation(transform().localRotation() + degreesPerSecond * time().unscaledDeltaTime());
    // Worked out from base_ each frame rather than added to the last position, so the bobbing
    // cannot drift. One bob takes 2π / 3, about 2.1 seconds.
    transform().SetLocalPosition(base_ + Vec2{0, bobHeight * std::sin(t_ * 3.0f + phase_)});
  }

 private:
  float phase_;
  float t_ = 0;
  Vec2 base_;
};

// Compares the horizontal distance alone, and is false when the scene has no main camera.
bool CameraNear(engine::Component& c) {
  engine::Camera* cam = engine::Camera::Main(c.scene());
  return cam && std::fabs(cam->transform().position().x - c.transform().position().x) < 12.0f;
}

/// The shake sample's actors: a soldier firing (shake preset 0 with each shot)
/// and a tank blowing up now and then (preset 1), while their card is in view.
class Firefight : public engine::Component {
 public:
  engine::ObjectRef muzzle, blast;
  void Update() override {
    float dt = time().unscaledDeltaTime();
    // The timers also run while the card is out of view. They are then far below zero, so a shot
    // and a blast go off in the first frame the camera is near.
    shot_ -= dt;
    boom_ -= dt;
    // This also guarantees a main camera for the next line, which uses it without a check.
    if (!CameraNear(*this)) return;
    auto* rig = engine::Camera::Main(scene())->GetComponent<engine::CameraRig>();
    if (shot_ <= 0) {
      // The wait is set and not added to, so a long absence gives one shot and not a volley to
      // catch up.
      shot_ = 0.35f;
      if (muzzle)
        if (auto* e = muzzle->GetComponent<engine::ParticleEmitter>()) e->Emit(6);
      if (rig) rig->Shake(0);
    }
    if (boom_ <= 0) {
      boom_ = 2.6f;
      if (blast)
        if (auto* e = blast->GetComponent<engine::ParticleEmitter>()) e->Emit(60);
      if (rig) rig->Shake(1);
    }
  }

 private:
  float shot_ = 0.2f, boom_ = 1.0f;
};

engine::Object& Child(const GalleryCard& card, const char* name, Vec2 at) {
  engine::Object& o = card.scene.CreateObject(name, &card.root);
  o.transform().SetLocalPosition(at);
  return o;
}

// The smallest caption that still reads on a phone: about 19 px on a 720-line screen.
constexpr float kReadableCaption = 0.26f;

void Label(DrawList& l, const DrawPlacement& at, Vec2 local, const char* text, float size, Color color,
           engine::TextAlign align = engine::TextAlign::Center) {
  // Smaller requests are raised to the readable size: the captions asking for 0.2 or 0.22 come out
  // at 0.26. The outline follows the raised size.
  size = std::max(size, kReadableCaption);
  l.Text(text, at.matrix.Apply(local), size, color, align, at, Palette::ink, size * 0.08f);
}

// Puts 2 * spikes points round the centre, even ones on the outer radius and odd ones on the
// inner. Five spikes give 10 points 36 degrees apart, the first at 90 degrees, so that a tip
// points straight up.
std::vector<Vec2> Star(Vec2 c, float outer, float inner, int spikes) {
  std::vector<Vec2> p;
  for (int i = 0; i < 2 * spikes; ++i)
    p.push_back(c + Vec2::FromAngle(90.0f + 180.0f * i / spikes) * (i % 2 ? inner : outer));
  return p;
}

void ShapesSample(const GalleryCard& card) {
  Child(card, "Shapes", {0, 0})
      .AddComponent<GalleryPainter>([](DrawList& l, const DrawPlacement& at, float t) {
        ShapeArt::ShadedPolygon(l, Star({-1.8f, 0.55f}, 0.85f, 0.38f, 5), Palette::coin, at);
        ShapeArt::ShadedBox(l, {-0.55f, 0.0f}, {1.1f, 1.1f}, Palette::buttonBlue, at, 0.25f);
        l.RectGradient({0.9f, -0.05f}, {1.5f, 1.2f}, Palette::fireRed, Palette::fireYellow, at);
        // The frame repeats the gradient's corners: 0.9 + 1.5 = 2.4 and -0.05 + 1.2 = 1.15.
        l.Outline({{0.9f, -0.05f}, {2.4f, -0.05f}, {2.4f, 1.15f}, {0.9f, 1.15f}}, 0.06f, Palette::ink, at);
        // A cool-down dial: the pie sweeps, the ring frames it.
        float sweep = std::fmod(t * 90.0f, 360.0f);
        l.Circle({-1.8f, -1.0f}, 0.55f, Palette::panelLight, at, 32);
        // The pie starts at 90 degrees, the top, and its negative sweep runs clockwise. At 90
        // degrees a second the dial fills in 4 seconds and starts over.
        l.Pie({-1.8f, -1.0f}, 0.55f, 90, -sweep, Palette::health, at);
        l.Ring({-1.8f, -1.0f}, 0.58f, 0.08f, Palette::ink, at, 32);
        // A concave outline and a mitred zig-zag.
        std::vector<Vec2> ell = {{-0.6f, -1.5f},   {0.4f, -1.5f},    {0.4f, -1.15f},
                                 {-0.25f, -1.15f}, {-0.25f, -0.45f}, {-0.6f, -0.45f}};
        ShapeArt::ShadedPolygon(l, ell, Palette::health, at);
        std::vector<Vec2> zig;
        // Odd points are high and even ones low, 0.3 apart, from x = 0.9 to 2.4.
        for (int i = 0; i < 6; ++i) zig.push_back({0.9f + i * 0.3f, i % 2 ? -0.55f : -1.35f});
        l.Outline(zig, 0.12f, Palette::laser, at, false);
      });
}

void TextSample(const GalleryCard& card) {
  Child(card, "Text", {0, 0}).AddComponent<GalleryPainter>([](DrawList& l, const DrawPlacement& at, float t) {
    Label(l, at, {0, 0.85f}, "射击 Salvo!", 0.62f, Palette::textGold);
    l.Text("你没有足够的钻石", at.matrix.Apply({0, 0.05f}), 0.4f, Palette::text, engine::TextAlign::Center,
           at);
    l.Text("Stage 1-1  普通难度", at.matrix.Apply({0, -0.5f}), 0.3f, Palette::textDim,
           engine::TextAlign::Center, at);
    // A guide line at x = 0.9, the anchor shared by the three texts below, which shows how each
    // alignment lies about the same point.
    l.Line({0.9f, -0.7f}, {0.9f, -1.6f}, 0.025f, Palette::panelBorder, at);
    l.Text("左 Left", at.matrix.Apply({0.9f, -0.95f}), 0.26f, Palette::gem, engine::TextAlign::Left, at);
    l.Text("居中 Centre", at.matrix.Apply({0.9f, -1.22f}), 0.26f, Palette::coin, engine::TextAlign::Center,
           at);
    l.Text("Right 右", at.matrix.Apply({0.9f, -1.5f}), 0.26f, Palette::danger, engine::TextAlign::Right, at);
    char count[24];
    // Counts 37 a second; the modulo keeps it to the five digits of the format, starting again
    // from 00000 after about 45 minutes.
    std::snprintf(count, sizeof count, "%05d", static_cast<int>(t * 37.0f) % 100000);
    Label(l, at, {-1.6f, -1.3f}, count, 0.4f, Palette::coin);
  });
}

engine::EmitterDef Fire() {
  engine::EmitterDef d;
  // At 70 a second and at most 0.9 seconds of life about 63 flames are alive at once, well under
  // the limit of 160.
  d.rate = 70;
  d.maxParticles = 160;
  d.lifetimeMin = 0.5f;
  d.lifetimeMax = 0.9f;
  d.speedMin = 0.6f;
  d.speedMax = 1.4f;
  d.spread = 35;
  d.emitRadius = 0.18f;
  d.sizeStart = 0.42f;
  d.sizeEnd = 0.08f;
  d.colorStart = Palette::fireYellow;
  // The end color has no alpha, so the flames fade away instead of vanishing at full strength.
  d.colorEnd = Palette::fireRed.WithAlpha(0);
  // An upward pull, against the usual sense of gravity, makes the flames rise faster as they go.
  d.gravity = {0, 0.6f};
  return d;
}

engine::EmitterDef Sparks() {
  engine::EmitterDef d;
  d.rate = 0;
  d.duration = 1.2f;
  // With the rate at 0 the sparks come from this burst alone, 26 at the start of the 1.2 seconds.
  // None lives longer than 0.8, so the air is empty again before that time is over.
  d.bursts = {{0.0f, 26}};
  d.lifetimeMin = 0.4f;
  d.lifetimeMax = 0.8f;
  d.speedMin = 2.5f;
  d.speedMax = 4.5f;
  d.spread = 360;
  d.gravity = {0, -6};
  d.drag = 1.5f;
  d.sizeStart = 0.08f;
  d.sizeEnd = 0.03f;
  d.colorStart = Palette::fireCore;
  d.colorEnd = Palette::fireOrange.WithAlpha(0.2f);
  d.shape = engine::ParticleShape::Spark;
  return d;
}

engine::EmitterDef Smoke() {
  engine::EmitterDef d;
  d.rate = 9;
  d.lifetimeMin = 1.6f;
  d.lifetimeMax = 2.4f;
  d.speedMin = 0.3f;
  d.speedMax = 0.6f;
  d.spread = 40;
  d.sizeStart = 0.3f;
  // Smoke grows to about three times its size while its alpha falls to 0, so it thins out as it
  // spreads.
  d.sizeEnd = 0.95f;
  d.colorStart = Palette::smoke.WithAlpha(0.7f);
  d.colorEnd = Palette::smoke.WithAlpha(0);
  d.shape = engine::ParticleShape::Square;
  d.spinMin = -60;
  d.spinMax = 60;
  // The smoke runs on real time, as its caption says; the fire and spark recipes leave this
  // setting alone.
  d.useRealTime = true;
  return d;
}

void ParticlesSample(const GalleryCard& card) {
  Child(card, "Fire", {-1.7f, -1.2f}).AddComponent<engine::ParticleEmitter>(Fire());
  Child(card, "Sparks", {0, -0.1f}).AddComponent<engine::ParticleEmitter>(Sparks());
  Child(card, "Smoke", {1.7f, -1.2f}).AddComponent<engine::ParticleEmitter>(Smoke());
  Child(card, "Labels", {0, 0}).AddComponent<GalleryPainter>([](DrawList& l, const DrawPlacement& at, float) {
    // The fire's base: its top is at -1.45 + 0.25 = -1.2, exactly where the fire's emitter stands,
    // and its middle is at the same x of -1.7.
    l.RoundedRect({-2.1f, -1.45f}, {0.8f, 0.25f}, 0.08f, Palette::steelDark, at);
    Label(l, at, {-1.7f, 1.2f}, "火焰", 0.26f, Palette::textDim);
    Label(l, at, {0, 1.2f}, "火花 burst", 0.26f, Palette::textDim);
    Label(l, at, {1.7f, 1.2f}, "烟 real time", 0.26f, Palette::textDim);
  });
}

void ShakeSample(const GalleryCard& card) {
  auto& soldier = Child(card, "Gunner", {-1.9f, -1.5f});
  soldier.AddComponent<engine::SpriteRenderer>(
      ShapeArt::Soldier({Palette::gordonCoat, Palette::gordonHelmet, Palette::skin, true}));
  auto& tank = Child(card, "Tank", {1.1f, -1.5f});
  tank.transform().SetLocalScale({0.65f, 0.65f});
  tank.AddComponent<engine::SpriteRenderer>(ShapeArt::Tank());
  engine::EmitterDef flash;
  // No particles of its own accord: the flash appears when Firefight calls Emit.
  flash.rate = 0;
  flash.looping = true;
  flash.direction = 0;
  flash.spread = 25;
  flash.speedMin = 3;
  flash.speedMax = 6;
  flash.lifetimeMin = 0.08f;
  flash.lifetimeMax = 0.16f;
  flash.sizeStart = 0.16f;
  flash.sizeEnd = 0.05f;
  flash.colorStart = Palette::playerShot;
  flash.colorEnd = Palette::fireOrange.WithAlpha(0);
  flash.shape = engine::ParticleShape::Spark;
  auto& muzzle = Child(card, "Muzzle", {-1.0f, -0.53f});
  muzzle.AddComponent<engine::ParticleEmitter>(flash);
  // Starts from the fire's recipe and changes what a blast needs. Colors, lifetimes, end size and
  // the upward pull stay those of Fire, so a change there shows here too.
  engine::EmitterDef boom = Fire();
  boom.rate = 0;
  boom.spread = 360;
  boom.speedMin = 0.8f;
  boom.speedMax = 2.6f;
  boom.sizeStart = 0.6f;
  boom.drag = 2;
  // Room for two blasts of 60. They are 2.6 seconds apart and a particle lives at most 0.9, so one
  // blast is gone before the next.
  boom.maxParticles = 120;
  auto& blast = Child(card, "Blast", {1.2f, -0.7f});
  blast.AddComponent<engine::ParticleEmitter>(boom);
  // Placed at the card's centre, since the distance to the camera is measured from this object.
  auto& fight = Child(card, "Firefight", {0, 0}).AddComponent<Firefight>();
  fight.muzzle = muzzle.ref();
  fight.blast = blast.ref();
  Child(card, "Caption", {0, 0})
      .AddComponent<GalleryPainter>([](DrawList& l, const DrawPlacement& at, float) {
        Label(l, at, {0, 1.0f}, "预设 0 射击 · 预设 1 爆炸", 0.3f, Palette::text);
        l.Rect({-2.6f, -1.55f}, {5.2f, 0.08f}, Palette::jungleGround, at);
      });
}

void TransitionSample(const GalleryCard& card) {
  Child(card, "Iris", {0, 0}).AddComponent<GalleryPainter>([](DrawList& l, const DrawPlacement& at, float t) {
    // Two little screens: a circle wipe and a fade, covering and revealing in turn.
    float phase = std::fmod(t, 2.4f) / 1.2f;
    // Folds the phase from 0..2 into a rise and a fall: 0.5 and 1.5 both give a cover of 0.5, so
    // each screen closes in 1.2 seconds and opens in the next 1.2.
    float cover = phase < 1 ? phase : 2 - phase;
    for (int side = 0; side < 2; ++side) {
      Vec2 min{side == 0 ? -2.25f : 0.25f, -0.95f}, size{2.0f, 1.6f};
      l.RectGradient(min, size, Palette::desertSkyBottom, Palette::skyTop, at);
      l.Rect(min, {size.x, 0.35f}, Palette::desertGround, at);
      ShapeArt::ShadedCircle(l, min + Vec2{1.45f, 1.15f}, 0.2f, Palette::fireYellow, at);
      ShapeArt::ShadedBox(l, min + Vec2{0.4f, 0.35f}, {0.45f, 0.45f}, Palette::wood, at, 0.05f);
      if (side == 0) {
        // The wipe is a ring from the open circle out to the screen's corners;
        // the card's own panel masks what the ring draws beyond the screen.
        Vec2 half = size * 0.5f, c = min + half;
        // far is half the screen's diagonal and a little more, so the ring reaches into the
        // corners: for half sizes 1 and 0.8 it is about 1.30. At a cover of 0.5 the hole has a
        // radius of 0.65.
        float far = half.Length() + 0.02f, open = (1 - cover) * far;
        // The ring is given by the middle of its band and its width, here 0.975 and 0.65. At a
        // cover of 0 the band has no width and is left out.
        if (cover > 0) l.Ring(c, (open + far) * 0.5f, far - open, Palette::ink, at, 48);
        Color card = Palette::panel.WithAlpha(1);
        // How far the ring sticks out beyond the screen, about 0.30 at the sides and 0.50 above
        // and below. The four strips are just that wide; the lower and upper ones also take the
        // corners.
        float mx = far - half.x, my = far - half.y;
        l.Rect(min - Vec2{mx, my}, {size.x + 2 * mx, my}, card, at);
        l.Rect(min + Vec2{-mx, size.y}, {size.x + 2 * mx, my}, card, at);
        l.Rect(min - Vec2{mx, 0}, {mx, size.y}, card, at);
        l.Rect(min + Vec2{size.x, 0}, {mx, size.y}, card, at);
      } else {
        l.Rect(min, size, Palette::ink.WithAlpha(cover), at);
      }
      // The frame comes last, because the strips and the fade would otherwise paint over part of
      // it.
      l.Outline({min, min + Vec2{size.x, 0}, min + size, min + Vec2{0, size.y}}, 0.06f, Palette::panelBorder,
                at);
    }
    Label(l, at, {-1.25f, 1.1f}, "圆形 CircleWipe", 0.26f, Palette::textDim);
    Label(l, at, {1.25f, 1.1f}, "淡出 Fade", 0.26f, Palette::textDim);
    Label(l, at, {0, -1.55f}, "翻页时全屏播放 · played on each page turn", 0.22f, Palette::textDim);
  });
}

void PaletteSample(const GalleryCard& card) {
  Child(card, "Swatches", {0, 0})
      .AddComponent<GalleryPainter>([](DrawList& l, const DrawPlacement& at, float) {
        const Color swatches[] = {Palette::meiiCoat,   Palette::gordonCoat, Palette::siaCoat,
                                  Palette::enemyArmor, Palette::alienSkin,  Palette::steel,
                                  Palette::fireYellow, Palette::fireOrange, Palette::coin,
                                  Palette::gem,        Palette::health,     Palette::danger};
        for (int i = 0; i < 12; ++i) {
          // Two rows of six: swatch 7 is in column 1 of row 1, at -2.5 + 0.42 = -2.08 and 1.05 -
          // 0.42 = 0.63. The loop's 12 must match the length of the list.
          Vec2 p{-2.5f + (i % 6) * 0.42f, 1.05f - (i / 6) * 0.42f};
          l.RoundedRect(p, {0.34f, 0.34f}, 0.07f, swatches[i], at);
        }
      });
  // The last flag is true for the look whose second color is a helmet and not hair.
  const SoldierLook looks[] = {{Palette::meiiCoat, Palette::meiiHair, Palette::skin, false},
                               {Palette::gordonCoat, Palette::gordonHelmet, Palette::skin, true},
                               {Palette::siaCoat, Palette::siaHair, Palette::skin, false}};
  const char* names[] = {"Meii", "Gordon", "Sia"};
  for (int i = 0; i < 3; ++i) {
    auto& s = Child(card, names[i], {-2.0f + i * 1.0f, -1.55f});
    s.transform().SetLocalScale({0.95f, 0.95f});
    s.AddComponent<engine::SpriteRenderer>(ShapeArt::Soldier(looks[i]));
  }
  Child(card, "Crate", {1.4f, -1.55f}).AddComponent<engine::SpriteRenderer>(ShapeArt::Crate());
  auto& coin = Child(card, "Coin", {2.25f, -1.1f});
  coin.AddComponent<engine::SpriteRenderer>(ShapeArt::Coin());
  // No turning, just the bob, so this coin keeps facing the viewer.
  coin.AddComponent<Spin>(0.0f, 0.08f, 0.0f);
  Child(card, "Palette caption", {0, 0})
      .AddComponent<GalleryPainter>([](DrawList& l, const DrawPlacement& at, float) {
        Label(l, at, {1.35f, 1.0f}, "一套调色板", 0.3f, Palette::text);
        Label(l, at, {1.35f, 0.6f}, "ink outline · lit top", 0.2f, Palette::textDim);
      });
}

void SpritesSample(const GalleryCard& card) {
  // Made once and handed to all 18 renderers, which is the point of this card: many copies of one
  // sprite.
  auto coin = ShapeArt::Coin();
  for (int i = 0; i < 18; ++i) {
    auto& c = Child(card, "Coin", {-2.2f + (i % 6) * 0.88f, 0.85f - (i / 6) * 0.85f});
    c.AddComponent<engine::SpriteRenderer>(coin);
    // Neighbours in a row turn opposite ways, and each coin's bob is half a radian on from the one
    // before, so a wave runs through the grid.
    c.AddComponent<Spin>(i % 2 ? 90.0f : -90.0f, 0.1f, i * 0.5f);
  }
  Child(card, "Caption", {0, 0})
      .AddComponent<GalleryPainter>([](DrawList& l, const DrawPlacement& at, float) {
        Label(l, at, {0, -1.75f}, "形状烘焙为纹理 · one texture, many copies", 0.22f, Palette::textDim);
      });
}

}  // namespace

void GalleryRenderSamples::Register(GallerySamples& samples) {
  samples.Add("Shapes · 形状", ShapesSample);
  samples.Add("Text · 文字", TextSample);
  samples.Add("Particles · 粒子", ParticlesSample);
  samples.Add("Camera shake · 镜头震动", ShakeSample);
  samples.Add("Transitions · 转场", TransitionSample);
  samples.Add("Palette · 调色板", PaletteSample);
  samples.Add("Sprites · 精灵", SpritesSample);
}

}  // namespace game
