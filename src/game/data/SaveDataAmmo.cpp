/*
 * Passes the ammunition container and its cache key to the shared coredata helpers for loading;
 * saving writes the container the caller hands in, under the same key.
 */
#include "game/data/SaveDataAmmo.h"

#include "game/data/CoreDataLoad.h"

namespace game {

std::string SaveDataAmmo::Load(const engine::Resources& resources, std::string_view path) {
  return coredata::LoadFromResources(resources, path, cacheKey, ammoDataContainer);
}

bool SaveDataAmmo::LoadDataAmmo(engine::Log& log) {
  return coredata::LoadFromCache(cacheKey, ammoDataContainer, log, "Load success, number ammo loaded: ");
}

void SaveDataAmmo::SaveOverideAmmoData(const AmmoContainer& container) {
  coredata::SaveOveride(cacheKey, container);
}

}  // namespace game
