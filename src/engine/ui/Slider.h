#pragma once
/// \file Slider.h
/// A value between `minValue` and `maxValue` set by dragging along the
/// slider's rectangle from left to right: a finger that lands on it moves the
/// value to the finger at once and keeps it there while it drags. The `fill`
/// element's right anchor and the `handle` element's anchors follow the value.

#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Slider : public PointerTarget {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  /// Snap values to whole numbers.
  bool wholeNumbers = false;
  bool interactable = true;
  /// Child elements drawn by value (each may be null): the filled part
  /// (anchors 0..value) and the knob (anchored at value).
  ObjectRef fill;
  ObjectRef handle;

  /// Runs with the new value whenever it changes through SetValue or a drag.
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  /// The value as a share 0..1 of the range.
  float normalizedValue() const;
  /// Sets the value (clamped, snapped); listeners hear of a change.
  void SetValue(float value);
  /// Sets the value without telling the listeners (loading saved settings).
  void SetValueWithoutNotify(float value);

  void Start() override;
  bool AcceptsPointer(const Frame& frame) const override { return interactable && frame.interactable; }
  void OnPointerDown(const PointerEvent& e) override { DragTo(e); }
  void OnPointerDrag(const PointerEvent& e) override { DragTo(e); }

 private:
  void DragTo(const PointerEvent& e);
  float Sanitize(float value) const;
  void ShowValue();
  float value_ = 0.0f;
};

}  // namespace engine::ui
