/*
 * Shows the three playable characters side by side, each with a gun in its hands and a
 * CharacterTour that takes it through the table in Tour. A tour step sets a base animation and,
 * over it on track 1, an action with its own speed; the aim sweep step instead changes the action
 * every 0.13 s from the list in Sweep. CharactersSample sets each tour's skeleton and first step
 * before the tour starts, and a painter prints what track 1 plays.
 */
#include "game/gallery/GalleryCharacterSamples.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/anim/SpriteAttacher.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/art/Palette.h"
#include "game/gallery/GalleryPainter.h"
#include "game/gallery/GallerySamples.h"
#include "game/player/ChangeWeapons.h"
#include "game/player/GunPictures.h"

namespace game {

namespace {

using engine::DrawList;
using engine::DrawPlacement;
using engine::SkeletonAnimation;
using engine::Vec2;

constexpr float kScale = 0.8f;
constexpr int kActionTrack = 1;

// One step of the tour: the base animation, the action over it (looping or
// not, at a speed) and how long it lasts. An "aim sweep" step turns the aim
// through the sectors instead of holding one pose.
struct Step {
  const char* base;
  // Null leaves the action track as it is at the start of the step; the sweep fills it on the next
  // Update.
  const char* action;
  float seconds;
  bool loop = true;
  float speed = 1;
  bool sweep = false;
};

const std::vector<Step>& Tour() {
  static const std::vector<Step> steps = {
      {"idle", "idle", 2.0f},
      {"run", "run", 1.8f},
      {"run-gun", nullptr, 3.2f, true, 4, true},
      {"walk-back", "aim0", 1.6f, true, 4},
      {"idle", "jump", 1.0f, true, 2},
      {"lie", "lie-fire", 1.6f, true, 1},
      {"idle", "throw", 0.66f, false},
      {"idle", "hurt", 0.6f, false},
      {"idle", "win", 1.25f, false},
      {"idle", "win-idle", 1.8f},
      {"idle", "knockback", 0.6f, false},
      {"idle", "die", 1.8f, false},
  };
  return steps;
}

// The sectors' poses in sweep order: up from straight ahead, down, and back.
const std::vector<std::string>& Sweep() {
  // Twenty-four poses at 0.13 s each take about 3.1 s, so one full sweep fits the 3.2 s of its
  // step.
  static const std::vector<std::string> poses = [] {
    std::vector<std::string> out;
    for (int a : {0, 15,  30,  45,  60,  75,  90,  75,  60,  45,  30,  15,
                  0, 345, 330, 315, 300, 285, 270, 285, 300, 315, 330, 345})
      out.push_back("aim" + std::to_string(a));
    return out;
  }();
  return poses;
}

class CharacterTour : public engine::Component {
 public:
  SkeletonAnimation* skeleton = nullptr;
  std::string name;
  int step = 0;

  void Start() override { Begin(); }
  void Update() override {
    float dt = time().unscaledDeltaTime();
    const Step& s = Tour()[static_cast<std::size_t>(step)];
    // The sweep timer runs down in sweep steps alone, because the test of s.sweep comes first.
    if (s.sweep && (sweepLeft_ -= dt) <= 0) {
      sweepLeft_ = 0.13f;
      // Advances before playing, so the sweep opens on aim15 and comes to index 0 last.
      sweep_ = (sweep_ + 1) % Sweep().size();
      Play(Sweep()[sweep_].c_str(), true, s.speed);
    }
    if ((left_ -= dt) <= 0) {
      step = (step + 1) % static_cast<int>(Tour().size());
      Begin();
    }
  }
  std::string Showing() const {
    const engine::TrackEntry* e = skeleton->state()->GetCurrent(kActionTrack);
    return e ? e->animationName() : "-";
  }

