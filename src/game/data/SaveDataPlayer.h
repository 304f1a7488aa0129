#pragma once
// Holds the players records for the whole run: the file's text is cached in the
// progress store under "PlayerData" and parsed into memory from there.

#include <string>
#include <string_view>

#include "game/data/Containers.h"

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace game {

class SaveDataPlayer {
 public:
  static constexpr const char* cacheKey = "PlayerData";
  static constexpr const char* dataPath = "Data/players";
  /// The held records; empty until the first load.
  static inline PlayersContainer playerContainer;

  /// Resource file at `path` into the cache and into memory. Returns "" or one
  /// line naming the file and the fault (nothing changes then).
  static std::string Load(const engine::Resources& resources, std::string_view path);
  /// The cached text into memory; logs "Load success, number players loaded: " and the count.
  static bool LoadDataPlayers(engine::Log& log);
  /// Writes `container` pretty-printed under the cache key (after upgrades change records).
  static void SaveOveridePlayer(const PlayersContainer& container);
};

}  // namespace game
