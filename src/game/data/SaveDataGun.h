#pragma once
// Holds the guns records for the whole run: the file's text is cached in the
// progress store under "GunData" and parsed into memory from there.

#include <optional>
#include <string>
#include <string_view>

#include "game/data/Containers.h"

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace game {

class SaveDataGun {
 public:
  static constexpr const char* cacheKey = "GunData";
  static constexpr const char* dataPath = "Data/guns";
  static constexpr const char* gunsDataPath = dataPath;
  /// The held records; empty until the first load.
  static inline GunsContainer gunContainer;

  /// Resource file at `path` into the cache and into memory. Returns "" or one
  /// line naming the file and the fault (nothing changes then).
  static std::string Load(const engine::Resources& resources, std::string_view path);
  /// The cached text into memory; logs "Load success, number guns loaded: " and the count.
  static bool LoadDataGuns(engine::Log& log);
  /// Writes `container` pretty-printed under the cache key (after upgrades change records).
  static void SaveOverideGun(const GunsContainer& container);
  /// Parses a downloaded gun file; nothing when it is not a gun container with
  /// a list (`error` says why).
  static std::optional<GunsContainer> LoadGunsFromUrl(std::string_view text, std::string& error);
};

}  // namespace game
