/*
 * Builds pictures from shapes and textures and answers how opaque they are at a point. Points
 * turns a shape's normalised box into edge points in local units, and AlphaAt tests a point
 * against those edges. It searches from the top layer down: shapes in reverse drawing order, then
 * the texture through its mask.
 */
#include "engine/ui/Picture.h"

#include <algorithm>

#include "engine/ui/Geometry.h"

namespace engine::ui {

Shape Shape::Box(Color fill, RectF box) {
  Shape s;
  s.fill = fill;
  s.box = box;
  return s;
}

Shape Shape::Rounded(Color fill, float cornerRadius, RectF box) {
  Shape s = Box(fill, box);
  s.kind = Kind::RoundedRect;
  s.cornerRadius = cornerRadius;
  return s;
}

Shape Shape::Oval(Color fill, RectF box) {
  Shape s = Box(fill, box);
  s.kind = Kind::Ellipse;
  return s;
}

Shape Shape::ConvexPolygon(Color fill, std::vector<Vec2> points, RectF box) {
  Shape s = Box(fill, box);
  s.kind = Kind::Polygon;
  s.points = std::move(points);
  return s;
}

Shape Shape::Vignette(Color edge, float clear, RectF box) {
  Shape s = Box(edge, box);
  s.kind = Kind::Vignette;
  s.clearShare = clear;
  return s;
}

void Shape::Points(const RectF& rect, std::vector<Vec2>& out) const {
  const RectF local{rect.At(box.min), rect.At(box.max)};
  switch (kind) {
    case Kind::Rect:
    case Kind::Vignette:
      RectPoints(local, out);
      break;
    case Kind::RoundedRect:
      RoundedRectPoints(local, cornerRadius, out);
      break;
    case Kind::Ellipse:
      EllipsePoints(local, out);
      break;
    case Kind::Polygon:
      out.clear();
      for (Vec2 p : points) out.push_back(local.At(p));
      break;
  }
}

float AlphaMask::At(Vec2 uv) const {
  if (width <= 0 || height <= 0 || uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) return 0.0f;
  // A coordinate of exactly 1 would land one past the end: with width 4, 1 * 4 gives 4, which is
  // held to column 3.
  int x = std::min(width - 1, static_cast<int>(uv.x * width));
  int y = std::min(height - 1, static_cast<int>(uv.y * height));
  std::size_t i = static_cast<std::size_t>(y) * width + x;
  return i < alpha.size() ? alpha[i] / 255.0f : 0.0f;
}

Picture Picture::Of(Shape shape) {
  Picture p;
  p.shapes.push_back(std::move(shape));
  return p;
}

Picture Picture::Of(std::vector<Shape> shapes) {
  Picture p;
  p.shapes = std::move(shapes);
  return p;
}

Picture Picture::Texture(std::uint32_t textureId, std::shared_ptr<const AlphaMask> alpha) {
  Picture p;
  p.textureId = textureId;
  p.textureAlpha = std::move(alpha);
  return p;
}

float Picture::AlphaAt(const RectF& rect, Vec2 p) const {
  if (!rect.Contains(p)) return 0.0f;
  if (plain()) return 1.0f;
  std::vector<Vec2> points, inner;
  for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
    it->Points(rect, points);
    if (!ConvexContains(points, p)) continue;
    const RectF box{rect.At(it->box.min), rect.At(it->box.max)};
    float alpha = it->gradient ? Lerp(it->fill.a, it->fillTop.a, Clamp01(box.Normalize(p).y)) : it->fill.a;
    if (it->outline.a > 0.0f && it->outlineWidth > 0.0f) {
      // Between the edge and its inset lies the outline band. With fill alpha 0.2 and outline
      // alpha 0.9 a point there gives 0.9, further in 0.2.
      InsetConvex(points, it->outlineWidth, inner);
      if (!ConvexContains(inner, p)) alpha = std::max(alpha, it->outline.a);
    }
    // A fully transparent hit lets the search go on to the shape below; alphas are not blended.
    if (alpha > 0.0f) return alpha;
  }
  if (textureId != 0) {
    if (!textureAlpha) return 1.0f;
    Vec2 n = rect.Normalize(p);
    // Local y grows upwards while mask rows run down from the top, hence the flip.
    return textureAlpha->At({n.x, 1.0f - n.y});
  }
  return 0.0f;
}

}  // namespace engine::ui
