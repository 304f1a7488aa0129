/*
 * Finds records by identifier through one template, which takes the list and a pointer to the
 * member holding the identifier.
 */
#include "game/data/Containers.h"

#include <algorithm>

namespace game {

namespace {
template <class Record, class Id>
const Record* FindFirst(const std::vector<Record>& list, Id Record::*field, int id) {
  auto it = std::find_if(list.begin(), list.end(), [&](const Record& r) { return r.*field == id; });
  // The pointer leads into the container's own vector, so it must not be kept once that list is
  // reassigned, resized or destroyed.
  return it == list.end() ? nullptr : &*it;
}
}  // namespace

const Gun* FindGun(const GunsContainer& c, int gunID) { return FindFirst(c.guns, &Gun::GunID, gunID); }
const PlayerData* FindPlayer(const PlayersContainer& c, int playerID) {
  return FindFirst(c.players, &PlayerData::PlayerID, playerID);
}
const EnemyData* FindEnemy(const EnemyContainer& c, int enemyID) {
  return FindFirst(c.enemys, &EnemyData::EnemyID, enemyID);
}
const AmmoData* FindAmmo(const AmmoContainer& c, int gunID) {
  return FindFirst(c.ammos, &AmmoData::GunID, gunID);
}

}  // namespace game
