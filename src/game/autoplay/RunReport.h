#pragma once
// The run report: one JSON object that says how a run of the game went, for
// the autoplay demo, the soak runs and the benchmarks. Values the game cannot
// tell (no level played, no result dialog yet) are null.

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Runtime;
}

namespace game {

struct LaunchSettings;

class RunReport {
 public:
  /// What the main loop measured.
  struct Timing {
    long frames = 0;
    double updateMsMean = 0;
    double updateMsMax = 0;
  };

  /// The level in play: scene, mode, character (`character`, or the equipped
  /// one for 0), result ("victory", "defeat" or "timeout"), rank, seconds,
  /// coins (earned in the level), kills, health_lost, deaths.
  static nlohmann::ordered_json Level(engine::Runtime& runtime, int character = 0);
  /// The report of the run so far: for one level, its Level() fields; for a
  /// campaign, the mode, "levels" (one Level() entry per level played),
  /// "purchases" (what, price, when) and "claims" (what, reward, when), "ending" ("last level won", "coming
  /// soon" or "timeout"), the coins and gems at the end and "game_seconds" (simulated time). Then frames,
  /// update_ms_mean, update_ms_max; with the sound mixed offline, "sound": the
  /// tick at which each music clip and effect started.
  static nlohmann::ordered_json Make(engine::Runtime& runtime, const LaunchSettings& settings,
                                     const Timing& timing);
  /// Writes it to `path` (pretty-printed). Returns an error text, or "".
  static std::string Write(engine::Runtime& runtime, const LaunchSettings& settings, const Timing& timing,
                           const std::string& path);
};

}  // namespace game
