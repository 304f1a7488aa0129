#pragma once
/// \file InputEvent.h
/// One thing the game was told by the player or the device, as a value: a
/// finger, a key, a gamepad button or stick, the back key, the application
/// going to the background and back, the screen changing size. Input reports
/// the events it is fed to its observer (a recorder); Runtime::Feed plays an
/// event back as the platform layer would have delivered it.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct InputEvent {
  enum class Kind : std::uint8_t {
    TouchDown,     ///< `code` finger id, `a` position
    TouchMove,     ///< `code` finger id, `a` position
    TouchUp,       ///< `code` finger id, `a` position
    KeyDown,       ///< `code` an engine::Key
    KeyUp,         ///< `code` an engine::Key
    PadDown,       ///< `code` an engine::PadButton
    PadUp,         ///< `code` an engine::PadButton
    PadSticks,     ///< `a` left stick, `b` right stick (each axis -1..1, y up)
    PadConnected,  ///< `code` 1 connected, 0 not
    Back,          ///< the device's back key
    Pause,         ///< the application went to the background
    Resume,        ///< ... and came back
    ScreenSize,    ///< `a` the new width and height in pixels
    Count
  };

  constexpr InputEvent() = default;
  constexpr InputEvent(Kind kind_, std::int32_t code_ = 0, Vec2 a_ = {}, Vec2 b_ = {})
      : kind(kind_), code(code_), a(a_), b(b_) {}

  Kind kind = Kind::TouchDown;
  std::int32_t code = 0;
  Vec2 a;  ///< touch positions in screen pixels (origin top-left) as fed to Input
  Vec2 b;

  bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
