/*
 * Draws a boss's entrance, damage and death from two clocks and the health and dead callbacks.
 * Both clocks stay at -1 until started: Introduce sets the intro clock to 0, and LateUpdate starts
 * the death clock on the first frame dead returns true. LateUpdate then follows health, advances
 * whichever clocks run, and derives the banner, flash and canvas visibility from them. Smoke and
 * sparks are children of the boss, while the canvas and coin fountain stand apart from it and need
 * OnDestroy to remove them.
 */
#include "game/bosses/BossPresentation.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Group.h"
#include "engine/ui/UiFactory.h"
#include "game/art/DrawLayers.h"
#include "game/art/HudArt.h"
#include "game/art/Palette.h"
#include "game/base/GameUtil.h"
#include "game/level/StateControl.h"
#include "game/stage/CameraManager.h"

namespace game {

namespace ui = engine::ui;

namespace {

// Seconds on the intro clock: the view widens over the first 0.6, holds until 2.2 and is back by
// kBannerSeconds.
constexpr float kZoomIn = 0.6f, kZoomOutStart = 2.2f;  // the banner's zoom: out, hold, back
constexpr float kBannerSlide = 0.35f;
// Where the banner stands (its middle, as a share of the screen's height: under
// the HUD's top row and the boss bar), how large it is and how far it slides (canvas units).
constexpr float kBannerHeight = 0.6f, kBannerTravel = 1600;
constexpr engine::Vec2 kBannerSize{1100, 230};
constexpr float kFinaleAt = 1.7f;  // the flash and the big blast, before the wreck goes
// Shake weights: a blast of the chain, and the wreck coming down.
constexpr float kChainShake = 0.5f, kFinaleQuake = 1.6f, kFinaleImpact = 2.2f;
constexpr int kShakeExplosion = 1, kShakeImpact = 2, kShakeQuake = 3;

// Eases from 0 to 1, flat at both ends. Input is clamped, so callers can pass clock ratios below 0
// or past 1. For example, 0.25 gives 0.0625 × 2.5 = 0.15625.
float SmoothStep(float t) {
  t = engine::Clamp01(t);
  return t * t * (3.0f - 2.0f * t);
}

engine::ParticleEmitter& EmitterOn(engine::Object& parent, const char* name, engine::Vec2 at,
                                   engine::EmitterDef def, int order) {
  engine::Object& o = parent.scene().CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  auto& e = o.AddComponent<engine::ParticleEmitter>(std::move(def));
  e.sortingLayer = DrawLayers::Boss;
  e.orderInLayer = order;
  return e;
}

// Idle until FollowHealth plays it. Nine particles a second living up to 1.6 s means about 14
// alive; the later rate of 20 reaches 32, still under the cap of 48.
engine::EmitterDef Smoke(float radius) {
  engine::EmitterDef d;
  d.playOnAwake = false;
  d.rate = 9;
  d.maxParticles = 48;
  d.lifetimeMin = 1.0f;
  d.lifetimeMax = 1.6f;
  d.speedMin = 0.6f;
  d.speedMax = 1.4f;
  d.spread = 40;
  d.emitRadius = radius;
  d.gravity = {0, 1.2f};
  d.drag = 0.6f;
  d.sizeStart = 0.45f;
  d.sizeEnd = 1.3f;
  d.colorStart = Palette::smoke.WithAlpha(0.6f);
  d.colorEnd = Palette::ink.WithAlpha(0);
  d.seed = 21;
  return d;
}

engine::EmitterDef Sparks(float radius) {
  engine::EmitterDef d;
  d.playOnAwake = false;
  d.rate = 16;
  d.maxParticles = 40;
  d.lifetimeMin = 0.2f;
  d.lifetimeMax = 0.5f;
  d.speedMin = 2.5f;
  d.speedMax = 5.5f;
  d.spread = 120;
  d.emitRadius = radius;
  d.gravity = {0, -12};
  d.sizeStart = 0.1f;
  d.sizeEnd = 0.03f;
  d.colorStart = Palette::fireCore;
  d.colorEnd = Palette::fireOrange.WithAlpha(0);
  d.shape = engine::ParticleShape::Spark;
  d.seed = 23;
  return d;
}

// Plays once: a burst of 14 plus 45 a second for 0.7 s makes about 45 coins, within the cap of 56.
engine::EmitterDef CoinFountain() {
  engine::EmitterDef d;
  d.playOnAwake = false;
  d.looping = false;
  d.duration = 0.7f;
  d.rate = 45;
  d.bursts = {{0.0f, 14}};
  d.maxParticles = 56;
  d.lifetimeMin = 0.9f;
  d.lifetimeMax = 1.4f;
  d.speedMin = 6;
  d.speedMax = 10;
  d.direction = 90;
  d.spread = 50;
  d.gravity = {0, -18};
  d.sizeStart = 0.28f;
  d.sizeEnd = 0.2f;
  d.colorStart = Palette::coin;
  d.colorEnd = Palette::coinDark.WithAlpha(0);
  d.shape = engine::ParticleShape::Square;
  d.spinMin = -360;
  d.spinMax = 360;
  d.seed = 29;
  return d;
}

}  // namespace

void BossPresentation::IntroduceOn(engine::Object& boss) {
  if (auto* show = boss.GetComponent<BossPresentation>()) show->Introduce();
}

// The callbacks capture health, healthStart and dead by reference and are called during later
// frames, so a temporary passed here would dangle.
BossPresentation& BossPresentation::Watch(engine::Object& boss, const float& health, const float& healthStart,
                                          const bool& dead, std::string title, std::string subtitle,
                                          engine::Vec2 bodyCentre, engine::Vec2 bodyHalfSize) {
  auto& show = boss.AddComponent<BossPresentation>();
  show.title = std::move(title);
  show.subtitle = std::move(subtitle);
  show.bodyCentre = bodyCentre;
  show.bodyHalfSize = bodyHalfSize;
  // Before the boss has set its health up it counts as unharmed.
  show.health = [&health, &healthStart] { return healthStart > 0 ? health / healthStart : 1.0f; };
  show.dead = [&dead] { return dead; };
  return show;
}

void BossPresentation::Start() { Prepare(); }

// Can run repeatedly: each half is built once, and the screen waits for the first call made while
// a StateControl exists.
void BossPresentation::Prepare() {
  if (!smoke_) BuildDamageEffects();
  // The banner and the flash belong to a level's screen; elsewhere the boss shows only its damage.
  if (StateControl::current && !screen_) BuildScreen();
}

void BossPresentation::BuildDamageEffects() {
  // Taking the smaller half-size keeps the smoke's emission circle inside the body: the default 2
  // by 1 box gives a radius of 0.8.
  const float radius = std::min(bodyHalfSize.x, bodyHalfSize.y) * 0.8f;
  smoke_ = &EmitterOn(object(), "DamageSmoke", bodyCentre, Smoke(radius), -1);
  sparks_ = &EmitterOn(object(), "DamageSparks", bodyCentre + engine::Vec2{bodyHalfSize.x * 0.3f, 0},
                       Sparks(radius), 3);
}

void BossPresentation::BuildScreen() {
  ui::Canvas& canvas = ui::MakeCanvas(scene(), object().name() + " Presentation", DrawLayers::HudBars);
  screen_ = &canvas.object();
  // The white of the death flash, over the whole screen.
  ui::Image& flash =
      ui::MakeImage(canvas.object(), "Flash", ui::Picture::Of(ui::Shape::Box(Palette::fireCore)));
  ui::RectOf(flash.object()).Stretch();
  // The flash covers the whole screen, so it must not catch touches meant for the controls
  // beneath.
  flash.raycastTarget = false;
  flash_ = &flash.object().AddComponent<ui::Group>();
  flash_->blocksRaycasts = false;
  // The name on a ribbon across the upper middle of the screen.
  ui::RectTransform& holder = ui::MakeElement(canvas.object(), "Banner");
  holder.Place({0.5f, kBannerHeight}, {0, 0}, kBannerSize);
  banner_ = &holder;
  ui::Image& ribbon = ui::MakeImage(holder.object(), "Ribbon", HudArt::Banner(Palette::danger));
  ui::RectOf(ribbon.object()).Stretch({0, 0.28f}, {1, 1});
  ribbon.raycastTarget = false;
  ui::Text& name = ui::MakeText(ribbon.object(), "Title", title, 96, Palette::text);
  name.outlineColor = Palette::ink;
  name.outlineWidth = 6;
  ui::RectOf(name.object()).Stretch({0.1f, 0.08f}, {0.9f, 0.92f});
  ui::Text& line = ui::MakeText(holder.object(), "Subtitle", subtitle, 44, Palette::textGold);
  line.outlineColor = Palette::ink;
  line.outlineWidth = 4;
  ui::RectOf(line.object()).Stretch({0, 0}, {1, 0.26f});
  // Applies the clocks' state at once, so a canvas built before the entrance starts hidden.
  SetScreenAlphas();
}

void BossPresentation::Introduce() {
  // The boss may begin before this component's own Start (both start on the same frame).
  Prepare();
  // The intro clock never drops below zero again, so a second call can't replay the banner.
  if (introClock_ >= 0 || !screen_) return;
  introClock_ = 0;
  // Saved before RunIntro changes the camera, since this is the view that RunDeath and OnDisable
  // restore.
  if (CameraManager::current && CameraManager::current->mainCam)
    baseFieldOfView_ = CameraManager::current->mainCam->fieldOfView;
}

bool BossPresentation::bannerShown() const { return introClock_ >= 0 && introClock_ < kBannerSeconds; }

// Runs from -1 to 0 over the first 0.35 s, rests at 0, then goes to 1 over the last 0.35 s. At
// 0.175 s the slide is -0.5, and at 2.825 s it is 0.5.
float BossPresentation::bannerSlide() const {
  if (!bannerShown()) return 0;
  const float in = 1.0f - SmoothStep(introClock_ / kBannerSlide);
  const float out = SmoothStep((introClock_ - (kBannerSeconds - kBannerSlide)) / kBannerSlide);
  return out > 0 ? out : -in;
}

// Fades from 0.85 at 1.7 s to nothing at 2.15 s by a squared curve; halfway, at 1.925 s, it is
// 0.85 × 0.25 = 0.2125. The -1 of a living boss fails the first test.
float BossPresentation::flashAlpha() const {
  if (deathClock_ < kFinaleAt) return 0;
  const float t = (deathClock_ - kFinaleAt) / kFlashSeconds;
  return t >= 1 ? 0 : 0.85f * (1.0f - t) * (1.0f - t);
}

void BossPresentation::LateUpdate() {
  const float dt = time().deltaTime();
  // smoke_ is null until Prepare has run, and FollowHealth uses it without a check of its own.
  if (!smoke_) return;
  FollowHealth();
  if (introClock_ >= 0) RunIntro(dt);
  // Once started, the clock runs on even if dead later returns false. Starting it just before
  // RunDeath lets the first blast go off in the same frame.
  if (deathClock_ < 0 && dead && dead()) deathClock_ = 0;
  if (deathClock_ >= 0) RunDeath(dt);
  SetScreenAlphas();
}

void BossPresentation::FollowHealth() {
  if (!health) return;
  const float share = health();
  const int state = share <= kSparkShare ? 2 : share <= kSmokeShare ? 1 : 0;
  if (state <= damageState_) return;  // damage shows for good: it never heals back
  damageState_ = state;
  // One heavy hit can skip state 1, so the smoke is started here whichever state is reached first.
  if (!smoke_->isPlaying()) smoke_->Play();
  if (state == 2) {
    // Edits the running emitter's own definition, thickening the smoke without restarting it.
    smoke_->def.rate = 20;
    smoke_->def.colorStart = Palette::ink.WithAlpha(0.55f);
    sparks_->Play();
  }
}

void BossPresentation::RunIntro(float dt) {
  const float before = introClock_;
  introClock_ += dt;
  engine::Camera* camera = CameraManager::current ? CameraManager::current->mainCam : nullptr;
  // Testing the clock from before this step lets the frame that crosses kBannerSeconds still set
  // the final view; later frames leave the camera alone.
  if (!camera || before >= kBannerSeconds) return;
  const float in = SmoothStep(introClock_ / kZoomIn);
  const float out =
      in * (1.0f - SmoothStep((introClock_ - kZoomOutStart) / (kBannerSeconds - kZoomOutStart)));
  // Out to the banner's wide view and back, to the fight's own view when it has one.
  const float settled = engine::Lerp(baseFieldOfView_, FightFieldOfView(), in);
  // With a base view of 60 and no fight view, 0.3 s gives in and out of 0.5 and a view of 63. It
  // holds 66 from 0.6 to 2.2 s and is back at 63 by 2.6 s.
  camera->fieldOfView =
      introClock_ >= kBannerSeconds ? FightFieldOfView() : engine::Lerp(settled, kZoomOutFieldOfView, out);
}

// Falls back to the level's view, so without a fight view the intro ends where it began.
float BossPresentation::FightFieldOfView() const {
  return fightFieldOfView > 0 ? fightFieldOfView : baseFieldOfView_;
}

void BossPresentation::RunDeath(float dt) {
  deathClock_ += dt;
  // Only a boss with its own fight view moves the camera here. The ease is clamped, so after
  // kDeathSeconds this keeps setting the level's view.
  if (fightFieldOfView > 0 && CameraManager::current && CameraManager::current->mainCam)
    CameraManager::current->mainCam->fieldOfView =
        engine::Lerp(FightFieldOfView(), baseFieldOfView_, SmoothStep(deathClock_ / kDeathSeconds));
  // Without a level screen the death shows neither the blasts nor the finale.
  if (!screen_) return;
  // Blasts chained over the body, faster and bigger towards the end.
  while (deathClock_ >= nextBlast_ && nextBlast_ < kFinaleAt) {
    const bool big = nextBlast_ > kFinaleAt * 0.6f;
    Blast(RandomBodyPoint(), big);
    // Shakes on the first blast and each third one after it.
    if (chainCount_ % 3 == 0 && CameraManager::current)
      CameraManager::current->ShakeScaled(kShakeExplosion, kChainShake);
    ++chainCount_;
    nextBlast_ += kChainStep * (big ? 0.7f : 1.0f);
  }
  // The clock stays past kFinaleAt from here on, so finaleDone_ is what holds the finale to a
  // single run.
  if (deathClock_ >= kFinaleAt && !finaleDone_) Finale();
}

void BossPresentation::Finale() {
  finaleDone_ = true;
  const engine::Vec2 centre = transform().TransformPoint(bodyCentre);
  Blast(centre, true);
  // The side blasts are offset in world units: a half-size of 2 by 1 puts them at (1.2, -0.3) and
  // (-1.2, -0.2) from the centre.
  Blast(centre + engine::Vec2{bodyHalfSize.x * 0.6f, -bodyHalfSize.y * 0.3f}, true);
  Blast(centre - engine::Vec2{bodyHalfSize.x * 0.6f, bodyHalfSize.y * 0.2f}, true);
  if (CameraManager::current) {
    CameraManager::current->ShakeScaled(kShakeQuake, kFinaleQuake);
    CameraManager::current->ShakeScaled(kShakeImpact, kFinaleImpact);
  }
  if (!fountain_) {
    // Created without a parent, so the coins keep flying when the boss's object is deactivated.
    engine::Object& o = scene().CreateObject(object().name() + " CoinFountain");
    fountain_ = &o.AddComponent<engine::ParticleEmitter>(CoinFountain());
    fountain_->sortingLayer = DrawLayers::Effects;
  }
  fountain_->transform().SetPosition(centre);
  fountain_->Play();
}

void BossPresentation::OnDisable() {
  if (screen_ && !screen_->destroyRequested()) screen_->SetActive(false);
  // Gives the view back if the banner was still running or a fight view was set; otherwise the
  // intro has already returned the camera to it.
  if (introClock_ >= 0 && (introClock_ < kBannerSeconds || fightFieldOfView > 0) && CameraManager::current &&
      CameraManager::current->mainCam)
    CameraManager::current->mainCam->fieldOfView = baseFieldOfView_;
}

void BossPresentation::OnDestroy() {
  // Either object may be unbuilt or already marked for destruction, and both cases are skipped.
  for (engine::Object* o : {screen_, fountain_ ? &fountain_->object() : nullptr})
    if (o && !o->destroyRequested()) scene().Destroy(*o);
}

engine::Vec2 BossPresentation::RandomBodyPoint() {
  // Picked in local space and then transformed, so the point follows the boss's position and
  // mirroring.
  const engine::Vec2 local = bodyCentre + engine::Vec2{random_.Range(-bodyHalfSize.x, bodyHalfSize.x),
                                                       random_.Range(-bodyHalfSize.y, bodyHalfSize.y)};
  return transform().TransformPoint(local);
}

void BossPresentation::Blast(engine::Vec2 at, bool big) {
  GameUtil::ObjectPoolSpawn(scene(), big ? "Explosion3" : "Explosion1", at, 0);
}

void BossPresentation::SetScreenAlphas() {
  if (!screen_) return;
  // The banner slides in from the left and on out to the right, opaque all the way.
  banner_->Place({0.5f, kBannerHeight}, {bannerSlide() * kBannerTravel, 0}, kBannerSize);
  if (banner_->object().activeSelf() != bannerShown()) banner_->object().SetActive(bannerShown());
  flash_->alpha = flashAlpha();
  // The canvas is active only while the banner or the flash has something to show, and the
  // comparison avoids a SetActive call when nothing changes.
  const bool shown = bannerShown() || flashAlpha() > 0;
  if (screen_->activeSelf() != shown) screen_->SetActive(shown);
}

}  // namespace game
