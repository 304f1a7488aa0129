/*
 * Turns a level number into its world-stage code, from which the display name and map file name
 * are built.
 */
#include "game/base/SceneNames.h"

namespace game {

std::string SceneNames::LevelCode(int level) {
  if (level == 0) return "0";
  if (level < 1 || level > kLevels) return {};
  // Zero-based division keeps a world's fifth stage in that world: level 5 gives 1-5, level 6
  // gives 2-1.
  int world = (level - 1) / kStagesPerWorld + 1, stage = (level - 1) % kStagesPerWorld + 1;
  return std::to_string(world) + "-" + std::to_string(stage);
}

std::string SceneNames::LevelName(int level) {
  std::string code = LevelCode(level);
  return code.empty() ? code : "Stage " + code;
}

std::string SceneNames::LevelMapFile(int level) {
  std::string code = LevelCode(level);
  return code.empty() ? code : "stage-" + code + ".tmj";
}

}  // namespace game
