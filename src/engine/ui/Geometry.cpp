/*
 * Builds outlines as point lists and cuts convex polygons with half-planes, which is the basis for
 * fills, masks and hit tests. A fill is described as a union of convex pieces; a caller clips a
 * fresh copy of its polygon against each piece, or asks whether a point lies in one of them.
 * Output goes into vectors supplied by the caller, which are cleared first, so their storage can
 * be reused from call to call.
 */
#include "engine/ui/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

DrawVertex LerpVertex(const DrawVertex& a, const DrawVertex& b, float t) {
  return {Vec2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t), Vec2::Lerp(a.uv, b.uv, t)};
}

// The plain average of the corners, not the centre of area; an empty list skips the division.
Vec2 Centroid(const std::vector<Vec2>& points) {
  Vec2 sum;
  for (Vec2 p : points) sum += p;
  return points.empty() ? sum : sum / static_cast<float>(points.size());
}

}  // namespace

namespace {

// A bar fill: everything for a full amount, nothing for none, else one half-plane.
FillRegion Bar(float amount, HalfPlane edge) {
  FillRegion r;
  r.all = amount >= 1.0f;
  // For an amount of zero or less, `all` is false and there are no pieces, which is what `empty()`
  // recognises.
  if (r.all || amount <= 0.0f) return r;
  r.pieceCount = 1;
  r.planeCount[0] = 1;
  r.planes[0][0] = edge;
  return r;
}

}  // namespace

FillRegion FillRegion::Horizontal(const RectF& rect, float amount, bool fromRight) {
  float w = rect.width() * amount;
  // With x from 10 to 30 and an amount of 0.25, w is 5: from the left the plane keeps x <= 15, and
  // from the right -x <= -25, that is x >= 25.
  return Bar(amount, fromRight ? HalfPlane{{-1, 0}, -(rect.max.x - w)} : HalfPlane{{1, 0}, rect.min.x + w});
}

FillRegion FillRegion::Vertical(const RectF& rect, float amount, bool fromTop) {
  float h = rect.height() * amount;
  return Bar(amount, fromTop ? HalfPlane{{0, -1}, -(rect.max.y - h)} : HalfPlane{{0, 1}, rect.min.y + h});
}

FillRegion FillRegion::Radial(const RectF& rect, float amount, float startDegrees, bool clockwise) {
  FillRegion r;
  r.all = amount >= 1.0f;
  if (r.all || amount <= 0.0f) return r;
  // The covered angles, counter-clockwise from `from` to `to`, cut into wedges
  // of at most 90 degrees so that each one is convex.
  float sweep = 360.0f * amount;
  // A clockwise fill is the same pie begun at its far end: 0.3 clockwise from 90 degrees sweeps
  // 108, so it runs from -18 to 90 and is cut into wedges of 90 and 18 degrees.
  float from = clockwise ? startDegrees - sweep : startDegrees;
  const Vec2 c = rect.center();
  // The lower limit drops a sliver left by rounding, and the piece limit keeps the writes within
  // the fixed arrays.
  while (sweep > 1e-4f && r.pieceCount < kMaxPieces) {
    float part = std::min(sweep, 90.0f);
    Vec2 a = Vec2::FromAngle(from), b = Vec2::FromAngle(from + part);
    // Left of the ray at `from` and right of the ray at `from + part`.
    Vec2 na{a.y, -a.x}, nb{-b.y, b.x};
    int i = r.pieceCount++;
    r.planeCount[i] = 2;
    r.planes[i][0] = {na, Vec2::Dot(na, c)};
    r.planes[i][1] = {nb, Vec2::Dot(nb, c)};
    from += part;
    sweep -= part;
  }
  return r;
}

bool FillRegion::Contains(Vec2 p) const {
  if (all) return true;
  for (int i = 0; i < pieceCount; ++i) {
    bool inside = true;
    for (int k = 0; k < planeCount[i]; ++k) inside = inside && planes[i][k].Inside(p);
    if (inside) return true;
  }
  return false;
}

// Walks the edges, keeping corners on the inner side and adding a point where an edge crosses the
// plane. `poly` and `scratch` must be different vectors, since one is read while the other is
// filled; afterwards `scratch` holds the old polygon.
void ClipHalfPlane(Poly& poly, const HalfPlane& plane, Poly& scratch) {
  scratch.clear();
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i) {
    const DrawVertex& cur = poly[i];
    const DrawVertex& next = poly[(i + 1) % n];
    float dc = Vec2::Dot(plane.normal, cur.position) - plane.offset;
    float dn = Vec2::Dot(plane.normal, next.position) - plane.offset;
    if (dc <= 0) scratch.push_back(cur);
    // Strict signs on both sides keep a corner lying exactly on the plane from being added twice.
    // With distances of -1 and 3 the cut lies at -1 / -4 = 0.25 of the way to the next corner.
    if ((dc < 0 && dn > 0) || (dc > 0 && dn < 0)) scratch.push_back(LerpVertex(cur, next, dc / (dc - dn)));
  }
  poly.swap(scratch);
  // A point or a line has no area, so it becomes an empty polygon, which callers can test for.
  if (poly.size() < 3) poly.clear();
}

