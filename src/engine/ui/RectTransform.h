#pragma once
/// \file RectTransform.h
/// The rectangle of a UI element inside its parent's rectangle, set by
/// anchors, a pivot and a size, as layout on phones of different widths needs:
///
/// - `anchorMin` / `anchorMax` are points of the parent's rectangle (0,0
///   lower-left, 1,1 upper-right). Equal anchors pin the element to one point;
///   apart, the element stretches with the parent between them.
/// - The element's size is the anchors' span in the parent plus `sizeDelta`.
/// - `pivot` is the element's own origin (0..1 of its rectangle): it sits at
///   the anchor reference point (the anchors blended by the pivot) moved by the
///   anchored position, and rotation and scale turn about it.
///
/// The anchored position, rotation and scale are the object's Transform
/// (local position, rotation, scale), so the core tweens move, turn and scale
/// UI elements as they do scene objects. An object under a canvas without a
/// RectTransform fills its parent's rectangle.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Canvas;

/// The anchors, pivot and size of an element, as a value.
struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100.0f, 100.0f};

  /// The element's rectangle in its own local units (origin at the pivot) for
  /// a parent of size `parentSize`.
  RectF RectIn(Vec2 parentSize) const;
  /// The layout of an element that fills its parent.
  static constexpr RectLayout Fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}}; }
};

class RectTransform : public Component, public RectLayout {
 public:
  /// The pivot's offset from the anchor reference point (the Transform's local position).
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  /// Pins the element to the parent's point `anchor` with its pivot at
  /// `position` from it and the given size.
  RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
  /// Stretches the element over the parent's area between `min` and `max`
  /// (normalised), inset by `inset` local units on every side.
  RectTransform& Stretch(Vec2 min = {0, 0}, Vec2 max = {1, 1}, float inset = 0.0f);

  // ---- queries through the parent chain (up to the canvas) ----
  /// The element's rectangle in its local units, as laid out now.
  RectF rect() const;
  Vec2 size() const { return rect().size(); }
  /// The canvas this element is drawn on, or null.
  Canvas* canvas() const;
  /// Maps local points to canvas units.
  Affine2 LocalToCanvas() const;
  /// The element's axis-aligned bounds in canvas units.
  RectF CanvasBounds() const;
  /// A screen pixel position in the element's local units.
  Vec2 ScreenToLocal(Vec2 screenPixels) const;
};

/// Where one element lies, found by walking up to its canvas.
struct ElementPlacement {
  Canvas* canvas = nullptr;
  RectF rect;        ///< local rectangle
  Affine2 toCanvas;  ///< local units to canvas units
};

/// The rectangle of `object` (with or without a RectTransform) in a parent of `parentSize`.
RectF ElementRect(const Object& object, Vec2 parentSize);
/// The matrix placing `object` (its pivot, rotation and scale) in its parent's local units.
Affine2 ElementMatrix(const Object& object, const RectF& parentRect);
/// Finds the canvas above `object` and lays out the chain down to it. False
/// when the object is not under a canvas.
bool LocateElement(const Object& object, ElementPlacement& out);

}  // namespace engine::ui
