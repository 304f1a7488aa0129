/*
 * Fills the gallery's cards of enemies, traps and pickups. For enemies and traps a card function
 * lists its cast as Who entries, and CastSample turns each into a figure with an ice block, an
 * optional muzzle flash and death burst, and an EnemyTour stepping through a table of Move entries
 * on unscaled time. A move names the animation for track 1 and says whether the figure is tinted,
 * frozen or hidden. The tables are function statics because the tours keep pointers to them. The
 * pickups card places its figures directly; small components drive the breakable crate and the
 * support crate's bar.
 */
#include "game/gallery/GalleryEnemySamples.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/laser/Laser.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"
#include "game/enemies/EnemyArt.h"
#include "game/gallery/GalleryPainter.h"
#include "game/gallery/GallerySamples.h"
#include "game/pickups/TrapArt.h"
#include "game/projectiles/ProjectileArt.h"

namespace game {

namespace {

using engine::DrawList;
using engine::DrawPlacement;
using engine::SkeletonAnimation;
using engine::Vec2;

constexpr float kScale = 0.7f;
constexpr int kActionTrack = 1;

// One step of an enemy's tour: what plays on the action track and for how
// long; `freeze` holds the skeleton under the ice, `hurt` flashes it red.
struct Move {
  const char* animation;
  float seconds;
  // The tables fill these flags by position, so a new flag belongs at the end or the entries
  // change meaning.
  bool loop = true;
  bool hurt = false;
  bool freeze = false;
  bool burst = false;  ///< the figure is gone in its death burst
  bool blast = false;  ///< its death burst plays while the figure's own death animation does
};

const std::vector<Move>& SoldierTour() {
  // Twelve moves, so the second soldier, which starts half-way, opens on idleShoot while the first
  // one runs. The second run is the frozen one.
  static const std::vector<Move> moves = {
      {"run", 1.6f},
      {"shoot", 0.9f},
      {"shoot45", 0.9f},
      {"shoot90", 0.9f},
      {"shoot315", 0.9f},
      {"shoot270", 0.9f},
      {"idleShoot", 1.0f},
      {"hurt", 0.6f, false, true},
      {"run", 1.2f, true, false, true},
      {"jumpUp", 0.35f, false},
      {"jumpDown", 0.4f, false},
      {"die", 1.6f, false},
  };
  return moves;
}

const std::vector<Move>& SpiderTour() {
  static const std::vector<Move> moves = {
      {"run", 2.0f},
      {"idle", 1.2f},
      {"hurt", 0.6f, false, true},
      {"run", 1.2f, true, false, true},
      {"jumpUp", 0.35f, false},
      {"jumpDown", 0.4f, false},
      {"run", 1.0f},
      {"die", 1.5f, false},
  };
  return moves;
}

// The melee kinds: each walks up, winds up and strikes, takes a hit and dies.
const std::vector<Move>& BladeTour() {
  // Of 7 moves half is 3 in whole numbers, so BladeHard opens on the hurt, its red tint included.
  static const std::vector<Move> moves = {
      {"walk", 1.6f}, {"attack", 0.9f, false}, {"attack", 0.9f, false}, {"hurt", 0.4f, false, true},
      {"walk", 0.6f}, {"jump", 0.4f, false},   {"die", 1.6f, false},
  };
  return moves;
}

const std::vector<Move>& BerserkerTour() {
  // The tint comes during the walk, then angry plays once, and after it the figure runs instead of
  // walking.
  static const std::vector<Move> moves = {
      {"walk", 1.6f}, {"walk", 0.4f, true, true},  {"angry", 1.2f, false}, {"run", 1.6f},
      {"idle", 1.2f}, {"hurt", 0.4f, false, true}, {"run", 1.0f},          {"die", 1.6f, false},
  };
  return moves;
}

const std::vector<Move>& FeralTour() {
  static const std::vector<Move> moves = {
      {"idle", 2.0f},
      {"walk", 1.6f},
      {"attack", 0.75f, false},
      {"attack", 0.75f, false},
      {"hurt", 0.4f, false, true},
      {"walk", 0.6f},
      {"die", 1.4f, false},
  };
  return moves;
}

const std::vector<Move>& ReaperTour() {
  // The hit is shown as a tint on a short run, without an animation of its own, and the run after
  // it is the frozen one.
  static const std::vector<Move> moves = {
      {"run", 1.6f},
      {"attack2", 0.85f, false},
      {"attack1", 1.3f, false},
      {"run", 0.6f, true, true},
      {"run", 1.2f, true, false, true},
      {"jumpUp", 0.35f, false},
      {"jumpDown", 0.4f, false},
      {"die", 1.6f, false},
  };
  return moves;
}

// The flyers: each flies, gives its attack away (the bat rears and dives),
// takes a hit, and is shot down: its burst, and its wreck turning over as it fades.
const std::vector<Move>& BatTour() {
  // The last move sets blast and not burst, so the wreck stays visible through its die animation
  // while the particles play.
  static const std::vector<Move> moves = {
      {"fly", 1.4f},
      {"attack", 0.6f, false},
      {"flydown", 1.0f},
      {"fly", 0.6f},
      {"hurt", 0.5f, false, true},
      {"fly", 0.6f},
      {"die", 1.2f, false, false, false, false, true},
  };
  return moves;
}

// The worm, the drone, the gunship and the carrier: `attack` is each one's
// own wind-up (jaws, charging eye, rocket pod, bomb clamps).
const std::vector<Move>& FlyerTour() {
  // Shared by four skeletons, so each of them needs fly, attack, hurt and die; the poses differ by
  // skeleton, the timing does not.
  static const std::vector<Move> moves = {
      {"fly", 1.4f},
      {"attack", 0.8f, false},
      {"fly", 0.5f},
      {"attack", 0.8f, false},
      {"hurt", 0.5f, false, true},
      {"fly", 0.6f},
      {"die", 1.2f, false, false, false, false, true},
  };
  return moves;
}

// Drives one figure. CastSample sets the fields after adding the component; Start and Begin use
// skeleton, moves and ice without a check, whereas flash and burst may stay null.
class EnemyTour : public engine::Component {
 public:
  SkeletonAnimation* skeleton = nullptr;
  const std::vector<Move>* moves = nullptr;
  engine::Object* ice = nullptr;
  engine::Object* flash = nullptr;           ///< the soldier's muzzle flash, null for spiders
  engine::ParticleEmitter* burst = nullptr;  ///< a flyer's death burst
  std::string name;
  std::size_t step = 0;

