/*
 * Builds two gallery cards around a sample soldier skeleton. Each card function makes the soldier
 * with MakeSoldier, hands a pointer to it to a driver component on a sibling object, and adds a
 * painter that captures the driver by reference and prints its state as it draws. The drivers
 * count down on unscaled time and change the soldier's tracks, skin or gun, so the cards keep
 * moving while the game is paused. A card whose skeleton cannot be loaded ends after a short note,
 * since the drivers dereference the soldier without checking.
 */
#include "game/gallery/GalleryAnimationSamples.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/anim/SpriteAttacher.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/art/Palette.h"
#include "game/gallery/GalleryPainter.h"
#include "game/gallery/GallerySamples.h"

namespace game {

namespace {

using engine::DrawList;
using engine::DrawPlacement;
using engine::SkeletonAnimation;
using engine::Vec2;

constexpr const char* kSkeleton = "soldier";
constexpr float kSoldierScale = 0.95f;

void Label(DrawList& l, const DrawPlacement& at, Vec2 local, const std::string& text, float size,
           engine::Color color, engine::TextAlign align = engine::TextAlign::Left) {
  // The point is mapped through the card's matrix here; the ink outline is 8% of the letter size,
  // so 0.28 text gets about 0.022.
  l.Text(text, at.matrix.Apply(local), size, color, align, at, Palette::ink, size * 0.08f);
}

// A soldier on the card at `at` (feet), playing on real time so that it moves
// while the game is paused; null (and a note on the card) when the skeleton
// file cannot be had.
SkeletonAnimation* MakeSoldier(const GalleryCard& card, const char* name, Vec2 at) {
  auto* cache = card.scene.runtime().Service<engine::SkeletonCache>();
  auto data = cache ? cache->Get(kSkeleton) : nullptr;
  engine::Object& o = card.scene.CreateObject(name, &card.root);
  o.transform().SetLocalPosition(at);
  // Reached both without a cache service and without data from it, but only the first case logs a
  // warning here.
  if (!data) {
    if (!cache) card.scene.log().Warning("Gallery: no skeleton cache, the animation samples stay empty");
    o.AddComponent<GalleryPainter>([](DrawList& l, const DrawPlacement& p, float) {
      Label(l, p, {0, 1}, "soldier.json ?", 0.3f, Palette::danger, engine::TextAlign::Center);
    });
    return nullptr;
  }
  o.transform().SetLocalScale({kSoldierScale, kSoldierScale});
  auto& anim = o.AddComponent<SkeletonAnimation>(data);
  anim.useRealTime = true;
  return &anim;
}

// Walks the soldier through its animations: the legs on track 0, actions on
// track 1 over them, and shows what plays and the events as they fire.
class AnimationTour : public engine::Component {
 public:
  // Must be set before Start runs, which subscribes to its state at once.
  SkeletonAnimation* soldier = nullptr;
  std::string lastEvent;
  float eventGlow = 0;  ///< seconds the last event stays lit

  void Start() override {
    soldier->state()->OnEvent([this](const engine::TrackEntry&, const engine::EventKey& e) {
      lastEvent = e.name();
      eventGlow = 0.7f;
    });
    Next();
  }
  void Update() override {
    float dt = time().unscaledDeltaTime();
    eventGlow -= dt;
    // Next sets left_ afresh rather than adding to it, so a frame's overshoot is dropped.
    if ((left_ -= dt) <= 0) Next();
  }
  std::string Track(int index) const {
    const engine::TrackEntry* e = soldier->state()->GetCurrent(index);
    return e ? e->animationName() : "-";
  }

 private:
  void Next() {
    engine::AnimationState& s = *soldier->state();
    step_ = (step_ + 1) % 8;
    // Each case has to set left_, through Base or by hand; a case that did not would leave it at
    // or below zero and be skipped on the next frame.
    switch (step_) {
      case 0:
        Base("idle", 2.0f);
        s.ClearTrack(1);
        break;
      case 1:
        Base("run", 2.0f);
        break;
      case 2:  // shooting on the run: track 1 over the legs of track 0
        Base("run", 2.0f);
        s.SetAnimation(1, "shoot", true);
        break;
      case 3:  // a burst: shots queued one after another
        Base("idle", 1.4f);
        // Replaces the looping shoot of step 2, which would otherwise never give way to the queued
        // shots.
        s.SetAnimation(1, "shoot", false);
        s.AddAnimation(1, "shoot", false, 0.15f);
        s.AddAnimation(1, "shoot", false, 0.15f);
        break;
      case 4:
        // The burst must leave track 1, or its pose would lie over the jump.
        s.ClearTrack(1);
        s.SetAnimation(0, "jump", false);
        left_ = 0.9f;
        break;
      case 5:
        Base("idle", 1.0f);
        s.SetAnimation(1, "throw", false);
        break;
      case 6:
        // Plays over the idle that step 5 left on track 0.
        s.SetAnimation(1, "hurt", false);
        left_ = 0.8f;
        break;
      case 7:
        s.ClearTrack(1);
        s.SetAnimation(0, "die", false);
        left_ = 2.0f;
        break;
    }
  }
  void Base(const char* name, float seconds) {
    soldier->SetAnimationName(name);
    left_ = seconds;
  }
  // Starts at -1 so that the first Next lands on step 0.
  int step_ = -1;
  float left_ = 0;
};

void TourSample(const GalleryCard& card) {
  SkeletonAnimation* soldier = MakeSoldier(card, "Soldier", {0.7f, -1.5f});
  if (!soldier) return;
  auto& tour = card.scene.CreateObject("Tour", &card.root).AddComponent<AnimationTour>();
  tour.soldier = soldier;
  card.scene.CreateObject("Labels", &card.root)
      .AddComponent<GalleryPainter>([&tour](DrawList& l, const DrawPlacement& at, float) {
        // Above the arc the soldier falls through when it dies.
        Label(l, at, {-2.35f, 1.2f}, "轨道 0  " + tour.Track(0), 0.28f, Palette::text);
        Label(l, at, {-2.35f, 0.8f}, "轨道 1  " + tour.Track(1), 0.28f, Palette::text);
        bool lit = tour.eventGlow > 0;
        Label(l, at, {-2.35f, 0.4f}, "事件 " + (tour.lastEvent.empty() ? std::string("-") : tour.lastEvent),
              0.28f, lit ? Palette::coin : Palette::textDim);
      });
}

// Mirrors the soldier, changes its skin, swaps its gun and blinks it as a hurt
// soldier does, on a fixed rhythm.
class Dresser : public engine::Component {
 public:
  SkeletonAnimation* soldier = nullptr;
  engine::SpriteAttacher* gunHand = nullptr;
  int gun = 0;
  int skin = 0;
  static constexpr std::array<const char*, 4> kGuns = {"rifle", "shotgun", "launcher", "pistol"};
  static constexpr std::array<const char*, 3> kSkins = {"default", "enemy", "blue"};

