#include "game/gallery/GalleryGroundBossSamples.h"

#include <string>
#include <vector>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/laser/Laser.h"
#include "game/art/Palette.h"
#include "game/gallery/GallerySamples.h"

namespace game {

namespace {

using engine::Object;
using engine::Vec2;

Object& Child(Object& parent, const char* name, Vec2 at) {
  Object& o = parent.scene().CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  return o;
}

/// Plays a boss's animations one after another on its body track, each once
/// (or for `seconds` when it loops), and starts over after the last.
class BossTour : public engine::Component {
 public:
  struct Step {
    const char* animation;
    float seconds;  ///< 0: until it completes
  };
  engine::SkeletonAnimation* skeleton = nullptr;
  std::vector<Step> steps;

  void Start() override {
    if (skeleton && skeleton->state())
      skeleton->state()->OnComplete([this](const engine::TrackEntry& e) {
        if (e.trackIndex() == 0 && !e.loop) clock_ = 0;
      });
  }
  void Update() override {
    clock_ -= time().unscaledDeltaTime();
    if (clock_ > 0 || !skeleton || !skeleton->state() || steps.empty()) return;
    const Step& s = steps[next_++ % steps.size()];
    skeleton->state()->SetAnimation(0, s.animation, s.seconds > 0);
    clock_ = s.seconds > 0 ? s.seconds : 1e9f;  // a single play ends with its completion
  }

 private:
  float clock_ = 0.5f;
  std::size_t next_ = 0;
};

/// The skeleton `name` on a child of the card at `at`, scaled to fit.
engine::SkeletonAnimation& Figure(const GalleryCard& card, const char* name, Vec2 at, float scale) {
  auto* cache = card.scene.runtime().Service<engine::SkeletonCache>();
  Object& o = Child(card.root, "Boss", at);
  o.transform().SetLocalScale({scale, scale});
  auto& skeleton = o.AddComponent<engine::SkeletonAnimation>(cache ? cache->Get(name) : nullptr);
  skeleton.useRealTime = true;
  return skeleton;
}

// ---- the giant spider ----

void SpiderCard(const GalleryCard& card) {
  auto& skeleton = Figure(card, "bosses/spider", {-0.9f, -card.size.y / 2 + 0.1f}, 0.42f);
  auto& tour = skeleton.object().AddComponent<BossTour>();
  tour.skeleton = &skeleton;
  tour.steps = {{"intro", 0},      {"walk", 1.8f},        {"startJump", 0},    {"jump", 0.6f},
                {"endJump", 0},    {"attackLaseDown", 0}, {"attackLaseUp", 0}, {"idleUp", 0},
                {"shotLaseUp", 0}, {"spawEnemy", 0},      {"idle", 1.0f},      {"die", 0}};
  // The beam on the mouth: its blinking sight first, then the burn, as in the fight.
  Object& beam = Child(card.root, "Beam", {});
  auto& follow = beam.AddComponent<engine::BoneFollower>();
  follow.skeletonRenderer = &skeleton;
  follow.boneName = "mouth";
  follow.followRotation = true;
  engine::LaserDef def;
  def.length = 3.4f;
  def.warmUp = 0.9f;
  def.width = 0.12f;
  def.glowWidth = 0.36f;
  def.beamColor = Palette::laser;
  def.glowColor = Palette::laser.WithAlpha(0.3f);
  def.telegraphColor = Palette::danger.WithAlpha(0.9f);
  beam.AddComponent<engine::Laser>(def).SwitchOn();
  beam.SetActive(false);
  skeleton.state()->OnEvent([&beam](const engine::TrackEntry&, const engine::EventKey& e) {
    if (e.name() == "startActiveLaseDown" || e.name() == "startActiveLaseUp") beam.SetActive(true);
    if (e.name() == "offLaseDown" || e.name() == "offLaseUp" || e.name() == "startDieEvent")
      beam.SetActive(false);
  });
}

// ---- the cave king ----

void KingCard(const GalleryCard& card) {
  auto& skeleton = Figure(card, "bosses/kingcave", {1.1f, -card.size.y / 2 + 0.1f}, 0.42f);
  skeleton.object().transform().SetLocalScale({-0.42f, 0.42f});  // facing left, as in its hall
  auto& tour = skeleton.object().AddComponent<BossTour>();
  tour.skeleton = &skeleton;
  tour.steps = {{"rise", 0},       {"idle", 1.0f},  {"normalAttack", 0}, {"smash", 0},
                {"normalAttack", 0}, {"longAttack", 0}, {"rageAttack", 0},   {"die", 0}};
}

}  // namespace

void GalleryGroundBossSamples::Register(GallerySamples& samples) {
  samples.Add("Giant spider · 巨型蜘蛛", SpiderCard);
  samples.Add("Cave king · 洞穴之王", KingCard);
}

}  // namespace game
