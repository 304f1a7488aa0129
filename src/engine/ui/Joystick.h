#pragma once
/// \file Joystick.h
/// A touch stick. The joystick object's rectangle is where a thumb may land;
/// `background` is the stick's base and `handle` its knob (a child of the
/// base, anchored at its centre). Both have their pivot at their centre.
///
/// - Fixed: the base stays put; the vector points from the base's centre to
///   the thumb.
/// - Free: the base appears where the thumb lands (hidden between touches
///   when `hideWhenReleased`) and the vector points from there to the thumb.
///
/// The vector is the offset divided by the base's radius (half its shorter
/// side) times `handleRange`, limited to length 1; shorter than `deadZone` it
/// reads as zero. The stick reports onStart when pressed, onMove with the
/// vector whenever it changes (every tick while held when `continuous`) and
/// onEnd when released. A bound action (keys, d-pad, pad stick) drives it
/// the same way while no finger holds it.

#include <optional>

#include "engine/ui/ControlBindings.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Joystick : public PointerTarget {
 public:
  enum class Mode { Fixed, Free };
  enum class Axis { Both, Horizontal, Vertical };

  Mode mode = Mode::Fixed;
  Axis axis = Axis::Both;
  float handleRange = 1.0f;
  float deadZone = 0.0f;
  bool continuous = false;
  bool hideWhenReleased = true;
  ObjectRef background;
  ObjectRef handle;
  std::optional<Action> binding;

  UiEvent<> onStart;
  UiEvent<Vec2> onMove;
  UiEvent<> onEnd;

  /// The current vector, each axis -1..1, length at most 1 (zero when released).
  Vec2 vector() const { return vector_; }
  bool isHeld() const { return holder_ != Holder::None; }

  void Start() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e, bool canceled) override;
  void Poll(const ControlBindings& bindings, const Input& input) override;

 protected:
  void OnControlDisable() override;

 private:
  enum class Holder { None, Finger, Binding };
  /// Shapes a raw offset (in radii) into the reported vector.
  Vec2 Shape(Vec2 raw) const;
  void SetVector(Vec2 v);
  void Begin(Holder holder);
  void End();
  void PlaceBase(Vec2 canvasPoint);
  void RestBase();
  void ShowHandle();
  bool BaseMetrics(Vec2& centreCanvas, float& radiusCanvas, float& radiusLocal) const;

  Holder holder_ = Holder::None;
  int fingerId_ = -1;
  Vec2 centre_;          ///< canvas units
  float travel_ = 1.0f;  ///< canvas units for a vector of length 1
  Vec2 vector_;
  Vec2 restPosition_;   ///< the base's local position between touches
  bool moved_ = false;  ///< onMove ran during this tick's routing
  bool bindingHeld_ = false;
};

}  // namespace engine::ui
