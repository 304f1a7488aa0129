#pragma once
// --record: keeps every input event the game receives, with the tick it is
// handled in, and a digest of the run every second, and writes them with
// what the run started from (RunStart) as one recording when the run ends.
// Touches are kept in canvas units, the game's 1080-unit-high canvas with
// its origin at the lower left, so that they name the same place on the
// controls whatever the screen's pixels.

#include <string>

#include "engine/input/InputRecording.h"

namespace engine {
class Runtime;
}

namespace app {

class RunRecorder {
 public:
  /// Listens to the runtime's input and device from now on; `start` holds the
  /// run's meta and store as it began.
  RunRecorder(engine::Runtime& runtime, engine::InputRecording start);
  ~RunRecorder();
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  /// Just before tick `ticksRun` + 1 runs: takes the back key and the screen
  /// size as the tick will see them.
  void BeforeTick(long ticksRun);
  /// After a tick: the digest once a second.
  void AfterTick(long ticksRun);
  /// Ends the recording at `ticksRun` ticks (with a last digest) and writes it.
  bool Finish(long ticksRun, const std::string& path, std::string& error);

  /// The game's canvas height in canvas units (engine::ui::Canvas matches height).
  static constexpr double kCanvasHeight = 1080.0;
  /// The check interval in ticks.
  static constexpr long kCheckTicks = 60;

 private:
  void Add(const engine::InputEvent& event);

  engine::Runtime& runtime_;
  engine::InputRecording recording_;
  long tick_ = 0;  // the tick events fed now are handled in (counted from 0)
  int appListener_ = 0;
  int screenWidth_ = 0, screenHeight_ = 0;
};

}  // namespace app
