#pragma once
// The core data loader: at creation it copies the four core data files
// (characters, guns, enemies, ammunition) into the store's cache; each time it
// is enabled it parses the cache into the holders and fills the live gun stats.
// It must run before any home screen or level reads records.

#include <string>

#include "engine/core/Component.h"
#include "game/data/Containers.h"

namespace game {

class LoadDataManager : public engine::Component {
 public:
  std::string playersDataPath = "Data/players";
  std::string gunsDataPath = "Data/guns";
  std::string enemysDataPath = "Data/enemys";
  std::string ammoDataPath = "Data/AmmoData";

  void Awake() override { InitData(); }
  void OnEnable() override { ApplyData(); }

  /// Resource files into the cache (players, guns, enemies, ammunition): each
  /// file's text replaces the cached copy, then the stored upgrade step
  /// counters are applied to the records again. Returns "" or the first fault (the
  /// start of the game checks the files first, so a fault here is logged).
  std::string InitData();
  /// Cache into memory and into the live gun stats.
  void ApplyData();
  void LoadEnemy();
  void LoadGun();
  void LoadPlayer();
  void LoadAmmo();

  /// Fire rate, bullet speed and damage of the live gun stats from the records,
  /// in list order (a later record of a number wins; numbers outside 1 to 11
  /// are skipped). An empty list logs "arr gun is null" and changes nothing.
  static void InitGuns(const GunsContainer& container, engine::Log& log);
  /// Capacities of the live gun stats (guns 2 to 11) from the ammunition records.
  static void InitAmmo(const AmmoContainer& container);
};

}  // namespace game
