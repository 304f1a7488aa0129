#pragma once
/// \file Canvas.h
/// The root of a UI: lays its elements out in canvas units, scaled to the
/// screen from a reference resolution, draws them in screen space and finds
/// the element under a touch.
///
/// Scaling: the canvas is `referenceResolution` scaled so that its width
/// (matchWidthOrHeight 0), its height (1) or a blend of both (logarithmic, in
/// between) fills the screen. Phones are 16:9 to 21:9, so the game matches the
/// height: the canvas is always 1080 units tall and 1920 to 2520 wide, and
/// elements anchored to the sides follow the edges. Keep controls inside a
/// SafeArea element to stay clear of notches.
///
/// Draw order is hierarchy order: a parent before its children, siblings in
/// order. Canvases sort among themselves by `sortingLayer` (higher on top, also
/// for touches), all above the world. A canvas must sit on a root object (one with no
/// parent); a canvas below another is skipped by the outer one.

#include "engine/input/Input.h"
#include "engine/render/Renderable.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Canvas : public Renderable {
 public:
  Vec2 referenceResolution{1920.0f, 1080.0f};
  /// 0: match the reference width; 1: match the height.
  float matchWidthOrHeight = 1.0f;
  // sortingLayer (from Renderable): higher canvases draw above and take touches first.

  /// Screen pixels per canvas unit.
  float scaleFactor() const;
  /// The canvas' size in canvas units.
  Vec2 size() const;
  RectF rect() const { return {{0, 0}, size()}; }
  /// Canvas units (y up, origin lower-left) to screen pixels (y down, origin top-left).
  Affine2 canvasToScreen() const;
  Vec2 ScreenToCanvas(Vec2 screenPixels) const;
  Vec2 CanvasToScreen(Vec2 canvasUnits) const { return canvasToScreen().Apply(canvasUnits); }

  /// The topmost graphic under a screen point that takes touches.
  struct Hit {
    Graphic* graphic = nullptr;
    Frame frame;
  };
  /// False when no touchable graphic of this canvas lies under the point.
  bool Raycast(Vec2 screenPixels, Hit& out) const;
  /// Lays out the chain from the canvas down to `object`: its placement,
  /// group alpha, interactivity and clip. False when `object` is not under
  /// this canvas or is not shown (inactive, or under an inactive parent).
  bool FrameOf(const Object& object, Frame& out) const;

  void Draw(DrawList& list) override;
  void OnEnable() override;
  void OnDisable() override;
  /// Routes this tick's touches, keys and pad input to the controls (once per
  /// tick, by whichever canvas runs first), so that every Update sees them.
  void FixedUpdate() override;

 private:
  Frame RootFrame() const;
  Painter painter_;  ///< kept: its buffers are reused frame after frame
};

}  // namespace engine::ui