void ClipToRect(Poly& poly, const RectF& rect, Poly& scratch) {
  ClipHalfPlane(poly, {{-1, 0}, -rect.min.x}, scratch);
  ClipHalfPlane(poly, {{1, 0}, rect.max.x}, scratch);
  ClipHalfPlane(poly, {{0, -1}, -rect.min.y}, scratch);
  ClipHalfPlane(poly, {{0, 1}, rect.max.y}, scratch);
}

void RectPoints(const RectF& box, std::vector<Vec2>& out) {
  out.clear();
  out.push_back(box.min);
  out.push_back({box.max.x, box.min.y});
  out.push_back(box.max);
  out.push_back({box.min.x, box.max.y});
}

void RoundedRectPoints(const RectF& box, float radius, std::vector<Vec2>& out, int segmentsPerCorner) {
  // A box of 100 by 40 with a radius of 30 gets 20, so opposite arcs meet without overlapping.
  float r = std::min(radius, std::min(box.width(), box.height()) * 0.5f);
  if (r <= 0.0f || segmentsPerCorner < 1) return RectPoints(box, out);
  out.clear();
  const Vec2 centres[4] = {{box.max.x - r, box.min.y + r},
                           {box.max.x - r, box.max.y - r},
                           {box.min.x + r, box.max.y - r},
                           {box.min.x + r, box.min.y + r}};
  for (int corner = 0; corner < 4; ++corner) {
    // Starts at the lower-right corner with the arc from -90 to 0 degrees, which keeps the whole
    // outline counter-clockwise. Both ends of each arc are included, so six segments give 7 points
    // per corner and 28 in all.
    float start = -90.0f + 90.0f * static_cast<float>(corner);
    for (int s = 0; s <= segmentsPerCorner; ++s)
      out.push_back(centres[corner] + Vec2::FromAngle(start + 90.0f * s / segmentsPerCorner) * r);
  }
}

void EllipsePoints(const RectF& box, std::vector<Vec2>& out, int segments) {
  out.clear();
  Vec2 c = box.center();
  Vec2 r = box.size() * 0.5f;
  // The first point is not repeated at the end; users of the outline close it by wrapping the
  // index.
  for (int i = 0; i < segments; ++i) {
    Vec2 d = Vec2::FromAngle(360.0f * i / segments);
    out.push_back({c.x + d.x * r.x, c.y + d.y * r.y});
  }
}

// Gives one output point for each input point, in the same order, or none for fewer than three;
// Painter::AddShape pairs the two lists by index. `out` must not be the same vector as `points`.
void InsetConvex(const std::vector<Vec2>& points, float inset, std::vector<Vec2>& out) {
  out.clear();
  const std::size_t n = points.size();
  if (n < 3) return;
  // Winding sign: inward normals point left of each edge for counter-clockwise polygons.
  float area = 0;
  for (std::size_t i = 0; i < n; ++i) area += Vec2::Cross(points[i], points[(i + 1) % n]);
  const float side = area >= 0 ? 1.0f : -1.0f;
  const Vec2 centre = Centroid(points);
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
    Vec2 e1 = (cur - prev).Normalized(), e2 = (next - cur).Normalized();
    Vec2 n1{-e1.y * side, e1.x * side}, n2{-e2.y * side, e2.x * side};
    Vec2 bisector = (n1 + n2).Normalized();
    float cosHalf = Vec2::Dot(bisector, n1);
    // Moving along the bisector by inset / cosHalf shifts both edges by exactly `inset`: at a
    // square corner cosHalf is about 0.707, so an inset of 2 moves the corner about 2.83. When the
    // two normals nearly oppose each other the quotient would explode, so the corner stays put.
    Vec2 p = cosHalf > 1e-3f ? cur + bisector * (inset / cosHalf) : cur;
    // Never cross the centre: an inset larger than the shape collapses it.
    if (Vec2::Dot(p - centre, cur - centre) < 0) p = centre;
    out.push_back(p);
  }
}

// An inside point lies on the same side of every edge, whichever way the outline winds, so finding
// both signs proves it is outside. Cross products within the tolerance count for neither side,
// which lets points on an edge pass.
bool ConvexContains(const std::vector<Vec2>& points, Vec2 p) {
  const std::size_t n = points.size();
  if (n < 3) return false;
  bool anyPositive = false, anyNegative = false;
  for (std::size_t i = 0; i < n; ++i) {
    float c = Vec2::Cross(points[(i + 1) % n] - points[i], p - points[i]);
    if (c > 1e-4f) anyPositive = true;
    if (c < -1e-4f) anyNegative = true;
    if (anyPositive && anyNegative) return false;
  }
  return true;
}

}  // namespace engine::ui