  // Showing gun 0 here also starts its 1.2 s; with gunLeft_ at 0 the first Update would move
  // straight on to the shotgun.
  void Start() override { ShowGun(); }
  void Update() override {
    float dt = time().unscaledDeltaTime();
    t_ += dt;
    if ((gunLeft_ -= dt) <= 0) {
      gun = (gun + 1) % static_cast<int>(kGuns.size());
      ShowGun();
    }
    if ((turnLeft_ -= dt) <= 0) {
      turnLeft_ = 2.4f;
      // Mirror and skin change on the same beat: two facings against three skins, so a pairing
      // returns after 6 turns, about 14.4 s.
      soldier->SetFlipX(!soldier->flipX());
      skin = (skin + 1) % static_cast<int>(kSkins.size());
      soldier->skeleton()->SetSkin(kSkins[skin]);
    }
    // The hurt blink: half alpha every other 0.05 s, for the first second of four.
    bool blinking = std::fmod(t_, 4.0f) < 1.0f;
    // At t_ = 0.07 the quotient is 1, odd, so alpha is 0.5; at 0.12 it is 2 and the soldier is
    // opaque.
    soldier->SetAlpha(blinking && static_cast<int>(t_ / 0.05f) % 2 ? 0.5f : 1.0f);
  }

 private:
  void ShowGun() {
    gunLeft_ = 1.2f;
    // The gun names are pictures of the soldier's own skeleton data; the sprite is set first
    // because Attach puts the current one into the slot.
    gunHand->sprite = engine::SharePicture(soldier->skeleton()->sharedData(), kGuns[gun]);
    gunHand->Attach();
  }
  float t_ = 0, gunLeft_ = 0, turnLeft_ = 2.4f;
};

void DressSample(const GalleryCard& card) {
  SkeletonAnimation* soldier = MakeSoldier(card, "Soldier", {-1.2f, -1.5f});
  if (!soldier) return;
  soldier->startingAnimation = "run";
  // The shooting loops on track 1 over the running legs, and the 1.5 speed applies to this entry
  // alone.
  soldier->state()->SetAnimation(1, "shoot", true)->timeScale = 1.5f;
  auto& hands = soldier->object().AddComponent<engine::SpriteAttacher>();
  hands.slot = "gun";
  auto& dresser = card.scene.CreateObject("Dresser", &card.root).AddComponent<Dresser>();
  dresser.soldier = soldier;
  dresser.gunHand = &hands;

  // A marker kept on the muzzle bone, wherever the gun points and faces.
  engine::Object& marker = card.scene.CreateObject("Muzzle", &card.root);
  auto& follower = marker.AddComponent<engine::BoneFollower>();
  follower.skeletonRenderer = soldier;
  follower.boneName = "muzzle";
  marker
      .AddComponent<GalleryPainter>(
          [](DrawList& l, const DrawPlacement& at, float t) {
            // The radius swings between 0.06 and 0.12, a little over one and a half times a
            // second.
            float pulse = 0.09f + 0.03f * std::sin(t * 10.0f);
            l.Ring({0, 0}, pulse, 0.035f, Palette::laser, at, 20);
          },
          Vec2{0.2f, 0.2f})
      .orderInLayer = 5;

  card.scene.CreateObject("Labels", &card.root)
      .AddComponent<GalleryPainter>([&dresser](DrawList& l, const DrawPlacement& at, float) {
        Label(l, at, {0.6f, 0.9f}, std::string("枪 ") + Dresser::kGuns[dresser.gun], 0.28f, Palette::text);
        Label(l, at, {0.6f, 0.45f}, std::string("皮肤 ") + Dresser::kSkins[dresser.skin], 0.28f,
              Palette::text);
        Label(l, at, {0.6f, -0.1f}, dresser.soldier->flipX() ? "翻转 flipX" : "翻转 -", 0.28f, Palette::text);
        Label(l, at, {0.6f, -0.65f}, "sprite attacher", 0.2f, Palette::textDim);
        Label(l, at, {0.6f, -0.95f}, "bone follower · alpha", 0.2f, Palette::textDim);
      });
}

}  // namespace

void GalleryAnimationSamples::Register(GallerySamples& samples) {
  samples.Add("骨骼动画 Skeleton", TourSample);
  samples.Add("换装与翻转 Dress & flip", DressSample);
}

}  // namespace game
