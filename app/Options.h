#pragma once
// The executable's command line: every option, parsed and checked up front so
// that a wrong option ends the run with one clear line before anything starts.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/LocalClock.h"

namespace app {

/// The longest run --seconds and --screenshot-every accept: one day of
/// simulated time (5,184,000 ticks), far beyond any soak and well inside the
/// tick counter.
constexpr double kMaxSeconds = 86400.0;

struct Options {
  bool headless = false;
  std::string dataDir;    // empty: $XDG_DATA_HOME/salvo or ~/.local/share/salvo
  std::string assetsDir;  // empty: the installed or source asset tree
  std::string scene;      // empty: the normal start-up road
  int mode = 1;           // 1 Normal, 2 Hard, 3 Hell
  int character = 0;      // 0: the equipped character
  bool autoplay = false;
  double seconds = 0.0;  // 0: run until quit; at most kMaxSeconds
  std::uint64_t seed = 1;
  /// Headless: the local date and time the clock starts at (then it moves on
  /// with the simulated time); unset: the machine's time at the start.
  std::optional<engine::DateTime> clock;
  std::string screenshot;
  double screenshotEvery = 0.0;
  std::string screenshotDir;
  std::string report;
  std::string audioOut;  // headless: the run's sound mixed offline into this WAV file
  bool dumpStore = false;
  std::string remoteGunsUrl;
  std::string logFile;
  std::vector<std::string> design;  // --design COMMAND [ARGS...]: the data authoring tool
  std::string record;  // write the run's input and start into this recording
  std::string replay;  // play this recording's run again instead of taking input
  bool listScenes = false;  // print the scenes (position, tab, name) and end
  bool help = false;
  bool version = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is good
  bool ok() const { return error.empty(); }
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
