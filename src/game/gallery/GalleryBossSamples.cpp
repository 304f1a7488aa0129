/*
 * Builds three gallery cards, for the laser, the bullet patterns and the gunship. Each card
 * function assembles objects under the card's root and gives a tour component a pointer to the
 * part it drives; the tour then runs from its own clock on unscaled time. The laser card also
 * feeds back: the laser's hit callback lights a timer in LaserSweep, which the painter reads to
 * colour the target. That painter draws the solid shapes by hand, so its numbers have to agree
 * with the colliders set up beside it.
 */
#include "game/gallery/GalleryBossSamples.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/laser/Laser.h"
#include "engine/patterns/BulletEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"
#include "game/bosses/FlyBossArt.h"
#include "game/gallery/GalleryPainter.h"
#include "game/gallery/GallerySamples.h"

namespace game {

namespace {

using engine::DrawList;
using engine::DrawPlacement;
using engine::Object;
using engine::Vec2;

// The samples' own layers, apart from the game's (8..15) and the physics card's (31).
constexpr int kCoverLayer = 29;
constexpr int kTargetLayer = 30;
constexpr const char* kOrbTemplate = "GalleryPatternOrb";

Object& Child(Object& parent, const char* name, Vec2 at, float rotation = 0) {
  Object& o = parent.scene().CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalRotation(rotation);
  return o;
}

// ---- the laser ----

/// Sweeps its laser to and fro, switching it off for a moment after each pass
/// so that the warm-up shows again; the target lights while the beam reports it.
class LaserSweep : public engine::Component {
 public:
  engine::Laser* laser = nullptr;
  float hitGlow = 0;

  void Start() override {
    // Each report restarts the 0.25 s, so the target stays lit under the beam and goes dark that
    // long after the last report.
    laser->OnHit([this](const engine::LaserHit&) { hitGlow = 0.25f; });
    laser->SwitchOn();
  }
  void Update() override {
    const float dt = time().unscaledDeltaTime();
    clock_ += dt;
    hitGlow = std::max(0.0f, hitGlow - dt);
    // Swings between -39 and -11 about once in 7 s; the beam is a child of this object and turns
    // with it.
    transform().SetLocalRotation(-25.0f + 14.0f * std::sin(clock_ * 0.9f));
    // 3.5 s on (warm-up included), 1 s off.
    const bool on = std::fmod(clock_, 4.5f) < 3.5f;
    // Passes on changes alone, so the laser is switched once per phase and not on each frame. At
    // clock 4.0 it is off; at 4.5 the remainder is 0 and it comes on again.
    if (on != laser->isOn()) laser->SetOn(on);
  }

 private:
  float clock_ = 0;
};

void LaserCard(const GalleryCard& card) {
  // Centred here, the 0.3 by 0.5 box covers x 0.15 to 0.45 and y -1.4 to -0.9, the same rectangle
  // the painter shades below.
  Object& cover = Child(card.root, "Cover", {0.3f, -1.15f});
  cover.SetLayer(kCoverLayer);
  cover.AddComponent<engine::BoxCollider>(Vec2{0.3f, 0.5f});
  // The card's floor and far edge stop the beam, so it never leaves the card.
  Object& floor = Child(card.root, "Floor", {0, -1.4f});
  floor.SetLayer(kCoverLayer);
  floor.AddComponent<engine::BoxCollider>(Vec2{5.2f, 0.05f});
  Object& edge = Child(card.root, "Edge", {2.57f, 0});
  edge.SetLayer(kCoverLayer);
  edge.AddComponent<engine::BoxCollider>(Vec2{0.05f, 3.2f});
  Object& target = Child(card.root, "Target", {1.9f, -0.9f});
  target.SetLayer(kTargetLayer);
  // A trigger on its own layer: the beam reports it through hitMask, while blockMask names the
  // cover layer alone.
  target.AddComponent<engine::BoxCollider>(Vec2{0.5f, 0.9f}).SetTrigger(true);

  Object& turret = Child(card.root, "Turret", {-2.2f, 0.9f});
  engine::LaserDef def;
  def.length = 6;
  def.hitMask = engine::LayerBit(kTargetLayer);
  def.blockMask = engine::LayerBit(kCoverLayer);
  def.warmUp = 0.8f;
  def.beamColor = Palette::laser;
  def.glowColor = Palette::laser.WithAlpha(0.3f);
  def.telegraphColor = Palette::danger.WithAlpha(0.85f);
  Object& beam = Child(turret, "Beam", {0.35f, 0});
  auto& laser = beam.AddComponent<engine::Laser>(def);
  laser.sortingLayer = 2;
  auto& sweep = turret.AddComponent<LaserSweep>();
  sweep.laser = &laser;

  const LaserSweep* lit = &sweep;
  card.root.AddComponent<GalleryPainter>([lit](DrawList& l, const DrawPlacement& at, float) {
    l.Rect({-2.6f, -1.4f}, {5.2f, 0.05f}, Palette::steelDark, at);
    ShapeArt::ShadedBox(l, {0.15f, -1.4f}, {0.3f, 0.5f}, Palette::steel, at, 0.04f);
    const engine::Color glow = lit->hitGlow > 0 ? Palette::danger : Palette::enemyArmor;
    ShapeArt::ShadedBox(l, {1.65f, -1.35f}, {0.5f, 0.9f}, glow, at, 0.08f);
    ShapeArt::ShadedCircle(l, {-2.2f, 0.9f}, 0.3f, Palette::gunMetal, at);
  });
}

// ---- bullet patterns ----

/// Goes through a ring, a sweeping fan and a spiral, one shot every few seconds.
class PatternTour : public engine::Component {
 public:
  engine::BulletEmitter* emitter = nullptr;

