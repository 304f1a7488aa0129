/*
 * Maps each action to the keys, pad buttons, direction sets and stick that trigger it, and answers
 * queries by reading `Input` at the moment of the call. Binding calls fill one entry per action;
 * `Held`, `Pressed` and `Vector` read that entry and keep no state of their own. Keys, buttons and
 * direction sets accumulate, while an action has a single stick, so binding another replaces it.
 * `Held` builds on `Vector`, so a direction or a tilted stick counts as holding the action.
 */
#include "engine/ui/ControlBindings.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "engine/core/Runtime.h"

namespace engine::ui {

// The switch has no default, which lets compilers warn when a new action lacks a name. `Count` and
// values outside the enum give "?".
const char* ActionName(Action action) {
  switch (action) {
    case Action::Move:
      return "Move";
    case Action::Fire:
      return "Fire";
    case Action::Jump:
      return "Jump";
    case Action::Grenade:
      return "Grenade";
    case Action::Skill:
      return "Skill";
    case Action::Heal:
      return "Heal";
    case Action::SwitchGun:
      return "SwitchGun";
    case Action::Back:
      return "Back";
    case Action::Count:
      break;
  }
  return "?";
}

// The short label of a button, as opposed to `PadButtonName`, which gives its position: `South` is
// "A" here and "South" there.
const char* PadButtonLabel(PadButton button) {
  switch (button) {
    case PadButton::South:
      return "A";
    case PadButton::East:
      return "B";
    case PadButton::West:
      return "X";
    case PadButton::North:
      return "Y";
    case PadButton::LeftShoulder:
      return "LB";
    case PadButton::RightShoulder:
      return "RB";
    case PadButton::Back:
      return "Back";
    case PadButton::Start:
      return "Start";
    case PadButton::DpadUp:
      return "Up";
    case PadButton::DpadDown:
      return "Down";
    case PadButton::DpadLeft:
      return "Left";
    case PadButton::DpadRight:
      return "Right";
    case PadButton::Count:
      break;
  }
  return "?";
}

const char* PadButtonName(PadButton button) {
  // By PadButton's order.
  static constexpr const char* kNames[] = {"South",        "East",          "West",     "North",
                                           "LeftShoulder", "RightShoulder", "Back",     "Start",
                                           "DpadUp",       "DpadDown",      "DpadLeft", "DpadRight"};
  // Catches a button added or removed without its name, but not a reordering: the table must be
  // kept in step with the enum by hand.
  static_assert(std::size(kNames) == static_cast<std::size_t>(PadButton::Count));
  const auto i = static_cast<std::size_t>(button);
  return i < std::size(kNames) ? kNames[i] : "?";
}

// The default layout. Move gets two key sets, the d-pad and the left stick, which `Vector` merges.
// Fire also has the right stick, so tilting it past the dead zone makes `Held` true for Fire,
// though `Pressed` does not react to it.
ControlBindings::ControlBindings() {
  BindDirectionKeys(Action::Move, Key::A, Key::D, Key::W, Key::S);
  BindDirectionKeys(Action::Move, Key::Left, Key::Right, Key::Up, Key::Down);
  BindDirectionPad(Action::Move, PadButton::DpadLeft, PadButton::DpadRight, PadButton::DpadUp,
                   PadButton::DpadDown);
  BindStick(Action::Move, PadStick::Left);
  BindKey(Action::Fire, Key::J);
  BindPadButton(Action::Fire, PadButton::RightShoulder);
  BindStick(Action::Fire, PadStick::Right);
  BindKey(Action::Jump, Key::Space);
  BindKey(Action::Jump, Key::K);
  BindPadButton(Action::Jump, PadButton::South);
  BindKey(Action::Grenade, Key::G);
  BindKey(Action::Grenade, Key::L);
  BindPadButton(Action::Grenade, PadButton::West);
  BindKey(Action::Skill, Key::Q);
  BindPadButton(Action::Skill, PadButton::North);
  BindKey(Action::Heal, Key::H);
  BindPadButton(Action::Heal, PadButton::LeftShoulder);
  BindKey(Action::SwitchGun, Key::E);
  BindKey(Action::SwitchGun, Key::Tab);
  BindPadButton(Action::SwitchGun, PadButton::East);
  BindKey(Action::Back, Key::Escape);
  BindKey(Action::Back, Key::Backspace);
  BindPadButton(Action::Back, PadButton::Start);
  BindPadButton(Action::Back, PadButton::Back);
}

// Created with the default layout on first use and handed to the runtime, so later calls return
// the same object with any rebinding intact.
ControlBindings& ControlBindings::Of(Runtime& runtime) {
  if (ControlBindings* existing = runtime.Service<ControlBindings>()) return *existing;
  return runtime.SetService(std::make_unique<ControlBindings>());
}

// Drops everything bound to the action, stick included. To replace a binding rather than add to
// it, clear first and then bind anew.
void ControlBindings::Clear(Action action) { Get(action) = Entry{}; }
void ControlBindings::BindKey(Action action, Key key) { Get(action).keys.push_back(key); }
void ControlBindings::BindPadButton(Action action, PadButton button) {
  Get(action).buttons.push_back(button);
}
void ControlBindings::BindStick(Action action, PadStick stick) { Get(action).stick = stick; }

// Keys and pad buttons share one record of 8-bit codes, and the leading flag tells which kind they
// are. Enum values must fit in 0 to 255, or the cast would change them.
void ControlBindings::BindDirectionKeys(Action action, Key left, Key right, Key up, Key down) {
  Get(action).directions.push_back({false, static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(right),
                                    static_cast<std::uint8_t>(up), static_cast<std::uint8_t>(down)});
}

void ControlBindings::BindDirectionPad(Action action, PadButton left, PadButton right, PadButton up,
                                       PadButton down) {
  Get(action).directions.push_back({true, static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(right),
                                    static_cast<std::uint8_t>(up), static_cast<std::uint8_t>(down)});
}

bool ControlBindings::UsesKey(Action action, Key key) const {
  const Entry& e = Get(action);
  if (std::find(e.keys.begin(), e.keys.end(), key) != e.keys.end()) return true;
  const auto code = static_cast<std::uint8_t>(key);
  return std::any_of(e.directions.begin(), e.directions.end(), [code](const Directions& d) {
    // The kind must be checked first, since a key and a pad button can have the same number.
    return !d.isPad && (d.left == code || d.right == code || d.up == code || d.down == code);
  });
}

bool ControlBindings::UsesPadButton(Action action, PadButton button) const {
  const Entry& e = Get(action);
  if (std::find(e.buttons.begin(), e.buttons.end(), button) != e.buttons.end()) return true;
  const auto code = static_cast<std::uint8_t>(button);
  return std::any_of(e.directions.begin(), e.directions.end(), [code](const Directions& d) {
    return d.isPad && (d.left == code || d.right == code || d.up == code || d.down == code);
  });
}

// Opposite directions cancel: with left and right both down and no stick tilted, the vector is
// zero and the action does not count as held.
bool ControlBindings::Held(Action action, const Input& input) const {
  const Entry& e = Get(action);
  for (Key k : e.keys)
    if (input.GetKey(k)) return true;
  for (PadButton b : e.buttons)
    if (input.GetPadButton(b)) return true;
  return Vector(action, input) != Vec2{};
}

// Looks only at single keys and buttons, not at direction sets or the stick. Move has neither by
// default, so it does not report a press unless a key or button is bound to it.
bool ControlBindings::Pressed(Action action, const Input& input) const {
  const Entry& e = Get(action);
  for (Key k : e.keys)
    if (input.GetKeyDown(k)) return true;
  for (PadButton b : e.buttons)
    if (input.GetPadButtonDown(b)) return true;
  return false;
}

// Adds up the direction sets, then clamps each axis, so D together with the right arrow gives 2,
// cut to 1, while A with the right arrow gives 0. The result is never longer than 1.
Vec2 ControlBindings::Vector(Action action, const Input& input) const {
  const Entry& e = Get(action);
  Vec2 v;
  for (const Directions& d : e.directions) {
    auto held = [&](std::uint8_t code) {
      return d.isPad ? input.GetPadButton(static_cast<PadButton>(code))
                     : input.GetKey(static_cast<Key>(code));
    };
    v.x += (held(d.right) ? 1.0f : 0.0f) - (held(d.left) ? 1.0f : 0.0f);
    v.y += (held(d.up) ? 1.0f : 0.0f) - (held(d.down) ? 1.0f : 0.0f);
  }
  v = {Clamp(v.x, -1, 1), Clamp(v.y, -1, 1)};
  // The stick is read only when the directions give zero, so keys and d-pad take precedence over
  // it. A tilt that reaches the dead zone is passed on as it is, without rescaling from the zone's
  // edge.
  if (v == Vec2{} && e.stick != PadStick::None) {
    Vec2 s = e.stick == PadStick::Left ? input.padLeftStick() : input.padRightStick();
    if (s.Length() >= stickDeadZone) v = s;
  }
  // Keeps diagonals from being faster: up and right give (1, 1), of length 1.41, which becomes
  // about (0.71, 0.71). Shorter vectors stay as they are, so a half-tilted stick keeps its half
  // strength.
  return v.Length() > 1.0f ? v.Normalized() : v;
}

}  // namespace engine::ui
