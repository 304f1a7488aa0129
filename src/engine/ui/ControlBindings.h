#pragma once
/// \file ControlBindings.h
/// The actions the game's controls stand for, and the keys, gamepad buttons
/// and sticks bound to each, so that keyboard and gamepad drive the same
/// on-screen controls as fingers do. A control (button, joystick) names the
/// action it stands for; it then answers the bound input as it would a touch.
///
/// The default layout (desktop):
///
/// | Action    | Keys                    | Gamepad                     |
/// |-----------|-------------------------|-----------------------------|
/// | Move      | A D W S, arrow keys     | left stick, d-pad           |
/// | Fire      | J (held)                | right stick, right shoulder |
/// | Jump      | Space, K                | South                       |
/// | Grenade   | G, L                    | West                        |
/// | Skill     | Q                       | North                       |
/// | Heal      | H                       | left shoulder               |
/// | SwitchGun | E, Tab                  | East                        |
/// | Back      | Escape, Backspace       | Start, Back                 |

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/input/Input.h"

namespace engine {
class Runtime;
}

namespace engine::ui {

enum class Action : std::uint8_t { Move, Fire, Jump, Grenade, Skill, Heal, SwitchGun, Back, Count };

/// The action's name ("Move", "Fire", ...).
const char* ActionName(Action action);
/// The label a pad button carries on the common pad layout: "A" (south), "B"
/// (east), "X" (west), "Y" (north), "LB", "RB", "Back", "Start", and the
/// d-pad as "Up", "Down", "Left", "Right".
const char* PadButtonLabel(PadButton button);

/// The pad button's position name, as stored ("South", "East", "LeftShoulder", "DpadUp", ...).
const char* PadButtonName(PadButton button);

enum class PadStick : std::uint8_t { None, Left, Right };

class ControlBindings {
 public:
  /// The default layout above.
  ControlBindings();
  /// The runtime's bindings (made with the default layout on first use).
  static ControlBindings& Of(Runtime& runtime);

  /// Removes every binding of `action`.
  void Clear(Action action);
  /// Keys and pad buttons that hold the action (for a stick: held with no direction).
  void BindKey(Action action, Key key);
  void BindPadButton(Action action, PadButton button);
  /// Four keys that push a stick action left, right, up and down.
  void BindDirectionKeys(Action action, Key left, Key right, Key up, Key down);
  void BindDirectionPad(Action action, PadButton left, PadButton right, PadButton up, PadButton down);
  void BindStick(Action action, PadStick stick);

  /// The pad buttons and the stick bound to `action` (for hints on screen).
  const std::vector<PadButton>& PadButtonsOf(Action action) const { return Get(action).buttons; }
  PadStick StickOf(Action action) const { return Get(action).stick; }
  /// The keys that hold `action` (its direction keys aside).
  const std::vector<Key>& KeysOf(Action action) const { return Get(action).keys; }

  // ---- remapping ----
  /// Replaces the keys, or the pad buttons, that hold `action`; its direction
  /// keys and pads and its stick stay.
  void SetKeys(Action action, std::vector<Key> keys) { Get(action).keys = std::move(keys); }
  void SetPadButtons(Action action, std::vector<PadButton> buttons) {
    Get(action).buttons = std::move(buttons);
  }
  /// True when `key` holds `action` or pushes it one way.
  bool UsesKey(Action action, Key key) const;
  bool UsesPadButton(Action action, PadButton button) const;

  /// Stick deflections shorter than this count as centred (0..1).
  float stickDeadZone = 0.25f;

  /// True while any bound key, pad button, direction or stick holds the action.
  bool Held(Action action, const Input& input) const;
  /// True when a bound key or pad button went down during this tick.
  bool Pressed(Action action, const Input& input) const;
  /// The direction the bound keys, pad directions and stick give, each axis
  /// -1..1, never longer than 1 (y up). Zero when centred.
  Vec2 Vector(Action action, const Input& input) const;

 private:
  struct Directions {
    bool isPad = false;
    std::uint8_t left, right, up, down;
  };
  struct Entry {
    std::vector<Key> keys;
    std::vector<PadButton> buttons;
    std::vector<Directions> directions;
    PadStick stick = PadStick::None;
  };
  const Entry& Get(Action action) const { return entries_[static_cast<std::size_t>(action)]; }
  Entry& Get(Action action) { return entries_[static_cast<std::size_t>(action)]; }
  std::array<Entry, static_cast<std::size_t>(Action::Count)> entries_;
};

}  // namespace engine::ui
