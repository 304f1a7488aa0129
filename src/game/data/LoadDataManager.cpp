/*
 * Brings the game data from its files into the held containers, and from there into the live gun
 * settings. InitData reads the four core files and then puts the bought upgrade steps back on top.
 * ApplyData runs the four Load methods, of which those for guns and ammo also copy their values
 * through the pointers that GunConfig::For hands out.
 */
#include "game/data/LoadDataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "game/data/SaveDataAmmo.h"
#include "game/data/SaveDataEnemy.h"
#include "game/data/SaveDataGun.h"
#include "game/data/SaveDataPlayer.h"
#include "game/data/UpgradeTracks.h"
#include "game/progress/GunConfig.h"

namespace game {

std::string LoadDataManager::InitData() {
  const engine::Resources* resources = runtime().Service<engine::Resources>();
  if (!resources) {
    log().Error("LoadDataManager: no resource folder to load from");
    return "no resource folder";
  }
  // The braces run all four loads, in order, before the loop looks at any result. If guns and ammo
  // both fail, the guns fault is logged and returned, and the ammo fault is not mentioned.
  for (std::string fault :
       {SaveDataPlayer::Load(*resources, playersDataPath), SaveDataGun::Load(*resources, gunsDataPath),
        SaveDataEnemy::Load(*resources, enemysDataPath), SaveDataAmmo::Load(*resources, ammoDataPath)}) {
    if (!fault.empty()) {
      log().Error(fault);
      return fault;
    }
  }
  // The files carry the un-upgraded values: the steps bought are put back.
  UpgradeTracks::ReapplyStepCounters(*resources);
  return {};
}

void LoadDataManager::ApplyData() {
  LoadEnemy();
  LoadGun();
  LoadPlayer();
  LoadAmmo();
}

void LoadDataManager::LoadEnemy() { SaveDataEnemy::LoadDataEnemys(log()); }

void LoadDataManager::LoadGun() {
  SaveDataGun::LoadDataGuns(log());
  InitGuns(SaveDataGun::gunContainer, log());
}

void LoadDataManager::LoadPlayer() { SaveDataPlayer::LoadDataPlayers(log()); }

void LoadDataManager::LoadAmmo() {
  SaveDataAmmo::LoadDataAmmo(log());
  InitAmmo(SaveDataAmmo::ammoDataContainer);
}

// Also called by GameDesig with part of the guns, so it touches no gun missing from `container`.
// If a number occurs twice, the later record wins.
void LoadDataManager::InitGuns(const GunsContainer& container, engine::Log& log) {
  if (container.guns.empty()) {
    log.Info("arr gun is null");
    return;
  }
  for (const Gun& gun : container.guns) {
    // The fireRate pointer is tested for all three, so an entry must have either all of them or
    // none.
    GunConfig::Entry entry = GunConfig::For(gun.GunID);
    if (!entry.fireRate) continue;
    *entry.fireRate = gun.FireRate;
    *entry.speedBullet = gun.SpeedBullet;
    *entry.damageBullet = gun.DamageBullet;
  }
}

// The live count comes from CurrentAmmo, not BaseAmmo. Records whose entry has no ammo pointer are
// passed over.
void LoadDataManager::InitAmmo(const AmmoContainer& container) {
  for (const AmmoData& ammo : container.ammos) {
    GunConfig::Entry entry = GunConfig::For(ammo.GunID);
    if (entry.ammo) *entry.ammo = ammo.CurrentAmmo;
  }
}

}  // namespace game