  void Start() override {
    // The event only starts a countdown; LateUpdate turns it into the flash being shown or hidden,
    // for 0.08 s a shot.
    skeleton->state()->OnEvent([this](const engine::TrackEntry&, const engine::EventKey& e) {
      if (e.name() == "shoot" && flash) flashLeft_ = 0.08f;
    });
    Begin();
  }
  void Update() override {
    float dt = time().unscaledDeltaTime();
    if ((left_ -= dt) <= 0) {
      step = (step + 1) % moves->size();
      Begin();
    }
    // Once the 0.2 s tint is over the flash colour is cleared on each frame; the shortest hurt
    // move lasts 0.4 s, so the red ends within it.
    if ((tintLeft_ -= dt) <= 0) skeleton->SetFlash({0, 0, 0, 0});
    flashLeft_ -= dt;
  }
  void LateUpdate() override {
    if (!flash) return;
    flash->SetActive(flashLeft_ > 0);
    // At the muzzle: the aim bone's end, turned with it.
    float turn = skeleton->BoneWorldRotation("aim");
    // With kScale 0.7 the muzzle is 0.95 × 0.7 = 0.665 from the bone along its direction. A figure
    // drawn at another scale would need its own factor; the two soldiers keep kScale.
    flash->transform().SetPosition(skeleton->BoneWorldPosition("aim") +
                                   Vec2::FromAngle(turn) * (0.95f * kScale));
    flash->transform().SetRotation(turn);
  }
  const char* Showing() const { return (*moves)[step].animation; }

