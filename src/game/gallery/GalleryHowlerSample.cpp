/*
 * Builds the howler's card from two parts that share one clock. HowlerTour steps the skeleton
 * through a fixed list of animations and remembers the name and length of the running one. A
 * GalleryPainter on the card's root draws the floor and then calls the tour's Paint, which picks
 * the effect that goes with that name. Until Update has started a first step the name is empty and
 * no effect is drawn.
 */
#include "game/gallery/GalleryHowlerSample.h"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/art/Palette.h"
#include "game/bosses/HellHowlerBoss.h"
#include "game/bosses/HowlerArt.h"
#include "game/gallery/GalleryPainter.h"
#include "game/gallery/GallerySamples.h"
#include "game/templates/HowlerTemplates.h"

namespace game {

namespace {

using engine::DrawList;
using engine::DrawPlacement;
using engine::Object;
using engine::Vec2;

// The beast is drawn at this scale, its feet on the card's floor.
constexpr float kScale = 0.42f;
constexpr Vec2 kFeet{0.5f, -1.35f};  // its tail stays inside the card
// When the breath's sight shows and when the beam burns, in the laser's own time.
constexpr float kSightFrom = 0.1f, kBeamFrom = 1.05f, kBeamTo = 2.3f;
// The fireballs' fan, as the beast fires it, and their flight on the card.
constexpr float kShotTimes[] = {0.85f, 1.05f, 1.25f, 1.45f, 1.65f};
constexpr float kShotSpeed = 3.2f;

/// Plays the beast's animations one after another and paints what its skills
/// send out: the shock wave, the fireballs, the breath's sight and beam.
class HowlerTour : public engine::Component {
 public:
  engine::SkeletonAnimation* skeleton = nullptr;
  Object* card = nullptr;

  void Update() override {
    const float dt = time().unscaledDeltaTime();
    clock_ += dt;
    // clock_ and length_ both start at 0, so the first update with a ready skeleton starts a step
    // at once. Without a skeleton state no step is taken and the check is made again next frame.
    if (clock_ < length_ || !skeleton || !skeleton->state()) return;
    static const struct {
      const char* name;
      float seconds;
    } kSteps[] = {{"walk", 2.4f},     {"intro", 2.9f}, {"jumpAttack", 1.9f}, {"walk", 1.6f},
                  {"shotFive", 2.6f}, {"walk", 1.6f},  {"laser", 2.6f},      {"die", 3.2f}};
    // The index wraps by the size of the list: after "die" at 7, 8 % 8 leads back to the first
    // walk. A full round takes 18.8 seconds.
    const auto& s = kSteps[next_++ % std::size(kSteps)];
    skeleton->timeScale = 1;
    // Just the walk loops; the other animations play once and must fit in their step's seconds.
    skeleton->state()->SetAnimation(0, s.name, std::string_view(s.name) == "walk");
    current_ = s.name;
    clock_ = 0;
    length_ = s.seconds;
  }

  void Paint(DrawList& l, const DrawPlacement& at) const {
    if (!skeleton || !card) return;
    // Taking away the root's position alone gives card units as long as the root is neither turned
    // nor scaled.
    const Vec2 mouth = skeleton->BoneWorldPosition("mouth") - card->transform().position();
    if (current_ == "laser") PaintBreath(l, at, mouth);
    if (current_ == "shotFive") PaintFan(l, at, mouth);
    if (current_ == "jumpAttack" && clock_ > 1.0f) PaintWave(l, at);
  }

