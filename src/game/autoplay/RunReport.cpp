#include "game/autoplay/RunReport.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "game/GameEntry.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/TimeManager.h"

namespace game {

nlohmann::ordered_json RunReport::Make(engine::Runtime& runtime, const LaunchSettings& settings,
                                       const Timing& timing) {
  using json = nlohmann::ordered_json;
  const engine::Scene* scene = runtime.scenes().active();
  json report;
  report["scene"] = scene ? json(scene->name()) : json(nullptr);
  report["mode"] = GameContext::numHard;
  int character = settings.character;
  if (character == 0 && CacheGame::bound())
    character = CacheGame::store().GetInt(ProgressKeys::CurrentCharacterEquip, 1);
  report["character"] = character;
  const char* result =
      GameContext::isMissionComplete ? "victory" : (GameContext::playerDie ? "defeat" : "timeout");
  report["result"] = result;
  report["rank"] = nullptr;
  report["seconds"] = TimeManager::current ? json(TimeManager::current->totalSecond) : json(nullptr);
  report["coins"] = nullptr;
  report["kills"] = GameContext::totalEnemyDieInStage;
  report["health_lost"] = nullptr;
  report["deaths"] = nullptr;
  report["frames"] = timing.frames;
  report["update_ms_mean"] = timing.updateMsMean;
  report["update_ms_max"] = timing.updateMsMax;
  return report;
}

std::string RunReport::Write(engine::Runtime& runtime, const LaunchSettings& settings, const Timing& timing,
                             const std::string& path) {
  std::ofstream out(path, std::ios::trunc);
  if (!out) return "cannot write the report " + path + ": " + std::strerror(errno);
  out << Make(runtime, settings, timing).dump(2) << "\n";
  out.close();
  if (!out) return "cannot write the report " + path;
  return {};
}

}  // namespace game