 private:
  // Sets time scale, alpha and ice for every move, not just the special ones, so that nothing of a
  // frozen or hidden move carries over into the next.
  void Begin() {
    const Move& m = (*moves)[step];
    // At 0 the new animation is set but does not advance, so the figure stands still under the ice
    // for the length of the move.
    skeleton->timeScale = m.freeze ? 0.0f : 1.0f;
    skeleton->SetAlpha(m.burst ? 0.0f : 1.0f);
    // Both flags fire the particles; burst also hides the figure through the alpha above. The null
    // check lets a table be used by a figure with no emitter.
    if ((m.burst || m.blast) && burst) burst->Play();
    ice->SetActive(m.freeze);
    if (m.hurt) {
      skeleton->SetFlash(Palette::hurtTint);  // as a hit enemy shows it in play
      tintLeft_ = 0.2f;
    }
    skeleton->state()->SetAnimation(kActionTrack, m.animation, m.loop);
    left_ = m.seconds;
  }
  float left_ = 0, tintLeft_ = 0, flashLeft_ = 0;
};

// Makes a figure at `at`, or logs a warning and returns null before any object is created, so
// callers must check the result before using it.
SkeletonAnimation* Figure(const GalleryCard& card, const char* name, const char* skeleton, const char* skin,
                          Vec2 at, const char* start) {
  auto* cache = card.scene.runtime().Service<engine::SkeletonCache>();
  auto data = cache ? cache->Get(skeleton) : nullptr;
  if (!data) {
    card.scene.log().Warning(std::string("Gallery: no skeleton ") + skeleton);
    return nullptr;
  }
  engine::Object& o = card.scene.CreateObject(name, &card.root);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalScale({kScale, kScale});
  auto& anim = o.AddComponent<SkeletonAnimation>(data);
  anim.initialSkin = skin;
  anim.startingAnimation = start;
  anim.useRealTime = true;
  return &anim;
}

// Draws at order 5 in its layer; the particle bursts and the health fill use 6 to come out above
// it.
engine::Object& Sprite(const GalleryCard& card, const char* name,
                       std::shared_ptr<const engine::ShapeGroup> shapes, Vec2 at, float scale = kScale) {
  engine::Object& o = card.scene.CreateObject(name, &card.root);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalScale({scale, scale});
  o.AddComponent<engine::SpriteRenderer>(std::move(shapes)).orderInLayer = 5;
  return o;
}

// One figure of a card: its skeleton, skin, tour and body size (for the ice).
struct Who {
  const char* name;
  const char* skeleton;
  const char* skin;
  const char* start;
  const std::vector<Move>* tour;
  // Used for the ice block alone, which is made 0.3 wider and 0.2 higher than this.
  Vec2 size;
  bool soldier = false;  ///< shows a muzzle flash at its aim bone
  float lift = 0;        ///< flyers hover this high over the floor
  float scale = kScale;
  // CastSample copies the definition, so the pointer has to hold only while the card is being
  // built.
  const engine::EmitterDef* burst = nullptr;  ///< a flyer's death burst
  float nudge = 0;  ///< moved this far along the row from its slot (a wide or long figure)
};

// A row of figures, each on its own tour, with its name and what it shows.
void CastSample(const GalleryCard& card, const std::vector<Who>& cast) {
  const float count = static_cast<float>(cast.size());
  const float spacing = card.size.x / count;
  const float floor = -card.size.y / 2 + 0.5f;
  std::vector<EnemyTour*> tours;
  std::vector<float> xs;
  for (std::size_t i = 0; i < cast.size(); ++i) {
    const Who& who = cast[i];
    // Centres the row: with four figures the slots lie at -1.5, -0.5, 0.5 and 1.5 times the
    // spacing.
    float x = (static_cast<float>(i) - (count - 1) / 2) * spacing + who.nudge;
    Vec2 at{x, floor + who.lift};
    SkeletonAnimation* anim = Figure(card, who.name, who.skeleton, who.skin, at, who.start);
    if (!anim) continue;
    anim->transform().SetLocalScale({who.scale, who.scale});
    auto& tour =
        card.scene.CreateObject(std::string(who.name) + "Tour", &card.root).AddComponent<EnemyTour>();
    tour.skeleton = anim;
    tour.name = who.name;
    tour.moves = who.tour;
    // Neighbours start half a table apart, so two figures that share a tour show different moves:
    // index 0 for even places, 12 / 2 = 6 for odd ones in a tour of twelve.
    tour.step = (i % 2) * who.tour->size() / 2;
    tour.ice = &Sprite(card, "Ice", EnemyArt::IceBlock(who.size + Vec2{0.3f, 0.2f}), at - Vec2{0, 0.04f});
    tour.ice->SetActive(false);
    if (who.soldier) {
      tour.flash = &Sprite(card, "Flash", EnemyArt::MuzzleFlash(0.55f), at);
      tour.flash->SetActive(false);
    }
    if (who.burst) {
      // Works on a copy, so the shared definition keeps its own settings. playOnAwake is off
      // because Begin decides when the burst plays.
      engine::EmitterDef def = *who.burst;
      def.useRealTime = true;
      def.playOnAwake = false;
      engine::Object& o = card.scene.CreateObject("Burst", &card.root);
      o.transform().SetLocalPosition(at);
      tour.burst = &o.AddComponent<engine::ParticleEmitter>(std::move(def));
      tour.burst->orderInLayer = 6;
    }
    // Pushed together, and only for figures that were made, so one index finds both the tour and
    // its x in the painter.
    tours.push_back(&tour);
    xs.push_back(x);
  }
  // Five or more names do not fit side by side: every second pair of lines
  // stands a row lower.
  const bool staggered = cast.size() >= 5;
  card.scene.CreateObject("Labels", &card.root)
      .AddComponent<GalleryPainter>(
          [tours, xs, card, staggered](DrawList& l, const DrawPlacement& at, float) {
            for (std::size_t i = 0; i < tours.size(); ++i) {
              // A name and its line below are 0.3 apart, so dropping odd figures by 0.62 clears
              // both lines of their neighbours.
              const float top = card.size.y / 2 - 0.35f - (staggered && i % 2 ? 0.62f : 0.0f);
              l.Text(tours[i]->name, at.matrix.Apply({xs[i], top}), 0.22f, Palette::textGold,
                     engine::TextAlign::Center, at, Palette::ink, 0.03f);
              l.Text(tours[i]->Showing(), at.matrix.Apply({xs[i], top - 0.3f}), 0.2f, Palette::textDim,
                     engine::TextAlign::Center, at);
            }
          });
}

void EnemiesSample(const GalleryCard& card) {
  // Each skeleton appears twice with a different skin, in neighbouring places, so the half-table
  // offset applies within each pair. The trailing true gives the soldiers their flash.
  CastSample(card, {{"Shooter1", "enemies/shooter", "shooter1", "idle", &SoldierTour(), {0.8f, 1.85f}, true},
                    {"Shooter2", "enemies/shooter", "shooter2", "idle", &SoldierTour(), {0.8f, 1.85f}, true},
                    {"Spider", "enemies/spider", "jungle", "run", &SpiderTour(), {1.3f, 0.8f}},
                    {"SpiderCave", "enemies/spider", "cave", "run", &SpiderTour(), {1.3f, 0.8f}}});
}

void MeleeSample(const GalleryCard& card) {
  const float s = 0.6f;
  CastSample(card,
             {{"Blade", "enemies/blade", "blade", "idle", &BladeTour(), {0.8f, 1.85f}, false, 0, s},
              {"BladeHard", "enemies/blade", "bladeHard", "idle", &BladeTour(), {0.8f, 1.85f}, false, 0, s},
              {"Berseker", "enemies/berserker", "", "idle", &BerserkerTour(), {1.1f, 2.1f}, false, 0, s},
              {"Feral", "enemies/feral", "", "idle", &FeralTour(), {0.7f, 1.5f}, false, 0, s},
              {"Death", "enemies/reaper", "", "idle", &ReaperTour(), {1.0f, 2.0f}, false, 0, s}});
}

void FlyersSample(const GalleryCard& card) {
  static const engine::EmitterDef splash = EnemyArt::WormSplash();
  static const engine::EmitterDef blast = ProjectileArt::ExplosionFire(0.7f);
  // The second and fourth flyer hover 0.5 higher than the others, at 1.2 above the floor against
  // 0.7.
  const float s = 0.75f, up = 0.7f;
  CastSample(
      card,
      {{"Bat", "enemies/bat", "", "fly", &BatTour(), {0.9f, 0.5f}, false, up, s, &splash},
       {"Worm", "enemies/flyworm", "", "fly", &FlyerTour(), {1.0f, 0.5f}, false, up + 0.5f, s, &splash},
       {"Drone", "enemies/drone", "", "fly", &FlyerTour(), {0.9f, 0.9f}, false, up, s, &blast},
       {"Gunship", "enemies/gunship", "", "fly", &FlyerTour(), {1.2f, 0.6f}, false, up + 0.5f, s, &blast},
       {"Bomber", "enemies/carrier", "", "fly", &FlyerTour(), {1.2f, 0.6f}, false, up, s, &blast}});
}

// ---- the traps ----

const std::vector<Move>& SpikesTour() {
  // One working cycle of the trap: the loops are the waiting and the active phase, start and off
  // play once between them.
  static const std::vector<Move> moves = {
      {"idle", 1.2f}, {"start", 0.8f, false}, {"active", 1.6f}, {"off", 0.4f, false}};
  return moves;
}

const std::vector<Move>& MineTour() {
  // In the last move the figure still plays idle, but at alpha 0, so the mine is gone for 1.2 s
  // while its blast plays.
  static const std::vector<Move> moves = {
      {"idle", 2.4f}, {"idle", 0.5f, true, true}, {"idle", 1.2f, true, false, false, true}};
  return moves;
}

const std::vector<Move>& TimeMineTour() {
  // The exp animation runs once in view for 1.05 s and is then set again on a hidden figure, so
  // the blast comes when the first run is over.
  static const std::vector<Move> moves = {
      {"idle", 2.0f}, {"exp", 1.05f, false}, {"exp", 1.0f, false, false, false, true}};
  return moves;
}

const std::vector<Move>& ClampTour() {
  static const std::vector<Move> moves = {{"idle", 2.0f}, {"clamp", 1.5f, false}};
  return moves;
}

// The breakable crate: two hits flash it red, the third breaks it into
// splinters; it stands again a moment later. The laser trap beside it comes
// on with the crate (its sight line first, then the beam) and goes off when
// the crate breaks.
class WoodCrateTour : public engine::Component {
 public:
  engine::SpriteRenderer* crate = nullptr;
  engine::ParticleEmitter* splinters = nullptr;
  engine::Object* beam = nullptr;
  void Update() override {
    float dt = time().unscaledDeltaTime();
    if ((tint_ -= dt) <= 0 && crate) crate->color = {1, 1, 1, 1};
    if ((left_ -= dt) > 0) return;
    left_ = 0.8f;
    // Steps 0 whole, 1 and 2 hit, 3 broken, 4 gone: the crate stands for 2.4 s of each 4 s cycle.
    step_ = (step_ + 1) % 5;
    if (step_ == 0) crate->object().SetActive(true);
    if (beam) beam->SetActive(step_ < 3);
    if (step_ == 1 || step_ == 2) {
      crate->color = Palette::hurtFlash;
      tint_ = 0.2f;
    }
    if (step_ == 3) {
      // Only the crate's object is switched off; this component and the splinters live on other
      // objects and so keep running.
      crate->object().SetActive(false);
      splinters->Play();
    }
  }

