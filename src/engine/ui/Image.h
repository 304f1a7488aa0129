#pragma once
/// \file Image.h
/// A picture in a rectangle: a plain colour, vector shapes or a texture,
/// optionally shown only in part (a bar that fills sideways or upwards, or a
/// pie that sweeps round, as cool-down overlays do).

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  enum class FillMethod { None, Horizontal, Vertical, Radial360 };

  Picture picture;
  FillMethod fillMethod = FillMethod::None;
  /// The shown share, 0..1.
  float fillAmount = 1.0f;
  /// Horizontal: fill from the right; Vertical: from the top.
  bool fillFromEnd = false;
  /// Radial: where the pie starts (degrees, 90 = top) and which way it turns.
  float fillStartDegrees = 90.0f;
  bool fillClockwise = true;
  /// With a value above 0 a touch counts only where the shown picture is at
  /// least this opaque (round buttons ignore touches on their corners).
  float alphaHitTestMinimumThreshold = 0.0f;

  /// Set by a control above the image to show its state (pressed,
  /// disabled): a tint multiplied into `color`, and a picture shown instead
  /// of `picture` while set.
  Color stateTint{1, 1, 1, 1};
  const Picture* statePicture = nullptr;

  /// The picture drawn now.
  const Picture& shownPicture() const { return statePicture ? *statePicture : picture; }
  /// The visible part of `rect` by the fill settings.
  FillRegion Region(const RectF& rect) const;

  void Paint(Painter& painter, const Frame& frame) override;
  bool HitTest(Vec2 p, const Frame& frame) const override;
};

}  // namespace engine::ui
