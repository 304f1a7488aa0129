#pragma once
// What a recorded run started from, and the checks a replay makes before it
// plays: the same program (its version and a digest of the executable), the
// same game data (a digest of every file of the asset tree), and the options
// that change play. The store the run found is kept in the recording and put
// into the replay's own data folder, so a replay plays from the same progress
// and never touches the player's.

#include <cstdint>
#include <string>

#include "Options.h"
#include "engine/input/InputRecording.h"

namespace app {

class RunStart {
 public:
  /// A recording's meta: the program, its build and data, and the options of
  /// `options` that change play (seed, mode, character, scene, pilot), with
  /// the clock's start instant.
  static void Describe(const Options& options, std::int64_t clockStartUtc, engine::InputRecording& out);
  /// The store in `dataDir` as it is now, into `out` (nothing when there is
  /// none yet). False with one line when it cannot be read.
  static bool TakeStore(const std::string& dataDir, engine::InputRecording& out, std::string& error);

  /// Checks that this program and `assetsDir` made `recording`; otherwise one
  /// line that says what differs.
  static bool SameBuild(const engine::InputRecording& recording, const std::string& assetsDir,
                        std::string& error);
  /// The options of the recorded run into `options`, and its clock's start;
  /// false with one line when the meta does not name them soundly.
  static bool Adopt(const engine::InputRecording& recording, Options& options, std::int64_t& clockStartUtc,
                    std::string& error);
  /// Writes the recorded store into `dataDir`, which must not hold one.
  static bool PutStore(const engine::InputRecording& recording, const std::string& dataDir, std::string& error);

  /// The version and a digest of the running executable.
  static std::string BuildId();
  /// A digest of every file the asset tree's index lists.
  static std::string AssetsId(const std::string& assetsDir);
};

}  // namespace app
