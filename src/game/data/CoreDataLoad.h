#pragma once
// The load steps shared by the four core data holders (guns, characters,
// enemies, ammunition): resource file into the store's cached copy, cached copy
// into memory, memory back into the cache.

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "game/data/DataJson.h"
#include "game/progress/CacheGame.h"

namespace game::coredata {

/// Reads the resource at `path`, stores its text under `cacheKey` and makes the
/// parsed container the held one. Returns "" or one line naming the file and
/// the fault; on a fault the held container and the cache stay as they were.
template <class C>
std::string LoadFromResources(const engine::Resources& resources, std::string_view path, const char* cacheKey,
                              C& held) {
  engine::TextAsset asset = resources.LoadText(path);
  if (!asset.found) return "data file " + asset.file + ": " + asset.error;
  C parsed;
  std::string error;
  if (!ReadContainer(asset.text, parsed, error)) return "data file " + asset.file + ": " + error;
  CacheGame::store().SetString(cacheKey, asset.text);
  held = std::move(parsed);
  return {};
}

/// Parses the text cached under `cacheKey` into the held container and logs
/// `countLabel` with the number of records. A cached text that does not parse
/// is logged and leaves the held container as it was.
template <class C>
bool LoadFromCache(const char* cacheKey, C& held, engine::Log& log, const char* countLabel) {
  std::string text = CacheGame::store().GetString(cacheKey);
  C parsed;
  std::string error;
  if (!ReadContainer(text, parsed, error)) {
    log.Error(std::string("cached data ") + cacheKey + " cannot be read (" + error + "); the held data stay");
    return false;
  }
  held = std::move(parsed);
  log.Info(std::string(countLabel) + std::to_string((held.*ContainerInfo<C>::list).size()));
  return true;
}

/// Writes `container` pretty-printed under `cacheKey`.
template <class C>
void SaveOveride(const char* cacheKey, const C& container) {
  CacheGame::store().SetString(cacheKey, WriteContainer(container));
}

}  // namespace game::coredata
