/*
 * Folds a stream of fed events into the state that controls read during a tick. Each feeding
 * method tells the observer first, even when the event then changes nothing, and updates held
 * state and edges after that. EndTick belongs after the controls have read: it clears the edges,
 * while held keys, buttons and stick positions stay.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {
// By Key's order.
constexpr const char* kKeyNames[] = {
    "Left", "Right", "Up", "Down", "Space", "Enter", "Escape", "Backspace", "A",   "D", "S", "W", "J",
    "K",    "L",     "H",  "Q",    "E",     "R",     "F",      "G",         "Tab", "1", "2", "3", "B",
    "C",    "I",     "M",  "N",    "O",     "P",     "T",      "U",         "V",   "X", "Y", "Z", "0",
    "4",    "5",     "6",  "7",    "8",     "9",     "Shift",  "Ctrl",      "Alt", ",", ".", "/", ";"};
// Catches a key added without a name, but not a wrong order, which would show the wrong names.
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count));
}  // namespace

const char* KeyName(Key key) {
  const auto i = static_cast<std::size_t>(key);
  return i < std::size(kKeyNames) ? kKeyNames[i] : "?";
}

Touch* Input::Find(int fingerId) {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

const Touch* Input::FindTouch(int fingerId) const {
  for (const auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void Input::TouchDown(int fingerId, Vec2 position) {
  Tell({InputEvent::Kind::TouchDown, fingerId, position});
  padInUse_ = false;
  if (Touch* t = Find(fingerId)) {
    // A finger that lands again within one tick starts afresh.
    *t = Touch{fingerId, TouchPhase::Began, position, position};
    return;
  }
  touches_.push_back(Touch{fingerId, TouchPhase::Began, position, position});
}

void Input::TouchMove(int fingerId, Vec2 position) {
  Tell({InputEvent::Kind::TouchMove, fingerId, position});
  // A move for a finger that is not down has been observed already, but creates no touch.
  Touch* t = Find(fingerId);
  if (!t) return;
  t->position = position;
  // Began outlasts moves within the same tick, so controls still see the landing.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(int fingerId, Vec2 position) {
  Tell({InputEvent::Kind::TouchUp, fingerId, position});
  Touch* t = Find(fingerId);
  if (!t) return;
  t->position = position;
  // The touch stays listed until EndTick, so that the release can be read.
  t->phase = TouchPhase::Ended;
}

void Input::KeyDown(Key key) {
  Tell({InputEvent::Kind::KeyDown, static_cast<std::int32_t>(key)});
  padInUse_ = false;
  // Only a change from up to down makes an edge, so a repeated KeyDown for a held key does not
  // count as a new press.
  if (!keys_[Index(key)]) keysDown_[Index(key)] = true;
  keys_[Index(key)] = true;
}

void Input::KeyUp(Key key) {
  Tell({InputEvent::Kind::KeyUp, static_cast<std::int32_t>(key)});
  if (keys_[Index(key)]) keysUp_[Index(key)] = true;
  keys_[Index(key)] = false;
}

void Input::PadButtonDown(PadButton button) {
  Tell({InputEvent::Kind::PadDown, static_cast<std::int32_t>(button)});
  padInUse_ = true;
  if (!pad_[Index(button)]) padDown_[Index(button)] = true;
  pad_[Index(button)] = true;
}

void Input::PadButtonUp(PadButton button) {
  Tell({InputEvent::Kind::PadUp, static_cast<std::int32_t>(button)});
  if (pad_[Index(button)]) padUp_[Index(button)] = true;
  pad_[Index(button)] = false;
}

void Input::SetPadSticks(Vec2 left, Vec2 right) {
  Tell({InputEvent::Kind::PadSticks, 0, left, right});
  // Compares squared lengths: 0.04 is a deflection of 0.2. A stick resting at (0.1, 0.1) gives
  // 0.02 and does not claim the pad as in use, though its position is still stored.
  if (left.LengthSquared() > 0.04f || right.LengthSquared() > 0.04f) padInUse_ = true;
  padLeft_ = left;
  padRight_ = right;
}

void Input::SetPadConnected(bool connected) {
  Tell({InputEvent::Kind::PadConnected, connected ? 1 : 0});
  padConnected_ = connected;
}

void Input::EndTick() {
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_)
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
  keysDown_.fill(false);
  keysUp_.fill(false);
  padDown_.fill(false);
  padUp_.fill(false);
}

}  // namespace engine
