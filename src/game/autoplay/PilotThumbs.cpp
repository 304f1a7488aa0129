#include "game/autoplay/PilotThumbs.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

// Finger numbers well above the mouse's and a real screen's, so that a player
// touching the window of an autoplay run does not take over the pilot's thumbs.
constexpr int kFirstFingerId = 100;

int FingerId(PilotThumbs::Finger finger) { return kFirstFingerId + static_cast<int>(finger); }

bool FrameOf(const engine::Object& element, engine::ui::Frame& frame) {
  const auto* rect = element.GetComponent<engine::ui::RectTransform>();
  const engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
  return canvas && canvas->FrameOf(element, frame);
}

}  // namespace

bool PilotThumbs::ScreenCentre(const engine::Object& element, engine::Vec2& out) {
  engine::ui::Frame frame;
  if (!FrameOf(element, frame)) return false;
  out = frame.toScreen.Apply(frame.rect.center());
  return true;
}

float PilotThumbs::ScreenRadius(const engine::Object& element) {
  engine::ui::Frame frame;
  if (!FrameOf(element, frame)) return 0;
  return 0.5f * std::min(frame.rect.width(), frame.rect.height()) * frame.pixelScale();
}

engine::Object* PilotThumbs::FindNamed(engine::Object& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (engine::Object* child : root.children())
    if (engine::Object* found = FindNamed(*child, name)) return found;
  return nullptr;
}

bool PilotThumbs::Usable(const engine::Object* control) {
  if (!control || !control->activeInHierarchy()) return false;
  const auto* button = control->GetComponent<engine::ui::Button>();
  return !button || button->IsInteractable();
}

void PilotThumbs::BeginTick() {
  Release(kTapFinger);
  for (FingerState& f : fingers_) f.justLanded = false;
}

void PilotThumbs::Down(Finger finger, engine::Vec2 at) {
  input_.TouchDown(FingerId(finger), at);
  fingers_[finger] = {true, true, at, at};
}

void PilotThumbs::MoveTo(Finger finger, engine::Vec2 at) {
  FingerState& f = fingers_[finger];
  if (std::abs(f.position.x - at.x) < 0.5f && std::abs(f.position.y - at.y) < 0.5f) return;
  input_.TouchMove(FingerId(finger), at);
  f.position = at;
}

bool PilotThumbs::Hold(Finger finger, const engine::ui::Joystick& stick, engine::Vec2 vector) {
  const engine::Object* base = stick.background.get();
  engine::Vec2 centre;
  // A free stick may hide its base between touches: the thumb lands in the middle of its area then.
  const bool found = base && ScreenCentre(*base, centre);
  const bool freeArea =
      !found && stick.mode == engine::ui::Joystick::Mode::Free && ScreenCentre(stick.object(), centre);
  if (!stick.object().activeInHierarchy() || !(found || freeArea)) {
    Release(finger);
    return false;
  }
  // A finger that landed while the stick could not take it (the HUD still
  // sliding in, a fade over it) is lifted and put down again.
  if (fingers_[finger].down && (held_[finger] != &stick || (!fingers_[finger].justLanded && !stick.isHeld())))
    Release(finger);
  if (!fingers_[finger].down) {
    // Landing is a tick of its own: the stick starts where the thumb came down.
    Down(finger, centre);
    held_[finger] = &stick;
    return true;
  }
  // A free stick's base moves to where the finger landed: push from there.
  const engine::Vec2 from =
      stick.mode == engine::ui::Joystick::Mode::Free ? fingers_[finger].landing : centre;
  const float reach = ScreenRadius(*base) * std::max(stick.handleRange, 0.01f);
  // Screen y grows downwards; the stick's vector points up for positive y.
  MoveTo(finger, {from.x + vector.x * reach, from.y - vector.y * reach});
  return true;
}

void PilotThumbs::Release(Finger finger) {
  FingerState& f = fingers_[finger];
  if (!f.down) return;
  input_.TouchUp(FingerId(finger), f.position);
  f.down = false;
  held_[finger] = nullptr;
}

void PilotThumbs::ReleaseAll() {
  for (int f = 0; f < kFingers; ++f) Release(static_cast<Finger>(f));
}

bool PilotThumbs::Tap(const engine::Object& control) {
  engine::Vec2 at;
  if (fingers_[kTapFinger].down || !control.activeInHierarchy() || !ScreenCentre(control, at)) return false;
  Down(kTapFinger, at);
  return true;
}

}  // namespace game
