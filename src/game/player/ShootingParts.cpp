/*
 * Builds the shooting half of a player in code, from the bullet origins to the character
 * component. AddShootingParts creates the PlayerShooting first; the helpers then hang child
 * objects on the root or on the origin group and store their addresses in the components that use
 * them. AddBulletOrigins has to run before the helpers that read groupPosBullet and posBullet,
 * since they do so without a check. The flash, the flame, the aiming line and the target icon
 * start inactive and wait to be switched on.
 */
#include "game/player/ShootingParts.h"

#include <array>

#include "engine/anim/BoneFollower.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEmitter.h"
#include "game/art/DrawLayers.h"
#include "game/art/LightArt.h"
#include "game/base/GameLayers.h"
#include "game/player/AimLineView.h"
#include "game/player/AutoFire.h"
#include "game/player/ChangeWeapons.h"
#include "game/player/DrawLine.h"
#include "game/player/GunPictures.h"
#include "game/player/PlayerGordon.h"
#include "game/player/PlayerMeii.h"
#include "game/player/PlayerShooting.h"
#include "game/projectiles/BoxBulletF.h"
#include "game/projectiles/PlayerMuzzleFlash.h"
#include "game/projectiles/ProjectileArt.h"
#include "game/projectiles/ProjectileSprite.h"