 private:
  void Begin() {
    const Step& s = Tour()[static_cast<std::size_t>(step)];
    skeleton->SetAnimationName(s.base);
    if (s.action) Play(s.action, s.loop, s.speed);
    // Both are reset for each step: the timer at 0 makes the first Update of a sweep step play a
    // pose at once.
    sweep_ = 0;
    sweepLeft_ = 0;
    left_ = s.seconds;
  }
  void Play(const char* animation, bool loop, float speed) {
    // SetAnimation may give no entry; the speed is put on the entry, so the legs on the base track
    // keep theirs.
    if (engine::TrackEntry* e = skeleton->state()->SetAnimation(kActionTrack, animation, loop))
      e->timeScale = speed;
  }
  float left_ = 0, sweepLeft_ = 0;
  std::size_t sweep_ = 0;
};

void CharactersSample(const GalleryCard& card) {
  struct Who {
    const char* name;
    const char* skeleton;
    int gunFamily;
    int startStep;
  };
  // The last number is the first step of the tour, so the three open on different moves: idle, the
  // aim sweep and prone fire.
  const Who cast[] = {{"Meii", "meii", ChangeWeapons::kM, 0},
                      {"Gordon", "gordon", ChangeWeapons::kH, 2},
                      {"Sia", "sia", ChangeWeapons::kL, 5}};
  auto* cache = card.scene.runtime().Service<engine::SkeletonCache>();
  std::vector<SpriteGun> guns = GunPictures::Make();
  const float spacing = card.size.x / 3;
  // The three aim right: the row sits a little left, so the last gun stays inside the card.
  constexpr float kRowShift = -0.3f;
  std::vector<CharacterTour*> tours;
  for (int i = 0; i < 3; ++i) {
    const Who& who = cast[i];
    auto data = cache ? cache->Get(who.skeleton) : nullptr;
    if (!data) {
      card.scene.log().Warning(std::string("Gallery: no skeleton ") + who.skeleton);
      // The other characters are still built when one skeleton cannot be had.
      continue;
    }
    engine::Object& o = card.scene.CreateObject(who.name, &card.root);
    o.transform().SetLocalPosition(
        {(static_cast<float>(i) - 1) * spacing + kRowShift, -card.size.y / 2 + 0.45f});
    o.transform().SetLocalScale({kScale, kScale});
    auto& anim = o.AddComponent<SkeletonAnimation>(data);
    anim.useRealTime = true;
    auto& hands = o.AddComponent<engine::SpriteAttacher>();
    hands.slot = "gun";
    hands.sprite = guns[static_cast<std::size_t>(who.gunFamily)].sprGun;
    // Slot and sprite are set before these two calls, which use them to put the gun in the hands.
    hands.Initialize();
    hands.Attach();
    auto& tour =
        card.scene.CreateObject(std::string(who.name) + "Tour", &card.root).AddComponent<CharacterTour>();
    tour.skeleton = &anim;
    tour.name = who.name;
    tour.step = who.startStep;
    tours.push_back(&tour);
  }
  // The painter draws long after this function returns, so it captures its own copies of the
  // pointers and of the card.
  card.scene.CreateObject("Labels", &card.root)
      .AddComponent<GalleryPainter>([tours, spacing, card](DrawList& l, const DrawPlacement& at, float) {
        for (std::size_t i = 0; i < tours.size(); ++i) {
          float x = (static_cast<float>(i) - 1) * spacing + kRowShift;
          Vec2 name = at.matrix.Apply({x, card.size.y / 2 - 0.35f});
          Vec2 shown = at.matrix.Apply({x, card.size.y / 2 - 0.7f});
          l.Text(tours[i]->name, name, 0.3f, Palette::textGold, engine::TextAlign::Center, at, Palette::ink,
                 0.03f);
          l.Text(tours[i]->Showing(), shown, 0.22f, Palette::textDim, engine::TextAlign::Center, at);
        }
      });
}

}  // namespace

void GalleryCharacterSamples::Register(GallerySamples& samples) {
  samples.Add("角色 Characters", CharactersSample);
}

}  // namespace game
