/*
 * Turns shapes, rectangles, textures and text given in a graphic's local space into screen-space
 * draw commands. Begin sets the frame and the fill that later calls use. Polygons are cut by the
 * fill while still local, then moved to the screen, cut by the frame's clip rectangle and split
 * into triangles in a shared batch. The batch reaches the draw list only on Flush, which textures
 * and text force so that things appear in the order they were added.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

namespace engine::ui {

void Painter::Begin(const Frame& frame, const FillRegion& fill) {
  // The pending triangles were placed under the old frame and fill, so they are submitted before
  // either changes.
  Flush();
  frame_ = frame;
  fill_ = fill;
}

void Painter::AddShape(const Shape& shape, Color tint) {
  tint.a *= frame_.alpha;
  if (shape.kind == Shape::Kind::Vignette) return AddVignette(shape, tint);
  shape.Points(frame_.rect, points_);
  const RectF box{frame_.rect.At(shape.box.min), frame_.rect.At(shape.box.max)};
  Color bottom = Multiply(shape.fill, tint),
        top = Multiply(shape.gradient ? shape.fillTop : shape.fill, tint);
  // The colour depends on a point's height in the shape's box, 0 at the bottom and 1 at the top;
  // clamping holds points slightly outside the box to the end colours.
  if (bottom.a > 0 || top.a > 0)
    AddConvex(points_, [&](Vec2 p) { return Color::Lerp(bottom, top, Clamp01(box.Normalize(p).y)); });
  if (shape.outline.a <= 0 || shape.outlineWidth <= 0) return;
  // The outline: one convex quad per edge between the edge and the inset edge.
  InsetConvex(points_, shape.outlineWidth, inner_);
  const Color line = Multiply(shape.outline, tint);
  const std::size_t n = points_.size();
  // The ring between the two outlines is not convex, so it cannot go through Emit whole. The size
  // check skips the outline when the inset gave no points.
  for (std::size_t i = 0; i < n && inner_.size() == n; ++i) {
    std::size_t j = (i + 1) % n;
    poly_.clear();
    for (Vec2 p : {points_[i], points_[j], inner_[j], inner_[i]}) poly_.push_back({p, line, {0, 0}});
    Emit(poly_);
  }
}

void Painter::AddVignette(const Shape& shape, Color tint) {
  // Rings from the box's edge (walked along its sides, corners included) in
  // towards an ellipse, each ring's corners towards the centre of the box:
  // the alpha eases from the edge colour to nothing, so no band shows.
  const RectF box{frame_.rect.At(shape.box.min), frame_.rect.At(shape.box.max)};
  const Vec2 centre = (box.min + box.max) * 0.5f, half = (box.max - box.min) * 0.5f;
  const Color edge = Multiply(shape.fill, tint);
  // Besides skipping invisible work, this keeps the divisions by `half` below from dividing by
  // zero.
  if (edge.a <= 0 || half.x <= 0 || half.y <= 0) return;
  constexpr int kPerSide = 12;
  constexpr float kRings[] = {0.0f, 0.3f, 0.6f, 1.0f};   // from the edge to the clear ellipse
  constexpr float kAlpha[] = {1.0f, 0.55f, 0.2f, 0.0f};  // eased, so the fade has no seam
  // Index 18 falls on side 1 with t = 0.5, the middle of the right edge; index 48 wraps round to
  // the lower-left corner and closes the loop.
  auto edgePoint = [&](int i) {  // i in 0 .. 4 × kPerSide, counter-clockwise from the lower-left corner
    int side = (i / kPerSide) % 4;
    float t = static_cast<float>(i % kPerSide) / kPerSide;
    switch (side) {
      case 0:
        return Vec2{Lerp(box.min.x, box.max.x, t), box.min.y};
      case 1:
        return Vec2{box.max.x, Lerp(box.min.y, box.max.y, t)};
      case 2:
        return Vec2{Lerp(box.max.x, box.min.x, t), box.max.y};
      default:
        return Vec2{box.min.x, Lerp(box.max.y, box.min.y, t)};
    }
  };
  auto ringPoint = [&](Vec2 outer, int ring) {
    // The point of the clear ellipse in the direction of `outer`.
    Vec2 d{(outer.x - centre.x) / half.x, (outer.y - centre.y) / half.y};
    // Points on the box's edge have at least one coordinate of 1 or -1 after scaling, so the
    // length is at least 1 and can be divided by.
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    Vec2 inner = centre + Vec2{d.x / len * half.x, d.y / len * half.y} * shape.clearShare;
    return outer + (inner - outer) * kRings[ring];
  };
  for (int i = 0; i < 4 * kPerSide; ++i) {
    Vec2 a = edgePoint(i), b = edgePoint(i + 1);
    for (int r = 0; r + 1 < 4; ++r) {
      // An edge alpha of 0.8 gives 0.8, 0.44, 0.16 and 0 on the four rings. Neighbouring quads
      // share corners and colours, so the bands join up.
      Color outer = edge.WithAlpha(edge.a * kAlpha[r]), inner = edge.WithAlpha(edge.a * kAlpha[r + 1]);
      poly_.clear();
      poly_.push_back({ringPoint(a, r), outer, {0, 0}});
      poly_.push_back({ringPoint(b, r), outer, {0, 0}});
      poly_.push_back({ringPoint(b, r + 1), inner, {0, 0}});
      poly_.push_back({ringPoint(a, r + 1), inner, {0, 0}});
      Emit(poly_);
    }
  }
}

// `rect` is in local units already, unlike a shape's box, which is mapped through the frame's
// rectangle.
void Painter::AddRect(const RectF& rect, Color color) {
  color.a *= frame_.alpha;
  RectPoints(rect, points_);
  AddConvex(points_, [&](Vec2) { return color; });
}

void Painter::AddTexture(std::uint32_t textureId, const RectF& rect, Color tint) {
  Flush();  // textured triangles go in a command of their own
  // Must come after the Flush above, which resets the texture to 0.
  texture_ = textureId;
  tint.a *= frame_.alpha;
  poly_.clear();
  // The v coordinate runs downwards, 1 at the lower edge and 0 at the upper. Clipping interpolates
  // it along with the position, so a partial fill reveals part of the picture instead of squeezing
  // it.
  poly_.push_back({rect.min, tint, {0, 1}});
  poly_.push_back({{rect.max.x, rect.min.y}, tint, {1, 1}});
  poly_.push_back({rect.max, tint, {1, 0}});
  poly_.push_back({{rect.min.x, rect.max.y}, tint, {0, 0}});
  Emit(poly_);
  Flush();
}

// May change the polygon passed in: with a full fill it is moved to screen space in place, so
// callers refill it before each call.
void Painter::Emit(Poly& localPoly) {
  if (localPoly.size() < 3 || fill_.empty()) return;
  if (fill_.all) return EmitPiece(localPoly);
  for (int i = 0; i < fill_.pieceCount; ++i) {
    // Every piece starts from the uncut polygon, because clipping for one piece removes parts that
    // another may need.
    piece_ = localPoly;
    for (int k = 0; k < fill_.planeCount[i] && !piece_.empty(); ++k)
      ClipHalfPlane(piece_, fill_.planes[i][k], scratch_);
    if (!piece_.empty()) EmitPiece(piece_);
  }
}

void Painter::EmitPiece(Poly& poly) {
  // The move comes before the clip because the clip rectangle is in screen space, whereas the
  // fill's planes were local.
  for (auto& v : poly) v.position = frame_.toScreen.Apply(v.position);
  if (frame_.clipped) ClipToRect(poly, frame_.clip, scratch_);
  // A fan from the first corner, valid because the polygon is convex: five corners give three
  // triangles. One clipped away entirely adds nothing.
  for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
    batch_.push_back(poly[0]);
    batch_.push_back(poly[i]);
    batch_.push_back(poly[i + 1]);
  }
}

void Painter::Flush() {
  if (!batch_.empty()) {
    list_->Triangles(batch_.data(), batch_.size(), layer_, order_, DrawSpace::Screen, texture_);
    batch_.clear();
  }
  // Reset even when the batch is empty, or a texture that was clipped away completely would be
  // applied to the next plain triangles.
  texture_ = 0;
}

void Painter::AddText(std::string_view utf8, Vec2 at, float size, Color color, TextAlign align, Color outline,
                      float outlineWidth) {
  if (utf8.empty() || size <= 0) return;
  Vec2 screen = frame_.toScreen.Apply(at);
  // Only the anchor point is tested, so text is drawn or dropped as a whole; the fill region does
  // not affect it.
  if (!frame_.InsideClip(screen)) return;
  Flush();
  // The text is placed in screen space, so its size and outline width must be scaled from local
  // units here.
  const float scale = frame_.pixelScale();
  color.a *= frame_.alpha;
  outline.a *= frame_.alpha;
  DrawPlacement placement;
  placement.layer = layer_;
  placement.order = order_;
  placement.space = DrawSpace::Screen;
  list_->Text(utf8, screen, size * scale, color, align, placement, outline, outlineWidth * scale);
}

}  // namespace engine::ui
