/*
 * Turns one finger or one bound action into a stick vector and reports it through events. holder_
 * names the source that owns the stick, and the other is ignored until End clears it. Finger
 * offsets are measured in canvas units from centre_ and divided by travel_, both fixed at the
 * press.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
float AxisScale(const Affine2& m) { return std::sqrt(m.a * m.a + m.b * m.b); }
}  // namespace

void Joystick::Start() {
  if (Object* base = background.get()) restPosition_ = base->transform().localPosition();
  RestBase();
}

// The axis lock comes first, so the dead zone and the length limit see only the axis left. With
// both axes free, a raw offset of (3, 4) has length 5 and comes out as (0.6, 0.8).
Vec2 Joystick::Shape(Vec2 raw) const {
  if (axis == Axis::Horizontal) raw.y = 0;
  if (axis == Axis::Vertical) raw.x = 0;
  float length = raw.Length();
  if (length < deadZone || length < 1e-6f) return {};
  return length > 1.0f ? raw / length : raw;
}

bool Joystick::BaseMetrics(Vec2& centreCanvas, float& radiusCanvas, float& radiusLocal) const {
  Object* base = background.get();
  Canvas* c = canvas();
  Frame frame;
  if (!base || !c || !c->FrameOf(*base, frame)) return false;
  centreCanvas = frame.toCanvas.Apply(frame.rect.center());
  radiusLocal = 0.5f * std::min(frame.rect.width(), frame.rect.height());
  radiusCanvas = radiusLocal * AxisScale(frame.toCanvas);
  return radiusCanvas > 0;
}

void Joystick::PlaceBase(Vec2 canvasPoint) {
  Object* base = background.get();
  if (!base || base == &object()) return;
  base->SetActive(true);
  Object* parent = base->parent();
  Canvas* c = canvas();
  Frame parentFrame;
  if (!parent || !c || !c->FrameOf(*parent, parentFrame)) return;
  // Move the base so that its pivot (its centre) lands on the point.
  Vec2 target = parentFrame.toCanvas.Inverse().Apply(canvasPoint);
  Affine2 placed = ElementMatrix(*base, parentFrame.rect);
  Vec2 local = base->transform().localPosition();
  // Adding the difference keeps whatever offset lies between the local position and the placed
  // pivot: a pivot at (10, 0) with a target of (30, 5) moves by (20, 5).
  base->transform().SetLocalPosition(local + (target - Vec2{placed.tx, placed.ty}));
}

void Joystick::RestBase() {
  Object* base = background.get();
  if (!base || base == &object() || mode != Mode::Free) return;
  base->transform().SetLocalPosition(restPosition_);
  if (hideWhenReleased) base->SetActive(false);
}

void Joystick::ShowHandle() {
  Object* knob = handle.get();
  if (!knob) return;
  Vec2 centre;
  float radiusCanvas = 0, radiusLocal = 0;
  if (vector_ == Vec2{} || !BaseMetrics(centre, radiusCanvas, radiusLocal)) radiusLocal = 0;
  // The knob's offset uses the base's local radius: at radius 50 and handleRange 0.8 a full vector
  // puts it 40 units out.
  knob->transform().SetLocalPosition(vector_ * (radiusLocal * handleRange));
}

void Joystick::SetVector(Vec2 v) {
  bool changed = v != vector_;
  vector_ = v;
  ShowHandle();
  if (changed || continuous) {
    moved_ = true;
    onMove.Invoke(vector_);
  }
}

void Joystick::Begin(Holder holder) {
  holder_ = holder;
  moved_ = false;
  onStart.Invoke();
}

// Clears the state before onEnd, so a listener already reads a zero vector; no onMove reports that
// zero.
void Joystick::End() {
  holder_ = Holder::None;
  fingerId_ = -1;
  vector_ = {};
  ShowHandle();
  RestBase();
  onEnd.Invoke();
}

void Joystick::OnPointerDown(const PointerEvent& e) {
  if (holder_ != Holder::None) return;  // one finger per stick; others are swallowed
  fingerId_ = e.fingerId;
  if (mode == Mode::Free) {
    if (Object* base = background.get(); base && !base->activeSelf()) base->SetActive(true);
    PlaceBase(e.canvas);
  }
  float radiusLocal = 0;
  if (!BaseMetrics(centre_, travel_, radiusLocal)) {
    centre_ = e.canvas;
    travel_ = 1.0f;
  }
  // The press point is the centre, so a Free stick's first vector is zero even where the base
  // could not be moved.
  if (mode == Mode::Free) centre_ = e.canvas;
  travel_ *= handleRange > 0 ? handleRange : 1.0f;
  Begin(Holder::Finger);
  Vec2 v = Shape((e.canvas - centre_) / travel_);
  if (v != Vec2{}) SetVector(v);
}

void Joystick::OnPointerDrag(const PointerEvent& e) {
  if (holder_ != Holder::Finger || e.fingerId != fingerId_) return;
  SetVector(Shape((e.canvas - centre_) / travel_));
}

void Joystick::OnPointerUp(const PointerEvent& e, bool) {
  if (holder_ == Holder::Finger && e.fingerId == fingerId_) End();
}

void Joystick::Poll(const ControlBindings& bindings, const Input& input) {
  if (binding) {
    bool held = bindings.Held(*binding, input);
    // The edge is tracked even while a finger holds the stick, so a key already down does not take
    // over when the finger lifts.
    bool wasHeld = std::exchange(bindingHeld_, held);
    if (held && !wasHeld && holder_ == Holder::None) {
      if (mode == Mode::Free)
        if (Object* base = background.get(); base && base != &object()) base->SetActive(true);
      Begin(Holder::Binding);
    }
    if (holder_ == Holder::Binding) {
      if (!held) {
        End();
      } else {
        SetVector(Shape(bindings.Vector(*binding, input)));
      }
    }
  }
  // Repeats the last vector for a finger that rests; moved_ prevents a second report in a tick
  // that already sent one.
  if (continuous && isHeld() && !moved_) onMove.Invoke(vector_);
  moved_ = false;
}

// Drops the press without onEnd. Forgetting bindingHeld_ makes a key still down after enabling
// count as a new press.
void Joystick::OnControlDisable() {
  holder_ = Holder::None;
  fingerId_ = -1;
  vector_ = {};
  bindingHeld_ = false;
  ShowHandle();
}

}  // namespace engine::ui
