#pragma once
/// \file Input.h
/// The input state of one tick: fingers on the screen (the mouse counts as a
/// finger), keys, and gamepad buttons and sticks. The platform layer (or a
/// test) feeds events in; controls read the state during the tick; EndTick
/// clears the per-tick edges. Screen positions are in pixels, origin top-left.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger during this tick.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       ///< pixels, origin top-left
  Vec2 startPosition;  ///< where the finger landed
};

/// The keys the game reads (keyboard on desktop): every letter and digit,
/// the arrows and a few others, so that any of them can be bound to an action.
/// New keys go at the end: recordings store keys by their number.
enum class Key : std::uint8_t {
  Left, Right, Up, Down, Space, Enter, Escape, Backspace,
  A, D, S, W, J, K, L, H, Q, E, R, F, G, Tab,
  Num1, Num2, Num3,
  B, C, I, M, N, O, P, T, U, V, X, Y, Z,
  Num0, Num4, Num5, Num6, Num7, Num8, Num9,
  Shift, Ctrl, Alt, Comma, Period, Slash, Semicolon,
  Count
};

/// The key's name as a keyboard shows it ("A", "7", "Space", "Left", ...).
const char* KeyName(Key key);

/// Gamepad buttons, named by position.
enum class PadButton : std::uint8_t {
  South, East, West, North, LeftShoulder, RightShoulder, Back, Start,
  DpadUp, DpadDown, DpadLeft, DpadRight, Count
};

class Input {
 public:
  // ---- feeding (platform layer, tests) ----
  void TouchDown(int fingerId, Vec2 position);
  void TouchMove(int fingerId, Vec2 position);
  void TouchUp(int fingerId, Vec2 position);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void PadButtonDown(PadButton button);
  void PadButtonUp(PadButton button);
  /// Left and right sticks, each axis in -1..1 (y up).
  void SetPadSticks(Vec2 left, Vec2 right);
  void SetPadConnected(bool connected);
  /// Clears the edges of this tick; fingers that ended are dropped.
  void EndTick();
  /// Hears every event fed in above, in order, as it is fed (a recorder).
  /// One observer at a time; an empty function removes it.
  void SetObserver(std::function<void(const InputEvent&)> observer) { observer_ = std::move(observer); }

  // ---- reading ----
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* FindTouch(int fingerId) const;
  bool GetKey(Key key) const { return keys_[Index(key)]; }
  bool GetKeyDown(Key key) const { return keysDown_[Index(key)]; }
  bool GetKeyUp(Key key) const { return keysUp_[Index(key)]; }
  bool GetPadButton(PadButton b) const { return pad_[Index(b)]; }
  bool GetPadButtonDown(PadButton b) const { return padDown_[Index(b)]; }
  bool GetPadButtonUp(PadButton b) const { return padUp_[Index(b)]; }
  Vec2 padLeftStick() const { return padLeft_; }
  Vec2 padRightStick() const { return padRight_; }
  bool padConnected() const { return padConnected_; }
  /// True while the gamepad was the last thing used (the touch controls hide then).
  bool padInUse() const { return padInUse_; }

 private:
  template <class E>
  static constexpr std::size_t Index(E e) { return static_cast<std::size_t>(e); }
  Touch* Find(int fingerId);
  void Tell(const InputEvent& event) {
    if (observer_) observer_(event);
  }

  std::vector<Touch> touches_;
  std::array<bool, static_cast<std::size_t>(Key::Count)> keys_{}, keysDown_{}, keysUp_{};
  std::array<bool, static_cast<std::size_t>(PadButton::Count)> pad_{}, padDown_{}, padUp_{};
  Vec2 padLeft_, padRight_;
  bool padConnected_ = false;
  bool padInUse_ = false;
  std::function<void(const InputEvent&)> observer_;
};

}  // namespace engine
