#pragma once
// Holds the enemys records for the whole run: the file's text is cached in the
// progress store under "EnemysData" and parsed into memory from there.

#include <string>
#include <string_view>

#include "game/data/Containers.h"

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace game {

class SaveDataEnemy {
 public:
  static constexpr const char* cacheKey = "EnemysData";
  static constexpr const char* dataPath = "Data/enemys";
  /// The held records; empty until the first load.
  static inline EnemyContainer enemyContainer;

  /// Resource file at `path` into the cache and into memory. Returns "" or one
  /// line naming the file and the fault (nothing changes then).
  static std::string Load(const engine::Resources& resources, std::string_view path);
  /// The cached text into memory; logs "Load success, number enemys loaded: " and the count.
  static bool LoadDataEnemys(engine::Log& log);
};

}  // namespace game