 private:
  float left_ = 0.8f, tint_ = 0;
  int step_ = 0;
};

void TrapsSample(const GalleryCard& card) {
  static const engine::EmitterDef blast = ProjectileArt::ExplosionFire(0.7f);
  const float s = 0.9f;
  CastSample(
      card,
      {{"TrapDamage", "traps/spikes", "", "idle", &SpikesTour(), {1.6f, 0.6f}, false, 0, s},
       {"TrapExp", "traps/mine", "", "idle", &MineTour(), {1.0f, 0.45f}, false, 0, s, &blast},
       {"TrapExpTime", "traps/timemine", "", "idle", &TimeMineTour(), {0.9f, 0.6f}, false, 0, s, &blast},
       {"TrapSlow", "traps/clamp", "", "idle", &ClampTour(), {1.4f, 0.3f}, false, 0, s}});
  // The crate and the laser emitter stand in the card's top corners.
  const Vec2 crateAt{card.size.x * 0.4f, 0.2f};
  engine::Object& crate = Sprite(card, "BoxWood", TrapArt::BoxWood(1.4f), crateAt, 0.8f);
  engine::EmitterDef wood = TrapArt::WoodSplinters();
  wood.useRealTime = true;
  wood.playOnAwake = false;
  engine::Object& burst = card.scene.CreateObject("Splinters", &card.root);
  burst.transform().SetLocalPosition(crateAt + Vec2{0, 0.4f});
  auto& tour = card.scene.CreateObject("BoxWoodTour", &card.root).AddComponent<WoodCrateTour>();
  tour.crate = crate.GetComponent<engine::SpriteRenderer>();
  tour.splinters = &burst.AddComponent<engine::ParticleEmitter>(std::move(wood));
  tour.splinters->orderInLayer = 6;
  const Vec2 laserAt{-card.size.x * 0.42f, 0.4f};
  Sprite(card, "LaserTrap", TrapArt::LaserEmitter(), laserAt, 0.8f);
  engine::Object& beam = card.scene.CreateObject("Laze", &card.root);
  beam.transform().SetLocalPosition(laserAt + Vec2{0.34f, 0});
  engine::LaserDef def;
  def.length = card.size.x * 0.3f;
  def.warmUp = 1.0f;
  def.beamColor = {1.0f, 0.3f, 0.3f, 1.0f};
  def.glowColor = {1.0f, 0.3f, 0.3f, 0.3f};
  // SwitchOn comes once here; afterwards WoodCrateTour shows and hides the beam by the object's
  // active flag.
  beam.AddComponent<engine::Laser>(def).SwitchOn();
  tour.beam = &beam;
}

// ---- the emplacements and the burrow worm ----

const std::vector<Move>& CanonTour() {
  // A one-shot animation is repeated by listing it twice, since each move sets it anew; that makes
  // the shots come in pairs.
  static const std::vector<Move> moves = {{"idle", 1.4f},
                                          {"fire", 0.25f, false},
                                          {"fire", 0.25f, false},
                                          {"idle", 1.0f},
                                          {"fire", 0.25f, false},
                                          {"fire", 0.25f, false},
                                          {"idle", 0.5f, true, true},
                                          {"idle", 1.0f, true, false, false, true}};
  return moves;
}

const std::vector<Move>& TurretTour() {
  // Of ten moves the turret, second in its row, starts at index 5, the last of its three attacks.
  // It sinks before the burst, so it is the retracted figure that vanishes.
  static const std::vector<Move> moves = {{"idledown", 1.2f},
                                          {"up", 0.5f, false},
                                          {"idle", 0.3f},
                                          {"attack", 0.6f, false},
                                          {"attack", 0.6f, false},
                                          {"attack", 0.6f, false},
                                          {"idle", 0.5f, true, true},
                                          {"down", 0.5f, false},
                                          {"idledown", 0.8f},
                                          {"idledown", 1.0f, true, false, false, true}};
  return moves;
}

const std::vector<Move>& TowerTour() {
  static const std::vector<Move> moves = {{"idle", 1.4f},
                                          {"shot", 1.2f, false},
                                          {"idle", 0.6f, true, true},
                                          {"shot", 1.2f, false},
                                          {"die", 1.6f, false}};
  return moves;
}

const std::vector<Move>& TankTour() {
  static const std::vector<Move> moves = {{"walk", 1.6f},
                                          {"idle", 0.6f},
                                          {"attack", 1.2f, false},
                                          {"idle", 0.5f, true, true},
                                          {"die", 1.3f, false}};
  return moves;
}

const std::vector<Move>& BurrowTour() {
  // It strikes twice, once coming from the walk and once from hiding, and the tint falls on the
  // idle between.
  static const std::vector<Move> moves = {
      {"idleDown", 1.2f},    {"walk", 1.4f},     {"attack", 1.0f, false}, {"idle", 0.8f, true, true},
      {"hide", 0.5f, false}, {"idleDown", 0.6f}, {"attack", 1.0f, false}, {"die", 1.0f, false}};
  return moves;
}

void EmplacementsSample(const GalleryCard& card) {
  static const engine::EmitterDef blast = ProjectileArt::ExplosionFire(0.7f);
  // Tower and tank are far larger than the rest: at 0.36 a tank 3.0 wide takes up 1.08, against
  // 0.7 for a cannon 1.4 wide at 0.5.
  const float s = 0.36f;
  CastSample(
      card,
      {{"Canon", "enemies/canon", "", "idle", &CanonTour(), {1.4f, 0.9f}, false, 1.6f, 0.5f, &blast, 0.45f},
       {"Turret", "enemies/turret", "", "idledown", &TurretTour(), {1.2f, 0.9f}, false, 0.4f, 0.5f, &blast},
       {"Tower", "enemies/tower", "", "idle", &TowerTour(), {2.0f, 3.6f}, false, 0, s, nullptr, -0.15f},
       {"Tank", "enemies/tank", "", "idle", &TankTour(), {3.0f, 1.6f}, false, 0, s, nullptr, 0.15f},
       {"BurrowWorm",
        "enemies/burrow",
        "",
        "idleDown",
        &BurrowTour(),
        {1.4f, 0.5f},
        false,
        1.1f,
        0.5f,
        nullptr,
        -0.1f}});
}

// ---- the heavy kinds ----

const std::vector<Move>& BomberTour() {
  static const std::vector<Move> moves = {
      {"walk", 1.6f},
      {"idle", 0.8f},
      {"throw", 1.0f, false},
      {"openshield", 2.0f},
      {"idle", 0.6f, true, true},
      {"jump", 0.4f, false},
      {"die", 1.6f, false},
  };
  return moves;
}

const std::vector<Move>& WormTour() {
  // Opens on the fall; SmallWorm2 stands in an odd place and starts at index 3, the idle.
  static const std::vector<Move> moves = {
      {"fall", 0.8f}, {"groundDown", 0.4f, false}, {"run", 2.0f},
      {"idle", 1.0f}, {"run", 0.6f, true, true},   {"die", 0.8f, false},
  };
  return moves;
}

const std::vector<Move>& LairTour() {
  static const std::vector<Move> moves = {{"idle", 3.2f}, {"idle", 0.6f, true, true}, {"die", 1.4f, false}};
  return moves;
}

void HeavySample(const GalleryCard& card) {
  const float s = 0.6f;
  CastSample(
      card, {{"Bomber", "enemies/bomber", "bomber", "idle", &BomberTour(), {0.9f, 1.8f}, false, 0, s},
             {"BomberHard", "enemies/bomber", "bomberHard", "idle", &BomberTour(), {0.9f, 1.8f}, false, 0, s},
             {"SmallWorm", "enemies/worm", "cave", "run", &WormTour(), {1.1f, 0.45f}, false, 0, 0.8f},
             {"SmallWorm2", "enemies/worm", "ceiling", "run", &WormTour(), {1.1f, 0.45f}, false, 0, 0.8f},
             {"LairWorm", "enemies/lair", "", "idle", &LairTour(), {2.2f, 1.3f}, false, 0, s}});
}

// The support crate taking a hit every 0.7 s, its bar refilled when it is down.
class CrateHits : public engine::Component {
 public:
  SkeletonAnimation* crate = nullptr;
  engine::Object* bar = nullptr;
  void Update() override {
    if ((left_ -= time().unscaledDeltaTime()) > 0) return;
    left_ = 0.7f;
    // The bar goes 1.0, 0.8, 0.6, 0.4, 0.2 and back to 1.0. The limit is 0.21 and not 0.2 because
    // repeated float subtraction can end slightly above 0.2.
    health_ = health_ <= 0.21f ? 1.0f : health_ - 0.2f;
    bar->transform().SetLocalScale({health_, 1});
    crate->state()->SetAnimation(kActionTrack, "hit", false);
  }

