/*
 * Builds a small shooting range inside a gallery card: a floor, a target plate, the player's
 * figure and a label. On each frame the Armory component runs its timers, switches guns or throws
 * a grenade when one is due, then fires the gun. Hits come back to the plate as damage messages
 * and make it flash. The label reads the current gun's name from the Armory at draw time, so the
 * two need no other link. Switching guns goes through shared GameContext state, which is put back
 * afterwards.
 */
#include "game/gallery/GalleryGunSamples.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"
#include "game/base/GameLayers.h"
#include "game/base/GameUtil.h"
#include "game/gallery/GalleryPainter.h"
#include "game/gallery/GallerySamples.h"
#include "game/player/ChangeWeapons.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerShooting.h"
#include "game/progress/GameContext.h"
#include "game/projectiles/Bomb.h"

namespace game {

namespace {

using engine::DrawList;
using engine::DrawPlacement;
using engine::Object;
using engine::Vec2;

constexpr float kScale = 0.75f;
// With the ten entries of kWeapons, a full round takes about 24 seconds.
constexpr float kSecondsPerGun = 2.4f;
// Not a multiple of the gun time, so throws land at shifting points of a gun's turn: at about 1.5,
// 5.6 and 9.7 seconds, during the first, third and fifth guns.
constexpr float kSecondsPerGrenade = 4.1f;

// One stop of the tour. A gun and its plus variant share the same take function and differ only in
// the flag, which NextGun turns into the trial room setting.
struct Weapon {
  const char* label;
  void (*take)(ChangeWeapons&);
  bool plus;
};
void TakeM(ChangeWeapons& w) { w.ChangeGunM(); }
void TakeH(ChangeWeapons& w) { w.ChangeGunH(); }
void TakeS(ChangeWeapons& w) { w.ChangeGunS(); }
void TakeL(ChangeWeapons& w) { w.ChangeGunL(); }
void TakeC(ChangeWeapons& w) { w.ChangeGunC(); }
void TakeF(ChangeWeapons& w) { w.ChangeGunF(); }
constexpr Weapon kWeapons[] = {
    {"M", TakeM, false},     {"H", TakeH, false}, {"H Plus", TakeH, true}, {"S", TakeS, false},
    {"S Plus", TakeS, true}, {"L", TakeL, false}, {"L Plus", TakeL, true}, {"C", TakeC, false},
    {"C Plus", TakeC, true}, {"F", TakeF, false},
};

/// The range's target: a steel plate that flashes when something hurts it.
class RangeTarget : public engine::Renderable {
 public:
  // Both damage messages lead to the same flash, and their argument is ignored: the plate has no
  // health and never breaks.
  RangeTarget() {
    Receive("TakeDamage", [this](const engine::MessageArg&) { Flash(); });
    Receive("TakeDamageBoss", [this](const engine::MessageArg&) { Flash(); });
  }
  void Update() override { flash_ = std::max(0.0f, flash_ - time().deltaTime()); }
  void Draw(DrawList& l) override {
    DrawPlacement at = Placement();
    ShapeArt::ShadedBox(l, {-0.08f, -0.8f}, {0.16f, 1.6f}, Palette::steelDark, at, 0.04f);
    ShapeArt::ShadedBox(l, {-0.3f, -0.55f}, {0.6f, 1.1f}, flash_ > 0 ? Palette::fireCore : Palette::steel, at,
                        0.1f);
    l.Ring({0, 0}, 0.2f, 0.06f, Palette::danger, at, 20);
  }
  // Leaves a margin of 0.1 around the drawn plate, whose half size is 0.3 by 0.8. It follows the
  // position only, so scaling or turning the plate would need a change here.
  engine::Bounds WorldBounds() const override {
    Vec2 p = transform().position();
    return {p - Vec2{0.4f, 0.9f}, p + Vec2{0.4f, 0.9f}};
  }

 private:
  // Restarts the time instead of adding to it, so rapid hits keep the plate lit but it still fades
  // 0.12 seconds after the last one.
  void Flash() { flash_ = 0.12f; }
  float flash_ = 0;
};

/// Takes each gun in turn and keeps its trigger pulled, the aim sweeping a
/// little, with a grenade thrown now and then.
class Armory : public engine::Component {
 public:
  PlayerShooting* gun = nullptr;
  Object* target = nullptr;
  int index = -1;

