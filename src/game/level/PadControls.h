#pragma once
// While a gamepad plays, the level's touch controls fade out of the way and a
// strip of pad hints (which button does what, read from the bindings, so a
// remapped pad shows its own buttons) fades in at the bottom of the screen;
// the first touch brings the controls back and fades the hints out. The
// controls answer their pad and key bindings throughout, and a faded control
// still takes the touch that brings it back.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Object;
namespace ui {
class Group;
class ControlBindings;
}  // namespace ui
}  // namespace engine

namespace game {

class PadControls : public engine::Component {
 public:
  /// On the touch controls' root and on the hint strip.
  engine::ui::Group* controls = nullptr;
  engine::ui::Group* hints = nullptr;
  /// Seconds (real time) a fade takes to close most of the gap.
  float fadeSeconds = 0.15f;

  /// The hint strip's text for these bindings: one "button action" pair per
  /// action that has a pad button or stick, e.g. "A 跳跃   X 手雷".
  static std::string HintText(const engine::ui::ControlBindings& bindings);

  /// Builds the hint strip at the bottom of `safe` (hidden) and the fade over
  /// `touchControls`, and returns the component.
  static PadControls& Build(engine::Object& safe, engine::Object& touchControls);

  void LateUpdate() override;
};

}  // namespace game
