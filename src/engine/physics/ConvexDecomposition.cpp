#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Corners whose turn is within this (relative to the edge lengths) count as straight.
constexpr float kStraight = 1e-5f;

float Turn(Vec2 a, Vec2 b, Vec2 c) { return Vec2::Cross(b - a, c - b); }

bool IsStraight(Vec2 a, Vec2 b, Vec2 c) {
  float scale = (b - a).Length() * (c - b).Length();
  return std::fabs(Turn(a, b, c)) <= kStraight * scale;
}

// Merges points closer than `weld` and drops straight corners, in place.
void Clean(std::vector<Vec2>& pts, float weld) {
  float weld2 = weld * weld;
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      std::size_t n = pts.size();
      Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
      if ((cur - prev).LengthSquared() <= weld2 || IsStraight(prev, cur, next)) {
        pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        --i;
      }
    }
  }
}

bool SegmentsCross(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
  float d1 = Turn(q1, q2, p1), d2 = Turn(q1, q2, p2);
  float d3 = Turn(p1, p2, q1), d4 = Turn(p1, p2, q2);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool SelfCrossing(const std::vector<Vec2>& pts) {
  std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (SegmentsCross(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return true;
    }
  return false;
}

bool IsConvex(const std::vector<Vec2>& pts) {
  std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Turn(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]) < 0 &&
        !IsStraight(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]))
      return false;
  return true;
}

bool InsideOrOnTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

// Ear-clips the counter-clockwise simple polygon into triangles (index triples).
bool EarClip(const std::vector<Vec2>& pts, std::vector<std::vector<int>>& triangles) {
  std::vector<int> ring(pts.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
  std::size_t misses = 0;
  std::size_t i = 0;
  while (ring.size() > 3) {
    std::size_t n = ring.size();
    int ip = ring[(i + n - 1) % n], ic = ring[i % n], in = ring[(i + 1) % n];
    Vec2 a = pts[static_cast<std::size_t>(ip)], b = pts[static_cast<std::size_t>(ic)],
         c = pts[static_cast<std::size_t>(in)];
    bool ear = false;
    if (IsStraight(a, b, c)) {
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));  // no area to cut off
      misses = 0;
      continue;
    }
    if (Turn(a, b, c) > 0) {
      ear = true;
      for (int k : ring) {
        if (k == ip || k == ic || k == in) continue;
        Vec2 p = pts[static_cast<std::size_t>(k)];
        if (p == a || p == b || p == c) continue;
        if (InsideOrOnTriangle(p, a, b, c)) {
          ear = false;
          break;
        }
      }
    }
    if (ear) {
      triangles.push_back({ip, ic, in});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
      misses = 0;
    } else {
      i = (i + 1) % n;
      if (++misses > n) return false;  // no ear left: the outline is not simple after all
    }
  }
  if (!IsStraight(pts[static_cast<std::size_t>(ring[0])], pts[static_cast<std::size_t>(ring[1])],
                  pts[static_cast<std::size_t>(ring[2])]))
    triangles.push_back({ring[0], ring[1], ring[2]});
  return true;
}

// Joins `q` into `p` across their shared edge when the result is convex and
// small enough. Both are counter-clockwise index loops.
bool TryMerge(std::vector<int>& p, const std::vector<int>& q, const std::vector<Vec2>& pts, int maxVertices) {
  if (static_cast<int>(p.size() + q.size()) - 2 > maxVertices) return false;
  std::size_t np = p.size(), nq = q.size();
  for (std::size_t i = 0; i < np; ++i) {
    int a = p[i], b = p[(i + 1) % np];
    for (std::size_t j = 0; j < nq; ++j) {
      if (q[j] != b || q[(j + 1) % nq] != a) continue;
      // p: ... a b ...   q: ... b a ...  → p with q's other vertices between a and b.
      std::vector<int> merged;
      merged.reserve(np + nq - 2);
      for (std::size_t k = 0; k < np; ++k) {
        merged.push_back(p[(i + 1 + k) % np]);  // starts at b, ends at a
      }
      for (std::size_t k = 2; k < nq; ++k) merged.push_back(q[(j + k) % nq]);  // after a, before b
      std::vector<Vec2> shape;
      shape.reserve(merged.size());
      for (int idx : merged) shape.push_back(pts[static_cast<std::size_t>(idx)]);
      if (!IsConvex(shape)) return false;
      p = std::move(merged);
      return true;
    }
  }
  return false;
}

void SplitConvex(const std::vector<Vec2>& pts, int maxVertices, std::vector<std::vector<Vec2>>& pieces) {
  std::size_t n = pts.size(), max = static_cast<std::size_t>(maxVertices);
  if (n <= max) {
    pieces.push_back(pts);
    return;
  }
  // A fan from the first vertex: every run of consecutive vertices with it is convex.
  for (std::size_t k = 1; k + 1 < n; k += max - 2) {
    std::vector<Vec2> piece{pts[0]};
    for (std::size_t m = k; m < n && m <= k + max - 2; ++m) piece.push_back(pts[m]);
    if (piece.size() >= 3) pieces.push_back(std::move(piece));
  }
}

}  // namespace

float TwiceSignedArea(const std::vector<Vec2>& points) {
  float sum = 0.0f;
  for (std::size_t i = 0, n = points.size(); i < n; ++i) sum += Vec2::Cross(points[i], points[(i + 1) % n]);
  return sum;
}

bool DecomposeConvex(const std::vector<Vec2>& outline, int maxVertices, float weldDistance,
                     std::vector<std::vector<Vec2>>& pieces) {
  maxVertices = std::max(maxVertices, 3);
  // The first piece's storage is the working copy: a small convex outline (a
  // box, a bullet) is its own single piece, so rebuilding one allocates
  // nothing once `pieces` has held it.
  if (pieces.empty()) pieces.emplace_back();
  pieces.resize(1);
  std::vector<Vec2>& work = pieces.front();
  work.assign(outline.begin(), outline.end());
  auto fail = [&] {
    pieces.clear();
    return false;
  };
  Clean(work, weldDistance);
  if (work.size() < 3) return fail();
  float area = TwiceSignedArea(work);
  if (std::fabs(area) <= weldDistance * weldDistance) return fail();
  if (area < 0) std::reverse(work.begin(), work.end());
  if (SelfCrossing(work)) return fail();
  if (IsConvex(work) && work.size() <= static_cast<std::size_t>(maxVertices)) return true;
  // Larger or concave outlines (terrain, built once) take the general path on their own copy.
  std::vector<Vec2> pts = std::move(work);
  pieces.clear();
  if (IsConvex(pts)) {
    SplitConvex(pts, maxVertices, pieces);
    return true;
  }
  std::vector<std::vector<int>> polys;
  if (!EarClip(pts, polys)) return fail();
  // Hertel-Mehlhorn: keep joining neighbours while the union stays convex.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < polys.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < polys.size(); ++j)
        if (TryMerge(polys[i], polys[j], pts, maxVertices)) {
          polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
  }
  for (const auto& poly : polys) {
    std::vector<Vec2> piece;
    piece.reserve(poly.size());
    for (int idx : poly) piece.push_back(pts[static_cast<std::size_t>(idx)]);
    pieces.push_back(std::move(piece));
  }
  return true;
}

}  // namespace engine