 private:
  void PaintBreath(DrawList& l, const DrawPlacement& at, Vec2 mouth) const {
    if (clock_ < kSightFrom || clock_ > kBeamTo) return;
    // Down ahead of the beast to the floor, as the real breath goes.
    const float reach = (mouth.y - kFeet.y) / std::sin(35.0f * 3.14159265f / 180.0f);
    // The reach is the slanted length whose drop equals the mouth's height above the feet: a mouth
    // 1 unit up needs 1 / sin 35°, about 1.74 units.
    const Vec2 end = mouth + Vec2::FromAngle(-35) * reach;
    if (clock_ < kBeamFrom) {
      l.Line(mouth, end, 0.03f, Palette::danger.WithAlpha(0.9f), at);
      return;
    }
    // Widest and faintest first, so that the narrower, brighter strokes lie on top.
    l.Line(mouth, end, 0.35f, Palette::fireOrange.WithAlpha(0.35f), at);
    l.Line(mouth, end, 0.16f, Palette::hellBeam, at);
    l.Line(mouth, end, 0.05f, Palette::fireCore, at);
  }

  void PaintFan(DrawList& l, const DrawPlacement& at, Vec2 mouth) const {
    static const auto ball = HowlerArt::Fireball();
    for (int i = 0; i < 5; ++i) {
      // Distance from the mouth, negative before the ball's own launch. At clock 1.25 the first
      // ball is 1.28 units out, the second 0.64 and the third still at 0, so it is skipped. The
      // last ball passes 3 units at about 2.59 seconds, just inside the step's 2.6.
      const float flown = (clock_ - kShotTimes[i]) * kShotSpeed;
      if (flown <= 0 || flown > 3.0f) continue;
      const float angle = HellHowlerBoss::FanAngle(i);
      const Vec2 p = mouth + Vec2::FromAngle(angle) * flown;
      DrawPlacement shot = at;
      shot.matrix = at.matrix * engine::Affine2::Compose(p, angle, {0.5f, 0.5f});
      ball->Draw(l, shot);
    }
  }

  void PaintWave(DrawList& l, const DrawPlacement& at) const {
    static const auto wave = HowlerArt::ShockWave();
    // The wave starts at 1 second and covers 2.4 units in 0.8 seconds, so it ends at 1.8, before
    // the step's 1.9 are over.
    const float run = (clock_ - 1.0f) * 3.0f;
    if (run > 2.4f) return;
    DrawPlacement w = at;
    w.matrix = at.matrix * engine::Affine2::Compose(kFeet + Vec2{1.4f + run, 0}, 0, {0.45f, 0.45f});
    wave->Draw(l, w);
  }

  float clock_ = 0, length_ = 0;
  std::size_t next_ = 0;
  std::string current_;
};

void HowlerCard(const GalleryCard& card) {
  auto* cache = card.scene.runtime().Service<engine::SkeletonCache>();
  Object& beast = card.scene.CreateObject("Howler", &card.root);
  beast.transform().SetLocalPosition(kFeet);
  beast.transform().SetLocalScale({kScale, kScale});
  auto& skeleton = beast.AddComponent<engine::SkeletonAnimation>(
      cache ? cache->Get(HowlerTemplateNames::kSkeleton) : nullptr);
  skeleton.startingAnimation = "walk";
  // The tour counts unscaled time, so the skeleton must too, or the effects would drift from the
  // animation when game time is slowed.
  skeleton.useRealTime = true;
  auto& tour = beast.AddComponent<HowlerTour>();
  tour.skeleton = &skeleton;
  tour.card = &card.root;
  const HowlerTour* shown = &tour;
  // The painter sits on the root and not on the beast, whose scale and offset would otherwise
  // apply to the effects as well. It keeps a bare pointer to the tour, which must live as long as
  // the painter draws.
  card.root.AddComponent<GalleryPainter>([shown](DrawList& l, const DrawPlacement& at, float) {
    l.Rect({-2.6f, kFeet.y - 0.05f}, {5.2f, 0.05f}, Palette::desertRock, at);
    shown->Paint(l, at);
  });
}

}  // namespace

void GalleryHowlerSample::Register(GallerySamples& samples) {
  samples.Add("Hell howler · 地狱咆哮兽", HowlerCard);
}

}  // namespace game
