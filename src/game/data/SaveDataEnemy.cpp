/*
 * Passes the enemy container and its cache key to the shared coredata helpers; it offers loading
 * only, with no save.
 */
#include "game/data/SaveDataEnemy.h"

#include "game/data/CoreDataLoad.h"

namespace game {

std::string SaveDataEnemy::Load(const engine::Resources& resources, std::string_view path) {
  return coredata::LoadFromResources(resources, path, cacheKey, enemyContainer);
}

bool SaveDataEnemy::LoadDataEnemys(engine::Log& log) {
  return coredata::LoadFromCache(cacheKey, enemyContainer, log, "Load success, number enemys loaded: ");
}

}  // namespace game
