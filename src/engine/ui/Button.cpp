/*
 * Turns finger events and a polled key or pad binding into one press, and shows the resulting
 * state on the target image. `holder_` records who owns the press: a finger is accepted and a
 * binding takes hold only while it is None, and only the owner can end it. `Release` ends a press
 * and sends the events; `LateUpdate` calls it without a click when the button stops being
 * interactable in mid-press.
 */
#include "engine/ui/Button.h"

#include "engine/core/Object.h"

namespace engine::ui {

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Image>();
}

// Without a current frame only the button's own flag counts, so it is then treated as being under
// no blocking group.
bool Button::IsInteractable() const {
  if (!interactable) return false;
  Frame frame;
  return !CurrentFrame(frame) || frame.interactable;
}

// A finger that slides off shows Normal yet keeps the press; sliding back shows Pressed again.
Button::State Button::state() const {
  if (!IsInteractable()) return State::Disabled;
  return isPressed() ? State::Pressed : State::Normal;
}

// Every transition writes both tint and picture, so changing `transition` leaves nothing behind
// from the previous one. The picture pointer refers into this button's own optionals.
void Button::ShowState(State s) {
  if (!targetGraphic) return;
  switch (transition) {
    case Transition::None:
      targetGraphic->stateTint = {1, 1, 1, 1};
      targetGraphic->statePicture = nullptr;
      break;
    case Transition::ColorTint:
      targetGraphic->stateTint = s == State::Disabled  ? disabledColor
                                 : s == State::Pressed ? pressedColor
                                                       : normalColor;
      targetGraphic->statePicture = nullptr;
      break;
    case Transition::PictureSwap:
      targetGraphic->stateTint = {1, 1, 1, 1};
      targetGraphic->statePicture = s == State::Disabled && disabledPicture ? &*disabledPicture
                                    : s == State::Pressed && pressedPicture ? &*pressedPicture
                                                                            : nullptr;
      break;
  }
}

void Button::LateUpdate() {
  // Interactable flags may change any time; the image follows once per tick, before drawing.
  if (holder_ != Holder::None && !IsInteractable()) Release(false);
  ShowState(state());
}

bool Button::AcceptsPointer(const Frame& frame) const {
  return interactable && frame.interactable && holder_ == Holder::None;
}

void Button::OnPointerDown(const PointerEvent& e) {
  holder_ = Holder::Finger;
  fingerId_ = e.fingerId;
  over_ = true;
  ShowState(state());
  onDown.Invoke();
}

void Button::OnPointerDrag(const PointerEvent& e) {
  if (holder_ == Holder::Finger && e.fingerId == fingerId_) over_ = e.inside;
}

void Button::OnPointerUp(const PointerEvent& e, bool canceled) {
  // After `LateUpdate` has ended the press, the finger's later lift stops here and sends no second
  // `onUp`.
  if (holder_ != Holder::Finger || e.fingerId != fingerId_) return;
  over_ = e.inside;
  Release(!canceled && e.inside && IsInteractable());
}

void Button::Poll(const ControlBindings& bindings, const Input& input) {
  if (!binding) return;
  bool held = bindings.Held(*binding, input);
  // Updated even when the press is refused: a key already down when the button becomes
  // interactable must be let go and pressed again.
  bool wasHeld = std::exchange(bindingHeld_, held);
  if (held && !wasHeld && holder_ == Holder::None && IsInteractable()) {
    holder_ = Holder::Binding;
    over_ = true;
    ShowState(state());
    onDown.Invoke();
  } else if (!held && holder_ == Holder::Binding) {
    Release(IsInteractable());
  }
}

// The press is cleared before any listener runs, so listeners already see `isPressed()` as false.
// `click` was decided by the caller beforehand.
void Button::Release(bool click) {
  holder_ = Holder::None;
  fingerId_ = -1;
  over_ = false;
  ShowState(state());
  onUp.Invoke();
  if (!click) return;
  OnClicked();
  onClick.Invoke();
}

// Bypasses `Release`, so no listener is called.
void Button::OnControlDisable() {
  holder_ = Holder::None;
  fingerId_ = -1;
  over_ = false;
  bindingHeld_ = false;
  ShowState(state());
}

}  // namespace engine::ui