namespace game {

using engine::Object;
using engine::Vec2;

namespace {

constexpr int kMeii = 1, kGordon = 2;
constexpr int kEffectsLayer = DrawLayers::Effects;

// ---- where things sit on the character (its root's units: feet at 0, about 1.8 tall) ----
constexpr Vec2 kGroupAt{0, 1};                   // the origins' parent, at hand height
constexpr Vec2 kMuzzleAt{1.6f, 0};               // single shots and the S group
constexpr float kE1E2M = 0.05f, kE1E2H = 0.09f;  // half heights of the M and H bullet segments
// The outer markers turn away from the axis; S uses the middle three (7, 0, -7) and S plus all
// five.
constexpr std::array<float, 5> kSpreadTurn = {14, 7, 0, -7, -14};
constexpr float kSpreadStep = 0.05f;
// The 1.15 is the muzzle's 1.6 less the 0.45 that PlayerShooting.cpp keeps between shot and flash,
// so a change to one belongs in both.
constexpr Vec2 kFlashAt{1.15f, 0};
constexpr float kSparksAhead = 0.2f;   // the sparks fly from just before the flash
constexpr float kCasingsBack = -0.5f;  // the breech, behind the barrel's end
constexpr float kAimLength = 14;
constexpr float kAimGap = 0.08f;  // half the distance between the two probe lines
constexpr Vec2 kFlameAt{1.45f, 1};
// Sizes the particles and the rays alike, so that the picture and the probing reach equally far.
constexpr float kFlameReach = 5;
constexpr float kFlameSpread = 0.7f;  // height of the outer rays at the far end
constexpr float kFlameNozzle = 0.15f;

Object& Child(Object& parent, const char* name, Vec2 at, float rotation = 0) {
  Object& o = parent.scene().CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalRotation(rotation);
  return o;
}

void AddBulletOrigins(Object& root, PlayerShooting& gun) {
  // Whatever must turn with the aim hangs below the group: one rotation or mirroring there moves
  // the single origin, its segment ends and the spread together.
  Object& group = Child(root, "GroupPosBullet", kGroupAt);
  Object& single = Child(group, "PosBullet", kMuzzleAt);
  Object& spread = Child(group, "PosBulletS", kMuzzleAt);
  gun.groupPosBullet = &group;
  gun.posBullet = &single;
  gun.posBulletS = &spread;
  gun.e1 = &Child(single, "E1", {0, kE1E2M});
  gun.e2 = &Child(single, "E2", {0, -kE1E2M});
  // SetPosE1E2 picks an entry by its place in this list, so the order of M and H matters.
  gun.arrPosE1E2 = {{PositionE1E2::GunName::Gun_M, kE1E2M, -kE1E2M},
                    {PositionE1E2::GunName::Gun_H, kE1E2H, -kE1E2H}};
  const char* names[] = {"PosBulletS0", "PosBulletS1", "PosBulletS2", "PosBulletS3", "PosBulletS4"};
  // Heights run from 0.1 down to -0.1 in steps of 0.05 and the turns from 14 to -14, so the top
  // bullet also points highest and the paths part without crossing.
  for (std::size_t i = 0; i < kSpreadTurn.size(); ++i)
    gun.arrPosBulletS.push_back(
        &Child(spread, names[i], {0, kSpreadStep * (2.0f - static_cast<float>(i))}, kSpreadTurn[i]));
}

void AddMuzzleFlash(PlayerShooting& gun) {
  Object& flash = Child(*gun.groupPosBullet, "EffectSpawBullet", kFlashAt);
  flash.AddComponent<PlayerMuzzleFlash>().sortingLayer = kEffectsLayer;
  // On the barrel's end in whatever pose the arms are in (the shots keep
  // leaving from the bullet origins).
  auto& onMuzzle = flash.AddComponent<engine::BoneFollower>();
  onMuzzle.boneName = "muzzle";
  onMuzzle.followRotation = true;
  Child(flash, "Sparks", {kSparksAhead, 0})
      .AddComponent<engine::ParticleEmitter>(ProjectileArt::MuzzleSparks())
      .sortingLayer = kEffectsLayer;
  // The flash lights a dark cave for a moment with every shot.
  LightArt::MuzzleLight(flash, 2.8f);
  // The breech is a hand's width behind the barrel's end.
  Child(flash, "Casings", {kCasingsBack, 0.04f})
      .AddComponent<engine::ParticleEmitter>(ProjectileArt::Casings())
      .sortingLayer = kEffectsLayer;
  // Stays off until AfterShot or LayFire shows it.
  flash.SetActive(false);
  gun.effectSpawBullet = &flash;
}

void AddFlame(Object& root, PlayerShooting& gun) {
  Object& flame = Child(root, "BulletF", kFlameAt);
  flame.AddComponent<engine::ParticleEmitter>(ProjectileArt::Flame(kFlameReach)).sortingLayer = kEffectsLayer;
  // The embers are the flame's first child.
  Child(flame, "FireEmbers", {})
      .AddComponent<engine::ParticleEmitter>(ProjectileArt::FireEmbers(kFlameReach))
      .sortingLayer = kEffectsLayer;
  auto& box = flame.AddComponent<BoxBulletF>();
  box.layerBox = GameLayers::kTerrain;
  box.layerEnemy = engine::LayerBit(GameLayers::Enemy);
  // Makes the three points of one ray and hands their addresses back through the references; the
  // third starts on the far end, where the second is. The top ray climbs from 0.15 to 0.7 over 5
  // units, about 6 degrees, the bottom one mirrors it and the middle one is level.
  auto ray = [&](const char* from, const char* to, const char* cut, float nozzleY, float farY, Object*& a,
                 Object*& b, Object*& c) {
    a = &Child(flame, from, {0, nozzleY});
    b = &Child(flame, to, {kFlameReach, farY});
    c = &Child(flame, cut, {kFlameReach, farY});
  };
  ray("Pos1", "Pos2", "Pos3", kFlameNozzle, kFlameSpread, box.pos1, box.pos2, box.pos3);
  ray("Pos2_1", "Pos2_2", "Pos2_3", 0, 0, box.pos2_1, box.pos2_2, box.pos2_3);
  ray("Pos3_1", "Pos3_2", "Pos3_3", -kFlameNozzle, -kFlameSpread, box.pos3_1, box.pos3_2, box.pos3_3);
  flame.SetActive(false);
  gun.objBulletF = &flame;
}

void AddAimLine(Object& root, PlayerShooting& gun, DrawLine& line) {
  Object& group = *gun.groupPosBullet;
  // The two probe lines run parallel, 0.16 apart, from the muzzle at 1.6 to 14 units from the
  // group's origin, so each is 12.4 long.
  line.posStart = &Child(group, "PosStart", {kMuzzleAt.x, kAimGap});
  line.posEnd = &Child(group, "PosEnd", {kAimLength, kAimGap});
  line.posStart2 = &Child(group, "PosStart2", {kMuzzleAt.x, -kAimGap});
  line.posEnd2 = &Child(group, "PosEnd2", {kAimLength, -kAimGap});
  line.layerEnemy = engine::LayerBit(GameLayers::Enemy);
  // The view hangs on the root while its two end points hang on the group, so the ends of the
  // drawn line turn with the aim, midway between the probes.
  Object& view = Child(root, "AimLine", {});
  auto& picture = view.AddComponent<AimLineView>();
  picture.from = &Child(group, "AimFrom", kMuzzleAt);
  picture.to = &Child(group, "AimTo", {kAimLength, 0});
  picture.sortingLayer = kEffectsLayer;
  picture.stopMask = engine::LayerBit(GameLayers::Ground);
  view.SetActive(false);
  line.objLine = &view;
}

Object& AddTargetIcon(Object& root) {
  Object& icon = Child(root, "IconTargetAttack", {});
  icon.AddComponent<ProjectileSprite>(ProjectileArt::TargetIcon()).sortingLayer = kEffectsLayer;
  icon.SetActive(false);
  return icon;
}

void AddWeaponSwitch(Object& root, PlayerShooting& gun) {
  auto& weapons = root.AddComponent<ChangeWeapons>();
  weapons.slot = "gun";
  weapons.slot2 = "gun2";
  weapons.arrSprGuns = GunPictures::Make();
  weapons.sprSuperGun = GunPictures::SuperGun();
  // These are the same objects the gun fires from, so a place set through either component holds
  // for both.
  weapons.posSpawBullet = gun.posBullet;
  weapons.posBulletS = gun.posBulletS;
  weapons.groupPosSpawBullet = gun.groupPosBullet;
  weapons.playerShooting = &gun;
  // The link runs both ways, as the gun calls the switch in SetDefaulPosBullet to bring the
  // origins back.
  gun.changeWeapons = &weapons;
}

void AddCharacter(Object& root, PlayerShooting& gun, int characterId) {
  // Each branch below sets the pointer, so it is not null when the id is stored; an id other than
  // 1 or 2 gets the plain Player.
  Player* character = nullptr;
  if (characterId == kMeii) {
    auto& meii = root.AddComponent<PlayerMeii>();
    // Placed under the single origin, so that the charge stays at the muzzle as the aim turns.
    Object& charge = Child(*gun.posBullet, "EffectHoldSkill2", {});
    charge.AddComponent<engine::ParticleEmitter>(ProjectileArt::SkillCharge()).sortingLayer = kEffectsLayer;
    charge.SetActive(false);
    meii.effectHoldSkill2 = &charge;
    character = &meii;
  } else if (characterId == kGordon) {
    character = &root.AddComponent<PlayerGordon>();
  } else {
    character = &root.AddComponent<Player>();
  }
  character->playerID = characterId;
}

}  // namespace

void AddShootingParts(Object& root, int characterId) {
  auto& gun = root.AddComponent<PlayerShooting>();
  AddBulletOrigins(root, gun);
  AddMuzzleFlash(gun);
  AddFlame(root, gun);
  AddWeaponSwitch(root, gun);
  auto& autoFire = root.AddComponent<AutoFire>();
  autoFire.layerEnemy = engine::LayerBit(GameLayers::Enemy);
  autoFire.transformPlayer = &root;
  autoFire.iconTargetAttack = &AddTargetIcon(root);
  autoFire.playerShooting = &gun;
  AddAimLine(root, gun, root.AddComponent<DrawLine>());
  AddCharacter(root, gun, characterId);
}

}  // namespace game