  void Update() override {
    clock_ -= time().unscaledDeltaTime();
    // The clock also runs down during a shot, so 1.0 is the least time between two starts: after a
    // longer shot the next begins as soon as the emitter is done.
    if (clock_ > 0 || emitter->isShooting()) return;
    clock_ = 1.0f;
    emitter->pattern = Pattern(next_++ % 3);
    emitter->StartShot();
  }

 private:
  static engine::PatternDef Pattern(int which) {
    engine::PatternDef p;
    p.speed = 1.3f;
    p.lifetime = 1.2f;
    p.spawnRadius = 0.3f;
    p.warmUp = 0.7f;
    p.volleyInterval = 0.35f;
    switch (which) {
      case 0:
        p.shape = engine::PatternShape::Ring;
        p.count = 14;
        p.volleys = 3;
        // Fourteen bolts stand about 25.7 degrees apart, so a turn of 12 puts each ring nearly in
        // the gaps of the one before.
        p.turnPerVolley = 12;
        break;
      case 1:
        p.shape = engine::PatternShape::Fan;
        p.count = 7;
        p.spread = 70;
        p.heading = -90;
        p.volleys = 5;
        p.turnPerVolley = 14;
        break;
      default:
        p.shape = engine::PatternShape::Spiral;
        p.count = 36;
        p.spiralTurns = 3;
        p.spiralInterval = 0.03f;
        p.angularSpeed = 40;
        break;
    }
    return p;
  }
  float clock_ = 0.5f;
  int next_ = 0;
};

void PatternCard(const GalleryCard& card) {
  engine::Templates& templates = card.scene.runtime().templates();
  // The templates belong to the runtime rather than to the card, so a second building of the card
  // finds the name already there and must not register it again.
  if (!templates.Has(kOrbTemplate))
    templates.Register(kOrbTemplate, [](Object& o) {
      auto& sprite = o.AddComponent<engine::SpriteRenderer>(FlyBossArt::PatternOrb());
      sprite.sortingLayer = 3;
      o.transform().SetLocalScale({0.6f, 0.6f});
    });
  Object& source = Child(card.root, "Emitter", {0, 0.1f});
  auto& emitter = source.AddComponent<engine::BulletEmitter>();
  emitter.bulletTemplate = kOrbTemplate;
  emitter.telegraphColor = Palette::enemyShot.WithAlpha(0.9f);
  emitter.telegraphLength = 0.8f;
  // The largest pattern is the ring, with 14 × 3 = 42 bolts in all, against 35 for the fan and 36
  // for the spiral.
  emitter.prewarm = 42;
  emitter.sortingLayer = 3;
  source.AddComponent<PatternTour>().emitter = &emitter;
  card.root.AddComponent<GalleryPainter>([](DrawList& l, const DrawPlacement& at, float) {
    ShapeArt::ShadedCircle(l, {0, 0.1f}, 0.26f, Palette::steel, at);
    l.Circle({0, 0.1f}, 0.1f, Palette::enemyShot, at, 16);
  });
}

// ---- the gunship ----

/// Plays the gunship's skills one after another, each with its action track.
class GunshipTour : public engine::Component {
 public:
  engine::SkeletonAnimation* skeleton = nullptr;

  void Update() override {
    clock_ -= time().unscaledDeltaTime();
    // Without skeleton data there may be no state to drive; the tour then waits here.
    if (clock_ > 0 || !skeleton || !skeleton->state()) return;
    struct Step {
      int track;
      const char* open;
      const char* hold;
      const char* close;
      float seconds;
    };
    static const Step kSteps[] = {
        {2, "openSkill1", "shotSpine1", "closeSkill1", 2.2f},
        {1, "openSkill2", "shotSpine2", "closeSkill2", 3.2f},
        {1, "openSkill3", "shotSpine3", "closeSkill3", 1.8f},
        {3, "openSkill4", "shotSpine4", "closeSkill4", 2.6f},
        {7, "skill5", nullptr, nullptr, 2.2f},
    };
    const Step& s = kSteps[next_++ % std::size(kSteps)];
    engine::AnimationState& state = *skeleton->state();
    // The steps use different tracks, so an action left on track 2 would keep playing over one on
    // track 1. This empties the base too, hence the idle set again next.
    state.ClearTracks();
    skeleton->SetAnimationName("idle");
    state.SetAnimation(s.track, s.open, false);
    // Of the steps with a hold, the one on track 2 loops it until the close; the others play it
    // once.
    if (s.hold) state.AddAnimation(s.track, s.hold, s.track == 2, 0);
    if (s.close) state.AddAnimation(s.track, s.close, false, s.seconds * 0.6f);
    clock_ = s.seconds + 0.6f;
  }

 private:
  float clock_ = 1.0f;
  std::size_t next_ = 0;
};

void GunshipCard(const GalleryCard& card) {
  auto* cache = card.scene.runtime().Service<engine::SkeletonCache>();
  Object& ship = Child(card.root, "Gunship", {0, 0.2f});
  ship.transform().SetLocalScale({0.62f, 0.62f});
  auto& skeleton =
      ship.AddComponent<engine::SkeletonAnimation>(cache ? cache->Get("flyboss/gunship") : nullptr);
  skeleton.startingAnimation = "idle";
  skeleton.useRealTime = true;
  ship.AddComponent<GunshipTour>().skeleton = &skeleton;
}

}  // namespace

void GalleryBossSamples::Register(GallerySamples& samples) {
  samples.Add("Laser · 激光", LaserCard);
  samples.Add("Bullet patterns · 弹幕", PatternCard);
  samples.Add("Flying gunship · 飞行炮艇", GunshipCard);
}

}  // namespace game
