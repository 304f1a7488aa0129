#pragma once
/// \file PointerTarget.h
/// The base of controls that take fingers (buttons, sliders, scroll views,
/// joysticks). The event router hands each finger to the control it landed
/// on and keeps it there until it lifts: a finger that lands on the jump
/// button stays the jump button's even when it slides onto the fire stick.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Canvas;
class ControlBindings;

/// One finger, as a control sees it.
struct PointerEvent {
  int fingerId = 0;
  Vec2 screen;          ///< pixels, origin top-left
  Vec2 canvas;          ///< canvas units
  Vec2 pressCanvas;     ///< where the finger landed, canvas units
  Vec2 local;           ///< in the control's local units (origin at its pivot)
  bool inside = false;  ///< over the control's rectangle (and inside its clip)
};

class PointerTarget : public Component {
 public:
  /// Whether a finger landing now is taken. `frame` is the control's frame
  /// (its interactable flag includes the groups above). A control that says
  /// no still swallows the finger: it does not fall through to what is below.
  virtual bool AcceptsPointer(const Frame& frame) const { return frame.interactable; }
  /// A finger this control owns landed, moved, lifted. `canceled` is set when
  /// the press was taken away (a scroll view took over the drag, the finger
  /// was cancelled) rather than released.
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&, bool /*canceled*/) {}
  /// A finger pressed on a control below this one has moved `delta` canvas
  /// units from where it landed: true takes the finger over (scroll views).
  virtual bool ClaimsDrag(Vec2 /*delta*/) const { return false; }
  /// Runs once per tick after the fingers were routed: bound keys and pad
  /// input, and reports that repeat while held.
  virtual void Poll(const ControlBindings& /*bindings*/, const Input& /*input*/) {}

  /// Registers with the router (subclasses extend OnControlEnable instead).
  void OnEnable() final;
  /// Gives up every finger without further events, then OnControlDisable.
  void OnDisable() final;

  /// The canvas and frame of this control now; false when it is not shown.
  bool CurrentFrame(Frame& out) const;
  Canvas* canvas() const;

 protected:
  virtual void OnControlEnable() {}
  /// Reset press state here: the control lost its fingers.
  virtual void OnControlDisable() {}
};

}  // namespace engine::ui
