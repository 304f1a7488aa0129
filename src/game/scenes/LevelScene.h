#pragma once
// The level scenes: each is built from its Tiled map (assets/levels/*.tmj)
// in steps, so the loading scene's bar moves while it builds: the map is read
// and checked, the terrain, markers, spawners and scenery are made, the pools
// are filled, and the HUD and level flow are set up.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/base/LevelMap.h"

namespace engine {
class Runtime;
}

namespace game {

class LevelScene {
 public:
  struct Level {
    int position;         ///< in the scene list
    std::string name;     ///< "Stage 1-1", "Stage 0", "Try Room"
    std::string mapFile;  ///< under assets/levels/
    int level;            ///< 0 the intro, 1..15, -1 the try room
  };
  /// Every level scene the game knows, whether or not its map exists yet.
  static std::vector<Level> Levels();
  /// Registers the level scenes whose map files the asset tree's index lists.
  static void Register(engine::Runtime& runtime);
  /// Builds `level` into the loading scene.
  static void Build(engine::SceneLoad& load, const Level& level);
  /// The map file's path inside the asset tree ("levels/stage-1-1.tmj").
  static std::string MapPath(const Level& level);
  /// Reads and checks the level's map; nothing when it cannot be read or is
  /// refused (`error` says why, naming the file).
  static std::optional<LevelMap> ReadMap(engine::Runtime& runtime, const Level& level, MapError& error);
  /// The name of the object that shows a map's refusal on screen.
  static constexpr const char* kBrokenMapNotice = "Broken map";
};

}  // namespace game
