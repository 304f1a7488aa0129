/*
 * Moves two cursors through a recording, one over its events and one over its checks, in step with
 * the ticks being run. BeforeTick feeds the events that are due, AfterTick compares digests and
 * Ended compares the run's length. The first mismatch fills divergence_, which ends the comparing
 * but not the feeding; stopping the run is left to the caller, through diverged().
 */
#include "RunReplayer.h"

#include <cstdio>

#include "RunDigest.h"
#include "RunRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace app {

RunReplayer::RunReplayer(engine::Runtime& runtime, engine::InputRecording recording)
    : runtime_(runtime), recording_(std::move(recording)) {}

void RunReplayer::BeforeTick(long ticksRun) {
  using K = engine::InputEvent::Kind;
  const auto& events = recording_.events;
  // Counts on events being in rising tick order. An event stamped 5 is fed by BeforeTick(5), ahead
  // of the sixth tick.
  for (; nextEvent_ < events.size() && events[nextEvent_].tick <= ticksRun; ++nextEvent_) {
    const engine::InputRecording::Event& r = events[nextEvent_];
    engine::InputEvent e{r.kind, r.code};
    if (r.kind == K::TouchDown || r.kind == K::TouchMove || r.kind == K::TouchUp) {
      // Back from canvas units to this screen's pixels (the size the recording set).
      const double h = runtime_.device().screenHeight() > 0 ? runtime_.device().screenHeight() : 1;
      // Undoes the conversion in RunRecorder::Add: at a height of 720, (540, 810) becomes (360,
      // 180) again.
      e.a = {static_cast<float>(r.x * h / RunRecorder::kCanvasHeight),
             static_cast<float>(h - r.y * h / RunRecorder::kCanvasHeight)};
    } else {
      e.a = {static_cast<float>(r.x), static_cast<float>(r.y)};
      e.b = {static_cast<float>(r.u), static_cast<float>(r.v)};
    }
    runtime_.Feed(e);
  }
}

void RunReplayer::AfterTick(long ticksRun) {
  const auto& checks = recording_.checks;
  while (nextCheck_ < checks.size() && checks[nextCheck_].tick < ticksRun) ++nextCheck_;
  // Ticks without a check pass through here: at tick 61 the cursor already waits on the check for
  // 120.
  if (diverged() || nextCheck_ >= checks.size() || checks[nextCheck_].tick != ticksRun) return;
  if (RunDigest(runtime_) != checks[nextCheck_].digest) Diverge(ticksRun, "it no longer plays as recorded");
  ++nextCheck_;
}

void RunReplayer::Ended(long ticksRun) {
  // An earlier divergence is kept, as it lies closer to the cause.
  if (diverged() || ticksRun == endTick()) return;
  Diverge(ticksRun, "the run ended there, the recorded one at tick " + std::to_string(endTick()));
}

void RunReplayer::Diverge(long ticksRun, const std::string& how) {
  const engine::Scene* scene = runtime_.scenes().active();
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(ticksRun) / 60.0);
  divergence_ = "the replay diverged from the recording at tick " + std::to_string(ticksRun) + " (" + seconds +
                " s" + (scene ? ", in \"" + scene->name() + "\"" : std::string()) + "): " + how;
}

}  // namespace app
