#pragma once
/// \file Toggle.h
/// An on/off switch: a button whose click flips `isOn`. The `graphic`
/// object (a check mark, a lit lamp) is shown while on, and a `knob` object,
/// when set, slides between two local x positions.

#include "engine/ui/Button.h"

namespace engine::ui {

class Toggle : public Button {
 public:
  /// Shown while on, hidden while off (may be null).
  ObjectRef graphic;
  /// Moved to `knobOnX` / `knobOffX` (local x) with the state (may be null).
  ObjectRef knob;
  float knobOnX = 20.0f;
  float knobOffX = -20.0f;

  /// Runs with the new state whenever it changes through SetIsOn or a click.
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  /// Sets the state; listeners hear of a change only when `notify` is set.
  void SetIsOn(bool on, bool notify = true);

  void Start() override;

 protected:
  void OnClicked() override { SetIsOn(!isOn_); }

 private:
  void ShowOnOff();
  bool isOn_ = false;
};

}  // namespace engine::ui
