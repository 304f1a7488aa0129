/*
 * Looks up a gun's live statistics by number, so that callers need no switch of their own. An
 * entry points at the static fields themselves, so a write through it changes the gun for every
 * reader at once. SetPlaceholders uses the same lookup to reset the guns in a loop, then sets the
 * few values that differ.
 */
#include "game/progress/GunConfig.h"

#include "game/base/GunID.h"

namespace game {

GunConfig::Entry GunConfig::For(int gunID) {
  switch (gunID) {
    case GUN_M:
      return {&M_fireRate, &M_speedBullet, &M_damageBullet, nullptr};
    case GUN_S:
      return {&S_fireRate, &S_speedBullet, &S_damageBullet, &S_Ammo};
    case GUN_S_Plus:
      return {&SPlus_fireRate, &SPlus_speedBullet, &SPlus_damageBullet, &SPlus_Ammo};
    case GUN_F:
      return {&F_fireRate, &F_speedBullet, &F_damageBullet, &F_Ammo};
    case GUN_F_Plus:
      return {&FPlus_fireRate, &FPlus_speedBullet, &FPlus_damageBullet, &FPlus_Ammo};
    case GUN_C:
      return {&C_fireRate, &C_speedBullet, &C_damageBullet, &C_Ammo};
    case GUN_L:
      return {&L_fireRate, &L_speedBullet, &L_damageBullet, &L_Ammo};
    case GUN_L_Plus:
      return {&LPlus_fireRate, &LPlus_speedBullet, &LPlus_damageBullet, &LPlus_Ammo};
    case GUN_H:
      return {&H_fireRate, &H_speedBullet, &H_damageBullet, &H_Ammo};
    case GUN_H_Plus:
      return {&HPlus_fireRate, &HPlus_speedBullet, &HPlus_damageBullet, &HPlus_Ammo};
    case GUN_C_PLUS:
      return {&CPlus_fireRate, &CPlus_speedBullet, &CPlus_damageBullet, &CPlus_Ammo};
    default:
      return {};
  }
}

void GunConfig::SetPlaceholders() {
  for (int id = kFirstGunID; id <= kLastGunID; ++id) {
    // The first three pointers are written unchecked, so every number from kFirstGunID to
    // kLastGunID needs its case in For.
    Entry e = For(id);
    *e.fireRate = 0.2f;
    *e.speedBullet = 3;
    *e.damageBullet = 2;
    if (e.ammo) *e.ammo = 1;
  }
  // Must follow the loop, which has just given these fields the common 3, 0.2 and 2.
  F_speedBullet = 0;
  HPlus_fireRate = 0.1f;
  HPlus_damageBullet = 4;
}

}  // namespace game