 private:
  float left_ = 0.7f, health_ = 1.0f;
};

void PickupsSample(const GalleryCard& card) {
  const float floor = -card.size.y / 2 + 0.5f;
  const float w = card.size.x;
  if (SkeletonAnimation* coin =
          Figure(card, "Coin", "pickups/coin", "", {-0.42f * w, floor + 1.2f}, "start1"))
    coin->transform().SetLocalScale({1.4f, 1.4f});
  const char* letters[] = {"S", "F", "C", "L", "H"};
  for (int i = 0; i < 5; ++i) {
    Vec2 at{-0.42f * w + static_cast<float>(i) * 0.1f * w, floor};
    // The letter serves as object name and skin at once; F and L, at odd places, start on unlock
    // and the others on idle.
    if (SkeletonAnimation* crate =
            Figure(card, letters[i], "pickups/ammo-crate", letters[i], at, i % 2 ? "unlock" : "idle"))
      crate->transform().SetLocalScale({0.7f, 0.7f});
  }
  Figure(card, "DroneItem", "pickups/drone", "", {0.22f * w, floor + 2.0f}, "fly");
  SkeletonAnimation* crate =
      Figure(card, "ItemSupport", "pickups/support-crate", "", {0.22f * w, floor}, "idle");
  // Bar, fill and hits depend on the crate, so none of them is made without it.
  if (crate) {
    Vec2 barAt{0.22f * w, floor + 2.0f * kScale + 0.15f};
    Sprite(card, "HealthBG", EnemyArt::HealthFrame(), barAt, 0.9f);
    // The fill is drawn from its left end, so scaling its holder shrinks it leftwards.
    engine::Object& holder = card.scene.CreateObject("HealthBar", &card.root);
    // The holder sits half of 0.9 to the left of the frame's centre, and CrateHits sets its scale
    // to the health, from 0.2 to 1; the fill's own 0.9 stays untouched on the child.
    holder.transform().SetLocalPosition(barAt - Vec2{0.45f, 0});
    engine::Object& fill = card.scene.CreateObject("Fill", &holder);
    fill.transform().SetLocalScale({0.9f, 0.9f});
    fill.AddComponent<engine::SpriteRenderer>(EnemyArt::HealthFill()).orderInLayer = 6;
    auto& hits = card.scene.CreateObject("Hits", &card.root).AddComponent<CrateHits>();
    hits.crate = crate;
    hits.bar = &holder;
  }
  card.scene.CreateObject("HealthPack", &card.root)
      .AddComponent<GalleryPainter>([w, floor](DrawList& l, const DrawPlacement& at, float) {
        // A copy of the placement with a matrix of its own, so the pack can be drawn in units
        // around its foot at 0.41 of the width.
        DrawPlacement p = at;
        p.matrix = at.matrix * engine::Affine2::Compose({0.41f * w, floor}, 0, {kScale, kScale});
        ShapeArt::ShadedBox(l, {-0.4f, 0.0f}, {0.8f, 0.6f}, Palette::text, p, 0.1f);
        // Both bars of the cross centre on y 0.3, the middle of the 0.6 high box: 0.1 + 0.4 / 2
        // and 0.22 + 0.16 / 2.
        l.Rect({-0.08f, 0.1f}, {0.16f, 0.4f}, Palette::health, p);
        l.Rect({-0.2f, 0.22f}, {0.4f, 0.16f}, Palette::health, p);
      });
}

}  // namespace

void GalleryEnemySamples::Register(GallerySamples& samples) {
  samples.Add("敌人 Enemies", EnemiesSample);
  samples.Add("近战敌人 Melee enemies", MeleeSample);
  samples.Add("飞行敌人 Flying enemies", FlyersSample);
  samples.Add("重装敌人 Heavy enemies", HeavySample);
  samples.Add("陷阱 Traps", TrapsSample);
  samples.Add("炮台与坦克 Emplacements", EmplacementsSample);
  samples.Add("道具 Pickups", PickupsSample);
}

}  // namespace game
