/*
 * Ties the parts of one game together: it routes platform events to the input or the device, and
 * runs ticks in which the clocks move first, the scenes run next and the input and device end
 * their tick last.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Scene.h"

namespace engine {

// Members are built in declaration order, so scenes_ comes last and its constructor can already
// use the time.
Runtime::Runtime(std::uint64_t seed)
    : random_(seed), templates_(log_), scenes_(std::make_unique<SceneManager>(*this)) {}

// Shutdown runs while scenes_ still points at the manager, so an OnDestroy can call scenes();
// reset() alone would null the pointer before deleting.
Runtime::~Runtime() {
  // Scenes first: their OnDestroy may still use services.
  scenes_->Shutdown();
  scenes_.reset();
  services_.clear();
}

void Runtime::Feed(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::TouchDown:
      return input_.TouchDown(e.code, e.a);
    case K::TouchMove:
      return input_.TouchMove(e.code, e.a);
    case K::TouchUp:
      return input_.TouchUp(e.code, e.a);
    case K::KeyDown:
      return input_.KeyDown(static_cast<Key>(e.code));
    case K::KeyUp:
      return input_.KeyUp(static_cast<Key>(e.code));
    case K::PadDown:
      return input_.PadButtonDown(static_cast<PadButton>(e.code));
    case K::PadUp:
      return input_.PadButtonUp(static_cast<PadButton>(e.code));
    case K::PadSticks:
      return input_.SetPadSticks(e.a, e.b);
    case K::PadConnected:
      return input_.SetPadConnected(e.code != 0);
    case K::Back:
      return device_.PressBack();
    case K::Pause:
      return device_.Notify(AppEvent::Pause);
    case K::Resume:
      return device_.Notify(AppEvent::Resume);
    case K::ScreenSize:
      return device_.SetScreenSize(static_cast<int>(e.a.x), static_cast<int>(e.a.y));
    case K::Count:
      return;
  }
}

void Runtime::Tick() {
  time_.BeginTick();
  clock_.OnTick(Time::kTick);
  scenes_->Tick();
  input_.EndTick();
  device_.EndTick();
}

}  // namespace engine
