#pragma once
// The upgrades on a real store with the game's own data files: the data loader
// as at launch, the on-screen notice, and the manager with its badges.

#include <string>

#include "engine/core/Object.h"
#include "engine/store/Store.h"
#include "game/data/LoadDataManager.h"
#include "game/data/UpgradeTracks.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/ProgressTestBed.h"
#include "game/rewards/Notification.h"
#include "game/rewards/WarningManager.h"
#include "game/shop/ShopManager.h"
#include "game/upgrades/UpgradeManager.h"

namespace testing_support {

class UpgradeTestBed {
 public:
  UpgradeTestBed() {
    Launch();
    game::Notification::Ensure(world().runtime());
  }

  /// A data loader created as at launch (the files back into the caches).
  void Launch() { world().scene().CreateObject("Loader").AddComponent<game::LoadDataManager>(); }

  /// The manager of a home visit, started, with badges on plain objects.
  game::UpgradeManager& Manager() {
    engine::Object& o = world().scene().CreateObject("Upgrades");
    o.AddComponent<game::ShopManager>();  // the wallet the upgrades pay through
    badges = &o.AddComponent<game::WarningManager>();
    badges->warningInventory = &world().scene().CreateObject("BadgeInventory");
    badges->warningUpgradeGunS = &world().scene().CreateObject("BadgeGunS");
    badges->warningBtnUpgradeAmmoGun = &world().scene().CreateObject("BadgeAmmo");
    for (engine::Object* b :
         {badges->warningInventory, badges->warningUpgradeGunS, badges->warningBtnUpgradeAmmoGun})
      b->SetActive(false);
    game::UpgradeManager& m = o.AddComponent<game::UpgradeManager>();
    world().Step();
    return m;
  }

  void SetCoins(int n) { bed.store().SetInt(game::ProgressKeys::TotalCoin, n); }
  int Coins() { return bed.store().GetInt(game::ProgressKeys::TotalCoin); }
  const std::string& Notice() { return game::Notification::Instance()->text(); }
  TestWorld& world() { return bed.world; }

  ProgressTestBed bed;
  game::WarningManager* badges = nullptr;
};

}  // namespace testing_support
