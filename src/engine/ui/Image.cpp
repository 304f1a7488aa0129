/*
 * Paints a picture, tinted and cut to its fill region, and answers touches from the same Region
 * and shownPicture, so with an opacity threshold set a finger hits only what is drawn.
 */
#include "engine/ui/Image.h"

namespace engine::ui {

FillRegion Image::Region(const RectF& rect) const {
  const float amount = Clamp01(fillAmount);
  switch (fillMethod) {
    case FillMethod::None:
      return FillRegion::Everything();
    case FillMethod::Horizontal:
      return FillRegion::Horizontal(rect, amount, fillFromEnd);
    case FillMethod::Vertical:
      return FillRegion::Vertical(rect, amount, fillFromEnd);
    case FillMethod::Radial360:
      return FillRegion::Radial(rect, amount, fillStartDegrees, fillClockwise);
  }
  return FillRegion::Everything();
}

void Image::Paint(Painter& painter, const Frame& frame) {
  const Color tint = Multiply(color, stateTint);
  if (tint.a <= 0.0f) return;
  painter.Begin(frame, Region(frame.rect));
  const Picture& shown = shownPicture();
  if (shown.plain()) return painter.AddRect(frame.rect, tint);
  if (shown.textureId != 0) painter.AddTexture(shown.textureId, frame.rect, tint);
  for (const Shape& shape : shown.shapes) painter.AddShape(shape, tint);
}

bool Image::HitTest(Vec2 p, const Frame& frame) const {
  if (!frame.rect.Contains(p)) return false;
  // Without a threshold the whole rectangle takes touches, even the part the fill hides.
  if (alphaHitTestMinimumThreshold <= 0.0f) return true;
  if (!Region(frame.rect).Contains(p)) return false;
  // The tint counts too: a picture alpha of 0.8 under a tint of 0.5 gives 0.4, which misses a
  // threshold of 0.5.
  float alpha = shownPicture().AlphaAt(frame.rect, p) * Multiply(color, stateTint).a;
  return alpha >= alphaHitTestMinimumThreshold;
}

}  // namespace engine::ui
