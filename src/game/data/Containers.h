#pragma once
// The containers of the data files: one object whose single member is the list
// of records. A new container always starts with an empty list.

#include <vector>

#include "game/data/Records.h"

namespace game {

struct GunsContainer {
  std::vector<Gun> guns;
  bool operator==(const GunsContainer&) const = default;
};
struct PlayersContainer {
  std::vector<PlayerData> players;
  bool operator==(const PlayersContainer&) const = default;
};
struct EnemyContainer {
  std::vector<EnemyData> enemys;
  bool operator==(const EnemyContainer&) const = default;
};
struct AmmoContainer {
  std::vector<AmmoData> ammos;
  bool operator==(const AmmoContainer&) const = default;
};
struct GunUpgradeContainer {
  std::vector<GunUpgrade> listGunUpgrade;
  bool operator==(const GunUpgradeContainer&) const = default;
};
struct AmmoUpgradeContainer {
  std::vector<Ammo> listAmmoUpgrade;
  bool operator==(const AmmoUpgradeContainer&) const = default;
};
struct HPPlayerUpgradeContainer {
  std::vector<HPPlayerUpgradeData> hpCharacterUpgrade;
  bool operator==(const HPPlayerUpgradeContainer&) const = default;
};
struct DataSkillUpgradeCharacter {
  std::vector<SkillCharacterData> listDataSkill;
  bool operator==(const DataSkillUpgradeCharacter&) const = default;
};
struct DataBaseCharacter {
  std::vector<BasePlayerData> basePlayers;
  bool operator==(const DataBaseCharacter&) const = default;
};

/// Record look-ups by identifier: a linear search where the first match wins;
/// null when no record has that identifier.
const Gun* FindGun(const GunsContainer& container, int gunID);
const PlayerData* FindPlayer(const PlayersContainer& container, int playerID);
const EnemyData* FindEnemy(const EnemyContainer& container, int enemyID);
const AmmoData* FindAmmo(const AmmoContainer& container, int gunID);

}  // namespace game
