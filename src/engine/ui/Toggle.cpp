/*
 * Keeps the switch's visuals in step with its state: Start, SetIsOn and clicks all go through
 * ShowOnOff, and listeners run last, when state and visuals already agree.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Object.h"

namespace engine::ui {

void Toggle::Start() { ShowOnOff(); }

void Toggle::SetIsOn(bool on, bool notify) {
  bool changed = on != isOn_;
  isOn_ = on;
  ShowOnOff();
  if (changed && notify) onValueChanged.Invoke(on);
}

void Toggle::ShowOnOff() {
  if (Object* g = graphic.get()) g->SetActive(isOn_);
  if (Object* k = knob.get()) {
    Vec2 p = k->transform().localPosition();
    k->transform().SetLocalPosition({isOn_ ? knobOnX : knobOffX, p.y});
  }
}

}  // namespace engine::ui
