#pragma once
// --replay: feeds a recording's input events to the game, each just before
// the tick it was handled in, instead of the platform's, and compares the
// run's digest with the recorded one wherever the recording has one. The
// first digest that differs means the replay went its own way (another store,
// another build's behaviour, an edited event): the run ends there and says so.

#include <string>

#include "engine/input/InputRecording.h"

namespace engine {
class Runtime;
}

namespace app {

class RunReplayer {
 public:
  RunReplayer(engine::Runtime& runtime, engine::InputRecording recording);

  /// Feeds the events of the tick about to run (tick `ticksRun` counted from 0).
  void BeforeTick(long ticksRun);
  /// Compares the digest after a tick, when one was recorded for it.
  void AfterTick(long ticksRun);
  /// Ticks the recorded run lasted.
  long endTick() const { return recording_.endTick; }
  bool diverged() const { return !divergence_.empty(); }
  /// The one line that says where the replay went its own way, or "".
  const std::string& divergence() const { return divergence_; }
  /// Called when the run stops at `ticksRun`: a run that ended before or
  /// after the recorded one diverged too.
  void Ended(long ticksRun);

 private:
  void Diverge(long ticksRun, const std::string& how);

  engine::Runtime& runtime_;
  engine::InputRecording recording_;
  std::size_t nextEvent_ = 0;
  std::size_t nextCheck_ = 0;
  std::string divergence_;
};

}  // namespace app
