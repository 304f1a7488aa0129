/*
 * Turns a finger position into a value and shows it through child anchors. DragTo maps the finger
 * to the range, SetValue sanitises and stores the result, ShowValue moves fill and handle, and
 * only then do listeners hear of a change.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::Start() {
  value_ = Sanitize(value_);
  ShowValue();
}

float Slider::normalizedValue() const {
  float range = maxValue - minValue;
  return range > 0 ? Clamp01((value_ - minValue) / range) : 0.0f;
}

float Slider::Sanitize(float v) const {
  // Must come before the clamp: NaN compares false with both limits and could pass through it.
  if (!std::isfinite(v)) v = minValue;
  v = Clamp(v, minValue, maxValue);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  v = Sanitize(v);
  bool changed = v != value_;
  value_ = v;
  ShowValue();
  if (changed) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Sanitize(v);
  ShowValue();
}

void Slider::DragTo(const PointerEvent& e) {
  Frame frame;
  if (!CurrentFrame(frame) || frame.rect.width() <= 0) return;
  // With the left edge at -100 and a width of 200, x = -50 gives 0.25.
  float t = Clamp01((e.local.x - frame.rect.min.x) / frame.rect.width());
  SetValue(Lerp(minValue, maxValue, t));
}

void Slider::ShowValue() {
  const float t = normalizedValue();
  if (Object* f = fill.get())
    if (auto* r = f->GetComponent<RectTransform>()) {
      r->anchorMin.x = 0.0f;
      r->anchorMax.x = t;
    }
  if (Object* h = handle.get())
    if (auto* r = h->GetComponent<RectTransform>()) r->anchorMin.x = r->anchorMax.x = t;
}

}  // namespace engine::ui
