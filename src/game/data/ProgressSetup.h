#pragma once
// What the start of the game does for data and progress: open the progress
// store in the data directory and bind it, open the resource folder, check every
// data file, and put the data loader, the ad service's ticker and (when an
// address is given) the remote gun download on the persistent scene.

#include <cstdio>
#include <string>

namespace engine {
class Runtime;
}

namespace game {

class ProgressSetup {
 public:
  /// Returns "" or one line for stderr (store in use or unreadable, data file
  /// missing or broken, naming the file and the fault).
  static std::string Open(engine::Runtime& runtime, const std::string& dataDir, const std::string& assetsDir,
                          const std::string& remoteGunsUrl);
  /// Prints the whole store in `dataDir` as one JSON object (key to value) on
  /// `out`; returns the exit code (errors go to `err` as one line).
  static int DumpStore(const std::string& dataDir, std::FILE* out, std::FILE* err);
  /// Puts every process-wide value of the game back to its start: the bound
  /// store, the data records, the live gun stats, GameContext and the ad
  /// library, so that a process can launch the game again afresh (tests and
  /// benchmarks do, one run after another).
  static void ResetProcessState();
};

}  // namespace game
