/*
 * Equips the player with a gun by turning a family and the plus decision into a gun number, a
 * picture, a fire rate and a muzzle position. ChangeGun reads GameContext::currentGun, finds the
 * family and calls its method, which writes the number back as base or plus. The picture passes
 * through Show into the skeleton's slots, and the muzzle through SetPositionBullet into the bullet
 * origins.
 */
#include "game/player/ChangeWeapons.h"

#include "engine/core/Object.h"
#include "game/base/GunID.h"
#include "game/player/PlayerShooting.h"
#include "game/progress/GameContext.h"
#include "game/progress/GunConfig.h"

namespace game {

namespace {
/// Entries of PlayerShooting::arrPosE1E2 for the two bullet segments.
constexpr int kE1E2GunM = 0, kE1E2GunH = 1;
}  // namespace

bool ChangeWeapons::UsePlus(int baseGun) {
  // In a trial room this holds for whatever number is passed, even one without a plus variant;
  // ChangeGunM never asks.
  if (GameContext::isTryRoom) return true;
  switch (baseGun) {
    case GUN_S:
      return GameContext::isUnlockGunSPlus;
    case GUN_F:
      return GameContext::isUnlockGunFPlus;
    case GUN_C:
      return GameContext::isUnlockGunCPlus;
    case GUN_L:
      return GameContext::isUnlockGunLPlus;
    case GUN_H:
      return GameContext::isUnlockGunHPlus;
    default:
      return false;
  }
}

void ChangeWeapons::Start() {
  SpriteAttacher::Start();
  // Must be found before ChangeGun, because SetFireRate and the E1E2 position are skipped while it
  // is null.
  if (!playerShooting) playerShooting = GetComponent<PlayerShooting>();
  ChangeGun();
}

std::shared_ptr<const engine::Attachment> ChangeWeapons::Picture(Family family, bool plus) const {
  // A table that is empty or too short gives no picture instead of a read past its end.
  if (family >= static_cast<int>(arrSprGuns.size())) return nullptr;
  const SpriteGun& gun = arrSprGuns[static_cast<std::size_t>(family)];
  return plus ? gun.sprGunPlus : gun.sprGun;
}

void ChangeWeapons::Show(std::shared_ptr<const engine::Attachment> picture, bool bothSlots) {
  sprite = std::move(picture);
  Attach();
  // A one-slot gun gives the second slot its own attachment back, so a
  // two-slot gun shown before does not linger there.
  if (bothSlots)
    Attach2();
  else if (!slot2.empty())
    Detach2();
}

void ChangeWeapons::SetFireRate(float rate) {
  if (playerShooting) playerShooting->SetFireRate(rate);
}

void ChangeWeapons::ChangeGunM() {
  GameContext::currentGun = GUN_M;
  Show(Picture(kM, false), false);
  SetFireRate(GunConfig::M_fireRate);
  // Only M and H choose an entry here; the other guns leave the last choice standing.
  if (playerShooting) playerShooting->SetPosE1E2(kE1E2GunM);
  SetPositionBullet(posBulletGunM);
}

void ChangeWeapons::ChangeGunWithPlus(Family family, int baseGun, int plusGun, float baseRate, float plusRate,
                                      engine::Vec2 muzzle) {
  bool plus = UsePlus(baseGun);
  // The plus number is stored, yet the next ChangeGun decides anew: GUN_S_Plus leads to kS, then
  // ChangeGunS asks UsePlus(GUN_S), and a false answer puts the base gun back.
  GameContext::currentGun = plus ? plusGun : baseGun;
  Show(Picture(family, plus), true);
  SetFireRate(plus ? plusRate : baseRate);
  SetPositionBullet(muzzle);
}

void ChangeWeapons::ChangeGunS() {
  ChangeGunWithPlus(kS, GUN_S, GUN_S_Plus, GunConfig::S_fireRate, GunConfig::SPlus_fireRate, posBulletGunS);
}

// F plus keeps gun number 4 and the fire rate stays: the flame itself
// decides how it burns and how fast it ticks.
void ChangeWeapons::ChangeGunF() {
  bool plus = UsePlus(GUN_F);
  GameContext::currentGun = GUN_F;
  Show(Picture(kF, plus), true);
  SetPositionBullet(posBulletGunF);
}

void ChangeWeapons::ChangeGunC() {
  ChangeGunWithPlus(kC, GUN_C, GUN_C_PLUS, GunConfig::C_fireRate, GunConfig::CPlus_fireRate, posBulletGunC);
}

void ChangeWeapons::ChangeGunL() {
  ChangeGunWithPlus(kL, GUN_L, GUN_L_Plus, GunConfig::L_fireRate, GunConfig::LPlus_fireRate, posBulletGunL);
}

void ChangeWeapons::ChangeGunH() {
  // H has no muzzle of its own and shares that of M, as SetDefaulPosBullet does too; change both
  // places together.
  ChangeGunWithPlus(kH, GUN_H, GUN_H_Plus, GunConfig::H_fireRate, GunConfig::HPlus_fireRate, posBulletGunM);
  if (playerShooting) playerShooting->SetPosE1E2(kE1E2GunH);
}

int ChangeWeapons::FamilyOf(int gunID) {
  switch (gunID) {
    case GUN_M:
      return kM;
    case GUN_S:
    case GUN_S_Plus:
      return kS;
    case GUN_F:
    case GUN_F_Plus:
      return kF;
    case GUN_C:
    case GUN_C_PLUS:
      return kC;
    case GUN_L:
    case GUN_L_Plus:
      return kL;
    case GUN_H:
    case GUN_H_Plus:
      return kH;
    default:
      return -1;
  }
}

void ChangeWeapons::ChangeGun() {
  switch (FamilyOf(GameContext::currentGun)) {
    case kM:
      return ChangeGunM();
    case kS:
      return ChangeGunS();
    case kF:
      return ChangeGunF();
    case kC:
      return ChangeGunC();
    case kL:
      return ChangeGunL();
    case kH:
      return ChangeGunH();
    default:
      // An unknown number leaves gun, picture and rate as they are.
      return;
  }
}

void ChangeWeapons::ChangeSuperGun() {
  // Since currentGun is not touched, a later ChangeGun brings back the gun held before the skill.
  Show(sprSuperGun, false);
  SetPositionBullet(posBulletGunL);
}

void ChangeWeapons::SetDefaulPosBullet() {
  switch (FamilyOf(GameContext::currentGun)) {
    case kM:
    case kH:
      return SetPositionBullet(posBulletGunM);
    case kS:
      return SetPositionBullet(posBulletGunS);
    case kF:
      return SetPositionBullet(posBulletGunF);
    case kC:
      return SetPositionBullet(posBulletGunC);
    case kL:
      return SetPositionBullet(posBulletGunL);
    default:
      return;
  }
}

void ChangeWeapons::SetPositionBullet(engine::Vec2 p) {
  // The muzzle is split between the objects, height to the group and reach to the two points: gun
  // S with {1.1, 1.02} puts the group at (0, 1.02) and each point at (1.1, 0).
  if (groupPosSpawBullet) groupPosSpawBullet->transform().SetLocalPosition({0, p.y});
  if (posSpawBullet) posSpawBullet->transform().SetLocalPosition({p.x, 0});
  if (posBulletS) posBulletS->transform().SetLocalPosition({p.x, 0});
}

}  // namespace game