  void Update() override {
    if (!gun) return;
    float dt = time().deltaTime();
    clock_ += dt;
    // The timer starts at 0, so the first update with a gun takes entry 0 before anything is
    // fired.
    if ((left_ -= dt) <= 0) NextGun();
    if ((grenade_ -= dt) <= 0) Throw();
    if (gun->playerController) gun->playerController->currentTarget = target;
    // The aim swings between -9 and 9, one full sweep taking about 2.9 seconds; gun 4 is held
    // level.
    gun->Fire(GameContext::currentGun == 4 ? 0 : 9 * std::sin(clock_ * 2.2f));
  }
  const char* Showing() const { return index < 0 ? "" : kWeapons[index].label; }

 private:
  void NextGun() {
    gun->DisableFire();
    // Starts at -1, so the first call gives 0; after the last entry, 9, it wraps to 0 again.
    index = (index + 1) % static_cast<int>(std::size(kWeapons));
    left_ = kSecondsPerGun;
    // The trial room's rule gives the plus variant without touching what the player owns.
    bool tryRoom = GameContext::isTryRoom;
    // The flag must be set before the take call and restored right after it, since it is shared
    // with the rest of the game.
    GameContext::isTryRoom = kWeapons[index].plus;
    kWeapons[index].take(*gun->changeWeapons);
    GameContext::isTryRoom = tryRoom;
  }
  void Throw() {
    // Reset before the early return, so a missing spawn point costs one throw and is tried again
    // after the full interval, not on the next frame.
    grenade_ = kSecondsPerGrenade;
    Object* from = gun->playerController ? gun->playerController->posSpawBomb : nullptr;
    if (!from) return;
    Object* o = GameUtil::objectPoolSpawn(scene(), "Grenade", from->transform().position(), 0);
    if (auto* bomb = o ? o->GetComponent<Bomb>() : nullptr) {
      bomb->playerIsLeft = false;
      bomb->ThrowBomb();
    }
  }
  float clock_ = 0, left_ = 0, grenade_ = 1.5f;
};

void GunsSample(const GalleryCard& card) {
  Vec2 half = card.size * 0.5f;
  Object& floor = card.scene.CreateObject("Range floor", &card.root);
  // The floor is 0.3 high, so its top lies at -half.y + 0.3. The figure stands at that height, and
  // the plate, centred 0.8 above it, rests its lower edge there.
  floor.transform().SetLocalPosition({0, -half.y + 0.15f});
  floor.SetTag("Ground");
  floor.SetLayer(GameLayers::Ground);
  floor.AddComponent<engine::BoxCollider>(Vec2{card.size.x, 0.3f});
  floor.AddComponent<GalleryPainter>(
      [w = card.size.x](DrawList& l, const DrawPlacement& at, float) {
        ShapeArt::ShadedBox(l, {-w / 2, -0.15f}, {w, 0.3f}, Palette::jungleDirt, at, 0.05f);
      },
      Vec2{half.x, 0.2f});

  Object& target = card.scene.CreateObject("Range target", &card.root);
  // Far enough in that the biggest blast stays inside the card.
  target.transform().SetLocalPosition({half.x - 1.3f, -half.y + 1.1f});
  target.SetTag("Enemy");
  target.SetLayer(GameLayers::Enemy);
  target.AddComponent<engine::BoxCollider>(Vec2{0.6f, 1.6f}).SetTrigger(true);
  target.AddComponent<RangeTarget>();

  // Instantiate is given a scene position here, while the floor and plate use local ones, so the
  // card's own offset has to be applied first.
  Vec2 stand = card.root.transform().TransformPoint({-half.x + 0.7f, -half.y + 0.3f});
  Object* meii = card.scene.Instantiate("Meii", stand, 0, &card.root);
  auto& armory = card.scene.CreateObject("Armory", &card.root).AddComponent<Armory>();
  armory.target = &target;
  // Without the figure the gun stays null and the Armory's update returns at once, leaving the
  // label without a gun name.
  if (meii) {
    meii->transform().SetLocalScale({kScale, kScale});
    armory.gun = meii->GetComponent<PlayerShooting>();
  } else {
    card.scene.log().Warning("Gallery: the Meii template is missing; the weapons card stays empty");
  }
  // The label holds a reference to the Armory, so the Armory must live as long as the label does;
  // both hang under the card's root.
  card.scene.CreateObject("Gun label", &card.root)
      .AddComponent<GalleryPainter>([&armory, half](DrawList& l, const DrawPlacement& at, float) {
        l.Text(std::string("Gun ") + armory.Showing(), at.matrix.Apply({0, half.y - 0.35f}), 0.3f,
               Palette::textGold, engine::TextAlign::Center, at, Palette::ink, 0.03f);
      });
}

}  // namespace

void GalleryGunSamples::Register(GallerySamples& samples) { samples.Add("武器 Weapons", GunsSample); }

}  // namespace game
