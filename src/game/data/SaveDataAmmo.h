#pragma once
// Holds the AmmoData records for the whole run: the file's text is cached in the
// progress store under "AmmoData" and parsed into memory from there.

#include <string>
#include <string_view>

#include "game/data/Containers.h"

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace game {

class SaveDataAmmo {
 public:
  static constexpr const char* cacheKey = "AmmoData";
  static constexpr const char* dataPath = "Data/AmmoData";
  /// The held records; empty until the first load.
  static inline AmmoContainer ammoDataContainer;

  /// Resource file at `path` into the cache and into memory. Returns "" or one
  /// line naming the file and the fault (nothing changes then).
  static std::string Load(const engine::Resources& resources, std::string_view path);
  /// The cached text into memory; logs "Load success, number ammo loaded: " and the count.
  static bool LoadDataAmmo(engine::Log& log);
  /// Writes `container` pretty-printed under the cache key (after upgrades change records).
  static void SaveOverideAmmoData(const AmmoContainer& container);
};

}  // namespace game
