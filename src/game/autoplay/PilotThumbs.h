#pragma once
// The pilot's fingers: they hold the HUD's sticks and tap its buttons through
// the same touch input a player's thumbs give, at the places the controls are
// drawn on screen. One finger holds the move stick, one the fire stick, and a
// third taps buttons (down on one tick, up on the next), so that the game
// cannot tell the pilot from a player.

#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Input;
class Object;
namespace ui {
class Joystick;
}
}  // namespace engine

namespace game {

class PilotThumbs {
 public:
  enum Finger { kMoveFinger = 0, kFireFinger = 1, kTapFinger = 2, kFingers = 3 };

  explicit PilotThumbs(engine::Input& input) : input_(input) {}

  /// Lifts the tap finger of the last tick. Call once per tick before deciding.
  void BeginTick();
  /// Holds `stick` with `finger`, pushed along `vector` (each axis -1..1,
  /// length at most 1; zero rests the thumb on the stick's centre). The finger
  /// lands first where the stick's base is drawn (a free stick whose base hides
  /// between touches: the middle of its area), and pushes from the next tick
  /// on. False when the stick is not on screen (the finger is lifted then).
  bool Hold(Finger finger, const engine::ui::Joystick& stick, engine::Vec2 vector);
  /// Lifts `finger` if it is down.
  void Release(Finger finger);
  /// Lifts every finger (a dialog opened, the level ended).
  void ReleaseAll();
  /// Taps the middle of `control`. False when it is not on screen or the tap
  /// finger is still busy with the last tap.
  bool Tap(const engine::Object& control);
  bool isDown(Finger finger) const { return fingers_[finger].down; }

  /// The screen pixel at the middle of a HUD element; false when it is not shown.
  static bool ScreenCentre(const engine::Object& element, engine::Vec2& out);
  /// Half the shorter side of a HUD element, in screen pixels.
  static float ScreenRadius(const engine::Object& element);
  /// `root` or the first object under it called `name` (shown or not), or null.
  static engine::Object* FindNamed(engine::Object& root, std::string_view name);
  /// Shown, and a button on it (if any) takes touches.
  static bool Usable(const engine::Object* control);

 private:
  struct FingerState {
    bool down = false;
    bool justLanded = false;  // touched down during this tick
    engine::Vec2 landing;     // where it touched down
    engine::Vec2 position;    // where it is now
  };
  void Down(Finger finger, engine::Vec2 at);
  void MoveTo(Finger finger, engine::Vec2 at);

  engine::Input& input_;
  std::array<FingerState, kFingers> fingers_{};
  const engine::ui::Joystick* held_[kFingers] = {};
};

}  // namespace game
