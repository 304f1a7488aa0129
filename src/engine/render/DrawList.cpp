/*
 * Records drawing as a list of commands over one shared vertex buffer, and sorts the commands on
 * request. A shape method works out its geometry, calls Begin to open or extend a triangle
 * command, then writes placed and shaded vertices through Grow or Room. Begin has to come first,
 * because a new command takes the current end of the buffer as its start. Texts and kept meshes
 * get commands of their own. Clear resets the counters and leaves the storage for the next frame.
 * The scratch vectors are shared between shapes, so their content lasts just until another shape
 * needs them.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/MeshPlacer.h"

namespace engine {

namespace {

// A quarter turn counter-clockwise that keeps the length: (1, 0) becomes (0, 1).
Vec2 LeftNormal(Vec2 direction) { return {-direction.y, direction.x}; }

/// Twice the signed area (positive when counter-clockwise).
float TwiceArea(const std::vector<Vec2>& points) {
  // The shoelace sum; the modulo joins the last point to the first. A counter-clockwise unit
  // square gives 2.
  float sum = 0;
  for (std::size_t i = 0, n = points.size(); i < n; ++i) sum += Vec2::Cross(points[i], points[(i + 1) % n]);
  return sum;
}

/// Copies `in` into `out` without consecutive repeats (nor a last point equal to
/// the first when `closed`).
void RemoveRepeats(const std::vector<Vec2>& in, std::vector<Vec2>& out, bool closed) {
  out.clear();
  // Compared with squared distances, so points up to about a millionth of a unit apart count as
  // the same.
  constexpr float kSame = 1e-12f;
  for (Vec2 p : in)
    if (out.empty() || (p - out.back()).LengthSquared() > kSame) out.push_back(p);
  if (closed)
    while (out.size() > 1 && (out.back() - out.front()).LengthSquared() <= kSame) out.pop_back();
}

// Expects a, b, c counter-clockwise. Points on an edge, or outside it within eps, count as inside,
// so EarClip does not cut along another corner.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float eps) {
  return Vec2::Cross(b - a, p - a) >= -eps && Vec2::Cross(c - b, p - b) >= -eps &&
         Vec2::Cross(a - c, p - c) >= -eps;
}

/// Ear-clips the simple polygon `points` (counter-clockwise) into index triples
/// appended to `triangles`. `ring` is scratch. Collinear corners are dropped
/// without a triangle; when no ear is left (a self-crossing outline) it stops
/// rather than emit a triangle that may lie outside the shape.
void EarClip(const std::vector<Vec2>& points, std::vector<int>& ring, std::vector<int>& triangles,
             float eps) {
  ring.clear();
  for (int i = 0; i < static_cast<int>(points.size()); ++i) ring.push_back(i);
  std::size_t k = 0;
  std::size_t misses = 0;  // corners tried since the last clip
  // The loop ends at a last triangle, or after a whole round of corners without a clip. For a
  // convex square it starts at corner 0, emits (3, 0, 1) and leaves 1, 2, 3 for the step after the
  // loop.
  while (ring.size() > 3 && misses < ring.size()) {
    std::size_t m = ring.size();
    k %= m;
    int ia = ring[(k + m - 1) % m], ib = ring[k], ic = ring[(k + 1) % m];
    Vec2 a = points[ia], b = points[ib], c = points[ic];
    float turn = Vec2::Cross(b - a, c - b);
    if (std::fabs(turn) <= eps) {  // a straight corner adds nothing
      // After an erase k already points at the following corner, so it is not advanced. The miss
      // count starts again because removing a corner can turn its neighbours into ears.
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
      misses = 0;
      continue;
    }
    // In a counter-clockwise outline a right turn is a dent, and a triangle across it would lie
    // outside the shape.
    bool ear = turn > 0;
    for (std::size_t j = 0; ear && j < m; ++j) {
      int ij = ring[j];
      if (ij == ia || ij == ib || ij == ic) continue;
      Vec2 p = points[ij];
      if (p == a || p == b || p == c) continue;  // a touching vertex (bridged holes)
      if (InTriangle(p, a, b, c, eps)) ear = false;
    }
    if (!ear) {
      ++k;
      ++misses;
      continue;
    }
    triangles.insert(triangles.end(), {ia, ib, ic});
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
    misses = 0;
  }
  if (ring.size() == 3) {
    Vec2 a = points[ring[0]], b = points[ring[1]], c = points[ring[2]];
    // The remaining three corners may be on a line or turn the wrong way; then they add nothing.
    if (Vec2::Cross(b - a, c - b) > eps) triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
  }
}

/// Points on an arc around `centre` from `startDeg` over `sweepDeg`, both ends included.
void AppendArc(std::vector<Vec2>& out, Vec2 centre, float radius, float startDeg, float sweepDeg, int steps) {
  for (int i = 0; i <= steps; ++i)
    out.push_back(centre + Vec2::FromAngle(startDeg + sweepDeg * static_cast<float>(i) / steps) * radius);
}

}  // namespace

namespace {

// FNV-1a, 64 bits, over the bytes of plain values.
class Fnv {
 public:
  // Each byte is mixed in by xor before the multiplication, so the order of the bytes matters.
  // Calls continue from the same hash_, which makes several calls equal to one over the joined
  // bytes.
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
  }
  // Hashes the object's memory as it is, so T must not have padding or pointers to its content;
  // otherwise equal values could give different hashes.
  template <typename T>
  void Value(const T& v) {
    Bytes(&v, sizeof v);
  }
  std::uint64_t hash() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

std::uint64_t DrawList::Digest() const {
  Fnv fnv;
  for (const DrawCommand& c : commands()) {
    // Field by field: the struct has padding and a string.
    fnv.Value(c.kind);
    fnv.Value(c.space);
    fnv.Value(c.layer);
    fnv.Value(c.order);
    fnv.Value(c.firstVertex);
    fnv.Value(c.vertexCount);
    fnv.Value(c.textureId);
    fnv.Bytes(c.text.data(), c.text.size());
    // The length makes the end of the text part of the hash, as its bytes alone do not show where
    // the next field starts.
    fnv.Value(c.text.size());
    fnv.Value(c.textPosition);
    fnv.Value(c.textSize);
    fnv.Value(c.textColor);
    fnv.Value(c.align);
    fnv.Value(c.textRotation);
    fnv.Value(c.outlineColor);
    fnv.Value(c.outlineWidth);
    fnv.Value(c.group);
    fnv.Value(c.groupAlpha);
    // The vertices behind kept are not read here. A caller that changes them must change the key
    // too, or the digest stays the same.
    if (c.kept) {  // the content by its key, and where and how it is placed
      fnv.Value(c.keptKey);
      fnv.Value(c.keptMatrix);
      fnv.Value(c.keptTint);
      fnv.Value(c.keptFlash);
    }
  }
  // Vertices are floats only (position, colour, uv): their bytes are their values.
  static_assert(sizeof(DrawVertex) == 8 * sizeof(float));
  // Stops at usedVertices_, since the storage beyond it may still hold vertices from an earlier
  // frame.
  fnv.Bytes(vertices_.data(), usedVertices_ * sizeof(DrawVertex));
  return fnv.hash();
}

// Vectors are not emptied, so their memory, the texts' storage and the unit circles carry over.
// The world view is forgotten as well: until SetWorldView is called again, MeshKept skips its
// visibility test.
void DrawList::Clear() {
  used_ = 0;
  hasView_ = false;
  usedVertices_ = 0;
  sequence_ = 0;
  group_ = groups_ = 0;
  groupAlpha_ = 1;
}

void DrawList::SetWorldView(Vec2 min, Vec2 max) {
  hasView_ = true;
  viewMin_ = min;
  viewMax_ = max;
}

void DrawList::BeginGroup(float alpha) {
  // Numbers count up from 1, and 0 means no group. A fresh number for each group keeps Begin from
  // joining commands of two groups with the same alpha. Groups do not nest: a second BeginGroup
  // replaces the first, and EndGroup returns to no group.
  group_ = ++groups_;
  groupAlpha_ = std::max(alpha, 0.0f);
}

void DrawList::EndGroup() {
  group_ = 0;
  groupAlpha_ = 1;
}

DrawCommand& DrawList::NextCommand() {
  // Commands left from earlier frames are used again before new ones are added. Adding one may
  // move the storage, so a reference to a command holds just until the next call.
  if (used_ == commands_.size()) commands_.emplace_back();
  DrawCommand& c = commands_[used_++];
  // Reset field by field so the text keeps its storage from earlier frames.
  c.kind = DrawCommand::Kind::Triangles;
  c.space = DrawSpace::World;
  c.layer = c.order = 0;
  c.sequence = sequence_++;
  // The command's vertices start at the present end of the buffer, so it must be taken before they
  // are written. The other kept fields may hold old values; Digest and AppendPlaced read them only
  // when kept is set.
  c.firstVertex = static_cast<std::uint32_t>(usedVertices_);
  c.vertexCount = 0;
  c.textureId = 0;
  c.group = group_;
  c.groupAlpha = groupAlpha_;
  c.text.clear();
  c.textPosition = {};
  c.textSize = 0;
  c.textColor = {};
  c.align = TextAlign::Left;
  c.textRotation = 0;
  c.outlineColor = {0, 0, 0, 0};
  c.outlineWidth = 0;
  c.kept = nullptr;
  return c;
}

DrawCommand& DrawList::Begin(DrawCommand::Kind kind, const DrawPlacement& at, std::uint32_t textureId) {
  // Looks at the latest command alone, so joining cannot change the drawing order. Two rectangles
  // in a row with equal settings become one command of 12 vertices; a text between them makes it
  // three commands. The last condition makes sure the new vertices directly follow the old ones,
  // and a kept command is ruled out because its vertices are outside the buffer.
  if (kind == DrawCommand::Kind::Triangles && used_ > 0) {
    DrawCommand& last = commands_[used_ - 1];
    if (last.kind == kind && last.space == at.space && last.layer == at.layer && last.order == at.order &&
        last.textureId == textureId && last.group == group_ && !last.kept &&
        last.firstVertex + last.vertexCount == usedVertices_)
      return last;
  }
  DrawCommand& c = NextCommand();
  c.kind = kind;
  c.space = at.space;
  c.layer = at.layer;
  c.order = at.order;
  c.textureId = textureId;
  return c;
}

DrawVertex* DrawList::Room(std::size_t n) {
  // The storage only grows, and is made at most twice the busiest frame's
  // size; room inside it is handed out as it is, to be written over.
  if (usedVertices_ + n > vertices_.size())
    vertices_.resize(std::max(usedVertices_ + n, 2 * vertices_.size()));
  // The pointer holds until the next call to Room, which may move the storage. With 1000 vertices
  // stored, 990 in use and 30 wanted, the storage grows to 2000. Room does not count the vertices
  // into a command; Grow or the caller does.
  DrawVertex* room = vertices_.data() + usedVertices_;
  usedVertices_ += n;
  return room;
}

DrawVertex* DrawList::Grow(std::size_t n) {
  DrawVertex* room = Room(n);
  // Counts the room into the latest command, so Begin must have been called for this shape
  // already.
  commands_[used_ - 1].vertexCount += static_cast<std::uint32_t>(n);
  return room;
}

const Vec2* DrawList::UnitCircle(int segments) {
  const auto n = static_cast<std::size_t>(segments);
  // Indexed directly by the number of segments, and each circle is worked out once. It holds one
  // direction more than there are segments, with the last back at the start, so a fan closes
  // without a modulo.
  if (unitCircles_.size() <= n) unitCircles_.resize(n + 1);
  std::vector<Vec2>& directions = unitCircles_[n];
  if (directions.empty())
    for (int i = 0; i <= segments; ++i)
      directions.push_back(Vec2::FromAngle(360.0f * static_cast<float>(i) / segments));
  return directions.data();
}

// Takes corners in order around the quad, already placed and shaded, and splits it along the
// diagonal from a to c.
void DrawList::PushQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
  DrawVertex* out = Grow(6);
  out[0] = a;
  out[1] = b;
  out[2] = c;
  out[3] = a;
  out[4] = c;
  out[5] = d;
}

// Takes local points and unshaded colours, and applies the placement to each corner. The texture
// coordinates stay at zero.
void DrawList::PushTriangle(const DrawPlacement& at, Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc) {
  const Affine2& m = at.matrix;
  DrawVertex* out = Grow(3);
  out[0] = {m.Apply(a), at.Shade(ca), {}};
  out[1] = {m.Apply(b), at.Shade(cb), {}};
  out[2] = {m.Apply(c), at.Shade(cc), {}};
}

void DrawList::Triangles(const DrawVertex* vertices, std::size_t count, int layer, int order, DrawSpace space,
                         std::uint32_t textureId) {
  // Leftover vertices that make no whole triangle are dropped: 8 become 6. Returning on zero
  // before Begin avoids an empty command.
  count -= count % 3;
  if (count == 0) return;
  DrawPlacement at;
  at.layer = layer;
  at.order = order;
  at.space = space;
  DrawCommand& c = Begin(DrawCommand::Kind::Triangles, at, textureId);
  // These vertices are copied unchanged, without matrix or tint. The source must not lie in this
  // list's own buffer, which Room may move. The command reference stays valid, because Room
  // touches vertices alone.
  std::copy(vertices, vertices + count, Room(count));
  c.vertexCount += static_cast<std::uint32_t>(count);
}

void DrawList::Mesh(const DrawVertex* vertices, std::size_t count, const DrawPlacement& at,
                    std::uint32_t textureId) {
  count -= count % 3;
  if (count == 0) return;
  DrawCommand& c = Begin(DrawCommand::Kind::Triangles, at, textureId);
  DrawVertex* out = Room(count);
  // The placer is a local copy, so writing vertices cannot make the compiler
  // read the placement again for each one.
  const MeshPlacer place(at.matrix, at.tint, at.flash, textureId != 0);
  for (std::size_t i = 0; i < count; ++i) out[i] = place(vertices[i]);
  c.vertexCount += static_cast<std::uint32_t>(count);
}

void DrawList::MeshKept(const DrawVertex* vertices, std::size_t count, std::uint64_t key, Vec2 localMin,
                        Vec2 localMax, const DrawPlacement& at, std::uint32_t textureId) {
  count -= count % 3;
  if (count == 0) return;
  // All four corners are placed, because a turned box reaches further than its two extremes show:
  // a square from -1 to 1 turned by 45 degrees spans about -1.41 to 1.41.
  if (hasView_ && at.space == DrawSpace::World) {
    const Affine2& m = at.matrix;
    Vec2 corners[4] = {m.Apply(localMin), m.Apply({localMax.x, localMin.y}), m.Apply(localMax),
                       m.Apply({localMin.x, localMax.y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 p : corners) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    if (!MaySee(at.space, lo, hi)) return;
  }
  // Takes a new command instead of Begin, since each kept mesh needs its own matrix and tint.
  DrawCommand& c = NextCommand();
  c.space = at.space;
  c.layer = at.layer;
  c.order = at.order;
  c.textureId = textureId;
  c.vertexCount = static_cast<std::uint32_t>(count);
  // Stores the pointer and not the vertices, so they must stay alive and in place for as long as
  // the command may be read.
  c.kept = vertices;
  c.keptKey = key;
  c.keptMatrix = at.matrix;
  c.keptTint = at.tint;
  c.keptFlash = at.flash;
}

void DrawList::AppendPlaced(const DrawCommand& c, std::vector<DrawVertex>& out) const {
  if (c.kind != DrawCommand::Kind::Triangles) return;
  if (!c.kept) {
    out.insert(out.end(), vertices_.data() + c.firstVertex, vertices_.data() + c.firstVertex + c.vertexCount);
    return;
  }
  // Does the placing that Mesh does while recording, with the values saved by MeshKept, so both
  // routes give the same kind of placed vertices.
  const MeshPlacer place(c.keptMatrix, c.keptTint, c.keptFlash, c.textureId != 0);
  for (std::uint32_t i = 0; i < c.vertexCount; ++i) out.push_back(place(c.kept[i]));
}

std::vector<DrawVertex> DrawList::PlacedVertices() const {
  std::vector<DrawVertex> out;
  for (const DrawCommand& c : commands()) AppendPlaced(c, out);
  return out;
}

void DrawList::Fan(const std::vector<Vec2>& points, Color fill, const DrawPlacement& at) {
  if (points.size() < 3) return;
  Begin(DrawCommand::Kind::Triangles, at);
  // Every triangle starts at the first point, so the outline should be convex. n points give n - 2
  // triangles; the 36 points of a rounded rectangle give 34.
  for (std::size_t i = 1; i + 1 < points.size(); ++i)
    PushTriangle(at, points[0], points[i], points[i + 1], fill, fill, fill);
}

void DrawList::Filled(const std::vector<Vec2>& points, const DrawPlacement& at, Color bottom, Color top) {
  // Repeats go first, as an edge without length has no direction to measure a turn by.
  RemoveRepeats(points, scratchPoints_, true);
  if (scratchPoints_.size() < 3) return;
  float twiceArea = TwiceArea(scratchPoints_);
  Vec2 lo = scratchPoints_[0], hi = scratchPoints_[0];
  for (Vec2 p : scratchPoints_) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Tolerance for "straight" and "on the edge", relative to the shape's size.
  float eps = 1e-7f * std::max((hi - lo).LengthSquared(), 1e-12f);
  // An outline folded flat onto a line has no area to fill. For a 10 by 10 shape eps is 2e-5.
  if (std::fabs(twiceArea) <= eps) return;
  // EarClip treats left turns as convex, so a clockwise outline is reversed first.
  if (twiceArea < 0) std::reverse(scratchPoints_.begin(), scratchPoints_.end());
  scratchIndices_.clear();
  EarClip(scratchPoints_, scratchRing_, scratchIndices_, eps);
  if (scratchIndices_.empty()) return;

  float height = hi.y - lo.y;
  auto colourAt = [&](Vec2 p) {
    // The blend follows local height, before the matrix, so the gradient turns with the shape.
    // Between y 2 and y 6, a corner at 3 is a quarter of the way to top.
    return height > 0 ? Color::Lerp(bottom, top, (p.y - lo.y) / height) : bottom;
  };
  Begin(DrawCommand::Kind::Triangles, at);
  for (std::size_t i = 0; i + 2 < scratchIndices_.size(); i += 3) {
    Vec2 a = scratchPoints_[scratchIndices_[i]], b = scratchPoints_[scratchIndices_[i + 1]],
         c = scratchPoints_[scratchIndices_[i + 2]];
    PushTriangle(at, a, b, c, colourAt(a), colourAt(b), colourAt(c));
  }
}

void DrawList::Polygon(const std::vector<Vec2>& points, Color fill, const DrawPlacement& at) {
  Filled(points, at, fill, fill);
}

void DrawList::PolygonGradient(const std::vector<Vec2>& points, Color bottom, Color top,
                               const DrawPlacement& at) {
  Filled(points, at, bottom, top);
}

void DrawList::Stroke(const std::vector<Vec2>& points, float width, Color color, const DrawPlacement& at,
                      bool closed) {
  if (width <= 0) return;
  RemoveRepeats(points, scratchPoints_, closed);
  const std::vector<Vec2>& p = scratchPoints_;
  std::size_t n = p.size();
  if (n < 2) return;
  // Closing two points would run over the same segment twice.
  if (n == 2) closed = false;
  float half = width * 0.5f;
  // Per point: where the incoming segment ends and the outgoing one starts,
  // on the left (+) side; the right side mirrors through the point.
  scratchShape_.resize(2 * n);
  // The first half of the scratch holds the incoming offsets and the second half the outgoing
  // ones. The pointers stay good because nothing below resizes it.
  Vec2* inOffset = scratchShape_.data();
  Vec2* outOffset = scratchShape_.data() + n;
  Begin(DrawCommand::Kind::Triangles, at);
  for (std::size_t i = 0; i < n; ++i) {
    bool hasIn = closed || i > 0, hasOut = closed || i + 1 < n;
    Vec2 dIn = hasIn ? (p[i] - p[(i + n - 1) % n]).Normalized() : Vec2{};
    Vec2 dOut = hasOut ? (p[(i + 1) % n] - p[i]).Normalized() : Vec2{};
    // An open end borrows the direction of its one segment, so the stroke is cut square at the
    // point.
    if (!hasIn) dIn = dOut;
    if (!hasOut) dOut = dIn;
    Vec2 nIn = LeftNormal(dIn) * half, nOut = LeftNormal(dOut) * half;
    Vec2 mitre = (LeftNormal(dIn) + LeftNormal(dOut)).Normalized();
    // The cosine of half the turn. Dividing by it stretches the mitre until it meets both edges:
    // at a right angle it is about 0.71, so a half width of 1 gives an offset of 1.41.
    float cosHalf = Vec2::Dot(mitre, LeftNormal(dOut));
    constexpr float kMitreLimit = 4.0f;  // in half widths: twice the stroke width
    // Below the limit, at turns sharper than about 151 degrees, the tip would become a long spike,
    // so the corner is bevelled instead.
    if (cosHalf > 1.0f / kMitreLimit) {
      inOffset[i] = outOffset[i] = mitre * (half / cosHalf);
      continue;
    }
    inOffset[i] = nIn;
    outOffset[i] = nOut;
    // Bevel: fill the wedge on the outer side of the turn.
    float turn = Vec2::Cross(dIn, dOut);
    // In a left turn the gap opens on the right, so the normals are flipped to that side.
    float side = turn > 0 ? -1.0f : 1.0f;
    PushTriangle(at, p[i], p[i] + nIn * side, p[i] + nOut * side, color, color, color);
  }
  std::size_t segments = closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    std::size_t j = (i + 1) % n;
    // Each segment runs from the outgoing offset of its start to the incoming offset of its end.
    // At a mitred point the two are equal, so neighbours share an edge.
    Vec2 aL = p[i] + outOffset[i], aR = p[i] - outOffset[i];
    Vec2 bL = p[j] + inOffset[j], bR = p[j] - inOffset[j];
    PushTriangle(at, aL, aR, bR, color, color, color);
    PushTriangle(at, aL, bR, bL, color, color, color);
  }
}

void DrawList::Outline(const std::vector<Vec2>& points, float width, Color color, const DrawPlacement& at,
                       bool closed) {
  Stroke(points, width, color, at, closed);
}

void DrawList::Line(Vec2 from, Vec2 to, float width, Color color, const DrawPlacement& at) {
  // Equal ends give no direction from which to take the normal.
  if (width <= 0 || from == to) return;
  Vec2 n = LeftNormal((to - from).Normalized()) * (width * 0.5f);
  Begin(DrawCommand::Kind::Triangles, at);
  // The two triangles share two corners and one colour: each is placed and
  // shaded once (the same numbers as placing them triangle by triangle).
  const Affine2& m = at.matrix;
  const Color shaded = at.Shade(color);
  const DrawVertex a{m.Apply(from + n), shaded, {}}, b{m.Apply(from - n), shaded, {}},
      c{m.Apply(to - n), shaded, {}}, d{m.Apply(to + n), shaded, {}};
  PushQuad(a, b, c, d);
}

void DrawList::Circle(Vec2 centre, float radius, Color fill, const DrawPlacement& at, int segments) {
  if (radius <= 0) return;
  segments = std::max(segments, 3);
  Begin(DrawCommand::Kind::Triangles, at);
  // The centre and every rim point are placed once, the colour shaded once
  // (the same numbers as placing each triangle's corners).
  const Affine2& m = at.matrix;
  const Color shaded = at.Shade(fill);
  const DrawVertex middle{m.Apply(centre), shaded, {}};
  DrawVertex prev{m.Apply(centre + Vec2{radius, 0}), shaded, {}};
  const Vec2* directions = UnitCircle(segments);
  DrawVertex* out = Grow(3 * static_cast<std::size_t>(segments));
  // Starts at 1 because prev already holds direction 0. The loop fills exactly the room taken
  // above, three vertices per segment.
  for (int i = 1; i <= segments; ++i) {
    const DrawVertex next{m.Apply(centre + directions[i] * radius), shaded, {}};
    *out++ = middle;
    *out++ = prev;
    *out++ = next;
    prev = next;
  }
}

void DrawList::Ring(Vec2 centre, float radius, float width, Color color, const DrawPlacement& at,
                    int segments) {
  if (width <= 0 || radius <= 0) return;
  segments = std::max(segments, 3);
  // A stroke wider than the diameter would put the inner edge below zero. With radius 1 and width
  // 3 the inner edge stops at 0 and the ring becomes a disc of radius 2.5.
  float inner = std::max(radius - width * 0.5f, 0.0f), outer = radius + width * 0.5f;
  Begin(DrawCommand::Kind::Triangles, at);
  Vec2 dir{1, 0};
  for (int i = 1; i <= segments; ++i) {
    Vec2 next = Vec2::FromAngle(360.0f * static_cast<float>(i) / segments);
    Vec2 a0 = centre + dir * inner, a1 = centre + dir * outer;
    Vec2 b0 = centre + next * inner, b1 = centre + next * outer;
    PushTriangle(at, a0, a1, b1, color, color, color);
    PushTriangle(at, a0, b1, b0, color, color, color);
    dir = next;
  }
}

void DrawList::RectGradient(Vec2 min, Vec2 size, Color bottom, Color top, const DrawPlacement& at) {
  // Negative sizes are let through and extend the rectangle the other way from min. The bottom
  // colour stays on the edge at min.y.
  if (size.x == 0 || size.y == 0) return;
  Vec2 a = min, b = min + Vec2{size.x, 0}, c = min + size, d = min + Vec2{0, size.y};
  Begin(DrawCommand::Kind::Triangles, at);
  PushTriangle(at, a, b, c, bottom, bottom, top);
  PushTriangle(at, a, c, d, bottom, top, top);
}

void DrawList::Rect(Vec2 min, Vec2 size, Color fill, const DrawPlacement& at) {
  RectGradient(min, size, fill, fill, at);
}

void DrawList::RoundedRect(Vec2 min, Vec2 size, float radius, Color fill, const DrawPlacement& at) {
  // A negative size is turned into a positive one from the lowest corner, because the arcs below
  // need a positive width and height.
  float w = std::fabs(size.x), h = std::fabs(size.y);
  Vec2 lo{std::min(min.x, min.x + size.x), std::min(min.y, min.y + size.y)};
  // Half the shorter side is the most that fits: a 100 by 40 rectangle with radius 30 gets 20, and
  // its short ends become half circles.
  float r = Clamp(radius, 0.0f, std::min(w, h) * 0.5f);
  if (r <= 0) return Rect(lo, {w, h}, fill, at);
  constexpr int steps = 8;  // per corner: smooth at button sizes, cheap enough for many
  scratchShape_.clear();
  // The arcs follow each other counter-clockwise, and joining one arc's end to the next one's
  // start draws the straight sides. Another order would make the outline cross itself.
  AppendArc(scratchShape_, lo + Vec2{w - r, r}, r, -90, 90, steps);
  AppendArc(scratchShape_, lo + Vec2{w - r, h - r}, r, 0, 90, steps);
  AppendArc(scratchShape_, lo + Vec2{r, h - r}, r, 90, 90, steps);
  AppendArc(scratchShape_, lo + Vec2{r, r}, r, 180, 90, steps);
  Fan(scratchShape_, fill, at);
}

void DrawList::Pie(Vec2 centre, float radius, float startDeg, float sweepDeg, Color fill,
                   const DrawPlacement& at) {
  if (radius <= 0 || sweepDeg == 0) return;
  // A full turn or more would cover parts twice, which shows with a translucent fill, so it
  // becomes one circle.
  if (std::fabs(sweepDeg) >= 360.0f) return Circle(centre, radius, fill, at, 64);
  // Keeps the density of a 64-step circle: 90 degrees take 16 steps, and a thin slice still gets
  // 2. A negative sweep runs clockwise.
  int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweepDeg) / 360.0f * 64.0f)));
  Begin(DrawCommand::Kind::Triangles, at);
  Vec2 prev = centre + Vec2::FromAngle(startDeg) * radius;
  for (int i = 1; i <= steps; ++i) {
    Vec2 next = centre + Vec2::FromAngle(startDeg + sweepDeg * static_cast<float>(i) / steps) * radius;
    PushTriangle(at, centre, prev, next, fill, fill, fill);
    prev = next;
  }
}

void DrawList::TexturedRect(std::uint32_t textureId, Vec2 min, Vec2 size, const DrawPlacement& at, Vec2 uvMin,
                            Vec2 uvMax) {
  if (size.x == 0 || size.y == 0) return;
  // The v of the low-y edge: the picture's bottom in world space, its top on screen.
  float vLow = at.space == DrawSpace::World ? uvMax.y : uvMin.y;
  float vHigh = at.space == DrawSpace::World ? uvMin.y : uvMax.y;
  const Affine2& m = at.matrix;
  Color c = at.tint;
  DrawVertex a{m.Apply(min), c, {uvMin.x, vLow}};
  DrawVertex b{m.Apply(min + Vec2{size.x, 0}), c, {uvMax.x, vLow}};
  DrawVertex d{m.Apply(min + size), c, {uvMax.x, vHigh}};
  DrawVertex e{m.Apply(min + Vec2{0, size.y}), c, {uvMin.x, vHigh}};
  // Begin gets the texture id, so rectangles with the same texture in a row can share one command.
  Begin(DrawCommand::Kind::Triangles, at, textureId);
  PushQuad(a, b, d, e);
}

void DrawList::Text(std::string_view utf8, Vec2 position, float size, Color color, TextAlign align,
                    const DrawPlacement& at, Color outline, float outlineWidth) {
  if (utf8.empty() || size <= 0) return;
  // Each text has its own command, as one command holds a single string.
  DrawCommand& c = NextCommand();
  c.kind = DrawCommand::Kind::Text;
  c.space = at.space;
  c.layer = at.layer;
  c.order = at.order;
  // Copies the characters into storage the command already has, so the caller's text need not
  // outlive the call.
  c.text.assign(utf8);
  // Position and size are stored as given, without the matrix; the placement supplies the space,
  // layer, order and shading.
  c.textPosition = position;
  c.textSize = size;
  c.textColor = at.Shade(color);
  c.align = align;
  c.outlineColor = at.Shade(outline);
  c.outlineWidth = outlineWidth;
}

void DrawList::SortedInto(std::vector<const DrawCommand*>& out) const {
  out.clear();
  for (std::size_t i = 0; i < used_; ++i) out.push_back(&commands_[i]);
  // World commands come before those of other spaces, then layer and order decide. The sequence
  // number settles ties, which std::sort alone would not keep in recorded order.
  std::sort(out.begin(), out.end(), [](const DrawCommand* a, const DrawCommand* b) {
    if (a->space != b->space) return a->space == DrawSpace::World;
    if (a->layer != b->layer) return a->layer < b->layer;
    if (a->order != b->order) return a->order < b->order;
    return a->sequence < b->sequence;
  });
}

std::vector<const DrawCommand*> DrawList::Sorted() const {
  // Makes a new vector on each call; SortedInto lets a caller reuse one. The pointers lead into
  // this list's commands, so they are for use before more is recorded.
  std::vector<const DrawCommand*> out;
  SortedInto(out);
  return out;
}

}  // namespace engine
