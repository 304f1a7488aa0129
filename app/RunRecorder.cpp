/*
 * Gathers a run's input, stamped with tick numbers, beside periodic digests. The caller puts
 * BeforeTick and AfterTick around each tick and calls Finish at the end, while the observer and
 * listener attached in the constructor pass events to Add. They share tick_: after AfterTick(n),
 * an arriving event is stamped n, the number of the next tick to run.
 */
#include "RunRecorder.h"

#include "RunDigest.h"
#include "engine/core/Runtime.h"

namespace app {

RunRecorder::RunRecorder(engine::Runtime& runtime, engine::InputRecording start)
    : runtime_(runtime), recording_(std::move(start)) {
  // Both callbacks capture this, so the runtime must outlive the recorder, whose destructor
  // detaches them.
  runtime_.input().SetObserver([this](const engine::InputEvent& e) { Add(e); });
  appListener_ = runtime_.device().AddAppListener([this](engine::AppEvent e) {
    if (e == engine::AppEvent::Pause) Add({engine::InputEvent::Kind::Pause});
    if (e == engine::AppEvent::Resume) Add({engine::InputEvent::Kind::Resume});
  });
}

RunRecorder::~RunRecorder() {
  runtime_.input().SetObserver({});
  runtime_.device().RemoveAppListener(appListener_);
}

void RunRecorder::Add(const engine::InputEvent& e) {
  using K = engine::InputEvent::Kind;
  engine::InputRecording::Event r{static_cast<std::uint32_t>(tick_), e.kind, e.code};
  if (e.kind == K::TouchDown || e.kind == K::TouchMove || e.kind == K::TouchUp) {
    // A height of 0 counts as 1 to avoid dividing by zero. On a 720-pixel-high screen a touch at
    // (360, 180) is kept as (540, 810), with y flipped.
    const double h = runtime_.device().screenHeight() > 0 ? runtime_.device().screenHeight() : 1;
    r.x = static_cast<double>(e.a.x) * kCanvasHeight / h;
    r.y = (h - static_cast<double>(e.a.y)) * kCanvasHeight / h;
  } else {
    r.x = e.a.x;
    r.y = e.a.y;
    r.u = e.b.x;
    r.v = e.b.y;
  }
  recording_.events.push_back(r);
}

void RunRecorder::BeforeTick(long ticksRun) {
  tick_ = ticksRun;
  engine::Device& device = runtime_.device();
  if (device.screenWidth() != screenWidth_ || device.screenHeight() != screenHeight_) {
    screenWidth_ = device.screenWidth();
    screenHeight_ = device.screenHeight();
    Add({engine::InputEvent::Kind::ScreenSize, 0,
         {static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)}});
  }
  if (device.backPressed()) Add({engine::InputEvent::Kind::Back});
}

void RunRecorder::AfterTick(long ticksRun) {
  tick_ = ticksRun;
  if (ticksRun % kCheckTicks == 0)
    recording_.checks.push_back({static_cast<std::uint32_t>(ticksRun), RunDigest(runtime_)});
}

bool RunRecorder::Finish(long ticksRun, const std::string& path, std::string& error) {
  recording_.endTick = static_cast<std::uint32_t>(ticksRun);
  // AfterTick has already added the digest when the run ends on a check tick: 120 ticks need no
  // extra one, 130 get one at 130.
  if (recording_.checks.empty() || recording_.checks.back().tick != recording_.endTick)
    recording_.checks.push_back({recording_.endTick, RunDigest(runtime_)});
  if (!recording_.Write(path, error)) {
    error = "cannot write the recording " + path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace app
