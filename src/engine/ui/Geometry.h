#pragma once
/// \file Geometry.h
/// Convex-polygon helpers for drawing UI graphics: shape outlines as point
/// lists, clipping of coloured, textured polygons against half-planes and
/// rectangles (fills and masks), and point tests (hit-testing).

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

/// A convex polygon whose vertices carry colour and texture coordinates.
using Poly = std::vector<DrawVertex>;

/// The points p with Dot(normal, p) <= offset.
struct HalfPlane {
  Vec2 normal;
  float offset = 0;
  bool Inside(Vec2 p) const { return Vec2::Dot(normal, p) <= offset + 1e-4f; }
};

/// The visible part of a filled image: everything, nothing, or the union of
/// up to four convex pieces, each the intersection of at most two half-planes
/// (a bar of a horizontal or vertical fill, or wedges of a radial fill).
struct FillRegion {
  static constexpr int kMaxPieces = 4;
  bool all = true;  ///< no clipping
  int pieceCount = 0;
  HalfPlane planes[kMaxPieces][2];
  int planeCount[kMaxPieces] = {0, 0, 0, 0};

  static FillRegion Everything() { return {}; }
  /// The share `amount` (0..1) of `rect` from its left edge (or right edge).
  static FillRegion Horizontal(const RectF& rect, float amount, bool fromRight = false);
  /// The share `amount` of `rect` from its bottom edge (or top edge).
  static FillRegion Vertical(const RectF& rect, float amount, bool fromTop = false);
  /// A pie of `amount` × 360 degrees about the centre of `rect`, starting at
  /// `startDegrees` (90 = straight up) and turning clockwise or counter-clockwise.
  static FillRegion Radial(const RectF& rect, float amount, float startDegrees = 90.0f,
                           bool clockwise = true);
  bool empty() const { return !all && pieceCount == 0; }
  /// True when `p` lies in the region.
  bool Contains(Vec2 p) const;
};

/// Keeps the part of the convex `poly` inside `plane`, interpolating colour
/// and texture coordinates on cut edges. `scratch` is working storage.
void ClipHalfPlane(Poly& poly, const HalfPlane& plane, Poly& scratch);
/// Keeps the part of `poly` inside the rectangle.
void ClipToRect(Poly& poly, const RectF& rect, Poly& scratch);

/// The corners of `box`, counter-clockwise from the lower-left.
void RectPoints(const RectF& box, std::vector<Vec2>& out);
/// A rectangle with rounded corners (radius clamped to half the shorter side).
void RoundedRectPoints(const RectF& box, float radius, std::vector<Vec2>& out, int segmentsPerCorner = 6);
/// The ellipse inscribed in `box`.
void EllipsePoints(const RectF& box, std::vector<Vec2>& out, int segments = 40);
/// The convex polygon `points` shrunk by `inset` along every edge (mitred).
/// Insets beyond the polygon's size collapse it to its centre.
void InsetConvex(const std::vector<Vec2>& points, float inset, std::vector<Vec2>& out);
/// True when `p` lies inside (or on) the convex polygon, in either winding.
bool ConvexContains(const std::vector<Vec2>& points, Vec2 p);

}  // namespace engine::ui
