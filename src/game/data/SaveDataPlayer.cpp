/*
 * Passes the character container and its cache key to the shared coredata helpers; changing the
 * held records in memory does not write the cache until they are saved.
 */
#include "game/data/SaveDataPlayer.h"

#include "game/data/CoreDataLoad.h"

namespace game {

std::string SaveDataPlayer::Load(const engine::Resources& resources, std::string_view path) {
  return coredata::LoadFromResources(resources, path, cacheKey, playerContainer);
}

bool SaveDataPlayer::LoadDataPlayers(engine::Log& log) {
  return coredata::LoadFromCache(cacheKey, playerContainer, log, "Load success, number players loaded: ");
}

void SaveDataPlayer::SaveOveridePlayer(const PlayersContainer& container) {
  coredata::SaveOveride(cacheKey, container);
}

}  // namespace game
