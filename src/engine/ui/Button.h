#pragma once
/// \file Button.h
/// A push button: pressed while a finger (or its bound key or pad button)
/// holds it, clicked when released over it. It shows its state on its image:
/// tinted (ColorTint) or with another picture (PictureSwap) when pressed or
/// disabled. A button that is not interactable, or under a group that is
/// not, shows as disabled, sends nothing and still swallows touches.

#include <optional>

#include "engine/ui/ControlBindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTarget.h"

namespace engine::ui {

class Button : public PointerTarget {
 public:
  enum class Transition { None, ColorTint, PictureSwap };
  enum class State { Normal, Pressed, Disabled };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  /// The image that shows the state; by default the image on the same object.
  Image* targetGraphic = nullptr;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.75f, 0.75f, 0.75f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.55f};
  /// PictureSwap: shown while pressed / disabled instead of the image's own picture.
  std::optional<Picture> pressedPicture;
  std::optional<Picture> disabledPicture;
  /// The action whose keys and pad buttons press this button too.
  std::optional<Action> binding;

  /// A finger or binding pressed the button.
  UiEvent<> onDown;
  /// The press ended (released anywhere, or cancelled).
  UiEvent<> onUp;
  /// Released over the button (or its binding released).
  UiEvent<> onClick;

  /// Pressed and, for a finger, still over the button.
  bool isPressed() const { return holder_ != Holder::None && over_; }
  /// The state shown now (from the interactable flags and the press).
  State state() const;
  /// True when the button and every group above it take input.
  bool IsInteractable() const;

  void Awake() override;
  void LateUpdate() override;
  bool AcceptsPointer(const Frame& frame) const override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e, bool canceled) override;
  void Poll(const ControlBindings& bindings, const Input& input) override;

 protected:
  void OnControlDisable() override;
  /// Runs on a click before the listeners (toggles flip here).
  virtual void OnClicked() {}
  /// Shows `state` on the target image.
  void ShowState(State state);

 private:
  enum class Holder { None, Finger, Binding };
  void Release(bool click);

  Holder holder_ = Holder::None;
  int fingerId_ = -1;
  bool over_ = false;
  bool bindingHeld_ = false;
};

}  // namespace engine::ui
