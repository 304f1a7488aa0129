/*
 * Passes the gun container and its cache key to the shared coredata helpers, and parses downloaded
 * text without touching the held records.
 */
#include "game/data/SaveDataGun.h"

#include "game/data/CoreDataLoad.h"

namespace game {

std::string SaveDataGun::Load(const engine::Resources& resources, std::string_view path) {
  return coredata::LoadFromResources(resources, path, cacheKey, gunContainer);
}

bool SaveDataGun::LoadDataGuns(engine::Log& log) {
  return coredata::LoadFromCache(cacheKey, gunContainer, log, "Load success, number guns loaded: ");
}

void SaveDataGun::SaveOverideGun(const GunsContainer& container) {
  coredata::SaveOveride(cacheKey, container);
}

std::optional<GunsContainer> SaveDataGun::LoadGunsFromUrl(std::string_view text, std::string& error) {
  // Parsing into a local keeps a partly read text away from the caller, which gets a whole
  // container or nothing.
  GunsContainer parsed;
  if (!ReadContainer(text, parsed, error)) return std::nullopt;
  return parsed;
}

}  // namespace game
