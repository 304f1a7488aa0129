#pragma once
/// \file DrawList.h
/// What gets drawn in one frame, as plain data: coloured triangles, textured
/// quads and text runs, each with a sorting layer and an order within it, in
/// world units or in screen pixels. Components fill a DrawList; the renderer
/// sorts and rasterises it (in a window or on a software surface). Nothing here
/// touches SDL, so drawing code can be tested without a display.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

/// World commands go through the camera; screen commands are in pixels with
/// the origin at the top-left (the UI canvas draws there).
enum class DrawSpace : std::uint8_t { World, Screen };

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct DrawVertex {
  Vec2 position;
  Color color;
  Vec2 uv;  ///< texture coordinates 0..1 (textured commands only)
};

/// One batch of geometry or one text run.
struct DrawCommand {
  enum class Kind : std::uint8_t { Triangles, Text };
  Kind kind = Kind::Triangles;
  DrawSpace space = DrawSpace::World;
  int layer = 0;               ///< sorting layer: lower draws first
  int order = 0;               ///< order within the layer: lower draws first
  std::uint32_t sequence = 0;  ///< submission order, the final tie-break
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  std::uint32_t textureId = 0;  ///< 0: untextured
  // Text runs:
  std::string text;  ///< UTF-8
  Vec2 textPosition;
  float textSize = 0;  ///< height in the command's units
  Color textColor;
  TextAlign align = TextAlign::Left;
  float textRotation = 0;  ///< degrees
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 0;  ///< in the command's units; 0 for none
  // Groups (see DrawList::BeginGroup):
  std::uint32_t group = 0;  ///< 0: drawn on its own
  float groupAlpha = 1;     ///< the opacity the whole group is laid over the frame with
  // Kept meshes (see DrawList::MeshKept): the command's `vertexCount` local
  // vertices are read from `kept`, not from the list, and placed by the
  // matrix, tint and flash only when the renderer converts them to pixels.
  const DrawVertex* kept = nullptr;  ///< null: the list's own vertices from `firstVertex`
  std::uint64_t keptKey = 0;         ///< the kept vertices' content key
  Affine2 keptMatrix{};
  Color keptTint{1, 1, 1, 1};
  Color keptFlash{0, 0, 0, 0};
};

/// Where a shape goes and how it is placed: the sorting keys, the space and an
/// affine placement applied to every point (identity by default).
struct DrawPlacement {
  int layer = 0;
  int order = 0;
  DrawSpace space = DrawSpace::World;
  Affine2 matrix{};
  Color tint{1, 1, 1, 1};  ///< multiplied into every colour
  /// Laid over every colour after the tint, by its alpha: the colour moves that
  /// share of the way towards `flash` and keeps the rest of its own shading (a
  /// hit figure's red, a white blink). Transparent by default. Textured
  /// shapes take the tint only.
  Color flash{0, 0, 0, 0};

  /// `c` as this placement shows it: times the tint, then towards the flash.
  Color Shade(Color c) const {
    Color t{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    if (flash.a <= 0) return t;
    float k = flash.a, keep = 1 - k;
    return {t.r * keep + flash.r * k, t.g * keep + flash.g * k, t.b * keep + flash.b * k, t.a};
  }
};

/// A frame's draw commands. Consecutive shapes with the same space, layer,
/// order and texture share one command. Clearing keeps the storage, so a list
/// reused frame after frame stops allocating once it has seen its busiest frame.
/// Not thread-safe: fill it on the game thread.
class DrawList {
 public:
  /// Forgets every command and vertex (the storage is kept for the next frame).
  void Clear();

  /// Raw triangles (every three vertices one triangle), already placed; a
  /// trailing partial triangle is dropped.
  void Triangles(const DrawVertex* vertices, std::size_t count, int layer, int order, DrawSpace space,
                 std::uint32_t textureId = 0);

  /// Triangles in local units (every three vertices one triangle), placed by
  /// `at`: positions through the matrix, colours times the tint, uv kept.
  void Mesh(const DrawVertex* vertices, std::size_t count, const DrawPlacement& at,
            std::uint32_t textureId = 0);
  /// The same picture as Mesh, but the vertices are not copied: the command
  /// refers to them with its placement, and the renderer places each vertex
  /// once, while converting it to pixels. `key` must change whenever the
  /// vertices' content does (ShapeGroup::key), since the digest reads the key
  /// instead of the vertices. The vertices must stay alive and unchanged until
  /// the list is cleared (kept shapes: skeleton attachments, recorded groups).
  /// `localMin`..`localMax` is a box around the vertices: a mesh whose box
  /// the placement puts wholly outside the view (SetWorldView) is left out.
  void MeshKept(const DrawVertex* vertices, std::size_t count, std::uint64_t key, Vec2 localMin,
                Vec2 localMax, const DrawPlacement& at, std::uint32_t textureId = 0);

  // ---- what the frame shows ----
  /// The world box the frame will show, a little enlarged. The renderer sets
  /// it before collecting a frame; drawing code may then leave out shapes
  /// wholly outside it, since they would colour no pixel. Clear forgets it,
  /// and without it everything is kept.
  void SetWorldView(Vec2 min, Vec2 max);
  /// False only when a view is set and the world box `min`..`max` in `space`
  /// lies wholly outside it (screen shapes are always kept).
  bool MaySee(DrawSpace space, Vec2 min, Vec2 max) const {
    return !hasView_ || space != DrawSpace::World ||
           (min.x <= viewMax_.x && max.x >= viewMin_.x && min.y <= viewMax_.y && max.y >= viewMin_.y);
  }

  // ---- shapes (points are local, then placed by `at.matrix`) ----
  /// A filled convex or concave simple polygon (ear-clipped), in either
  /// winding. Fewer than three distinct points draw nothing; a self-crossing
  /// outline is filled as well as it goes, never with stray triangles outside it.
  void Polygon(const std::vector<Vec2>& points, Color fill, const DrawPlacement& at);
  /// A polygon filled with a vertical gradient from `bottom` to `top` colour.
  void PolygonGradient(const std::vector<Vec2>& points, Color bottom, Color top, const DrawPlacement& at);
  /// A stroke of `width` centred on the path through the points, closed back to
  /// the first point unless `closed` is false. Corners are mitred, and bevelled
  /// where a mitre would reach further than twice the width.
  void Outline(const std::vector<Vec2>& points, float width, Color color, const DrawPlacement& at,
               bool closed = true);
  /// A straight stroke of `width` from `from` to `to` (flat ends at the points).
  void Line(Vec2 from, Vec2 to, float width, Color color, const DrawPlacement& at);
  /// A filled disc; `segments` (at least 3) sets the smoothness.
  void Circle(Vec2 centre, float radius, Color fill, const DrawPlacement& at, int segments = 24);
  /// A band of `width` centred on the circle of `radius`.
  void Ring(Vec2 centre, float radius, float width, Color color, const DrawPlacement& at, int segments = 24);
  /// An axis-aligned box (before placement) with its lower-left corner at `min`.
  void Rect(Vec2 min, Vec2 size, Color fill, const DrawPlacement& at);
  /// A box filled from the `bottom` colour at `min.y` to `top` at `min.y + size.y`.
  void RectGradient(Vec2 min, Vec2 size, Color bottom, Color top, const DrawPlacement& at);
  /// A box with corners rounded by `radius` (clamped to half the shorter side).
  void RoundedRect(Vec2 min, Vec2 size, float radius, Color fill, const DrawPlacement& at);
  /// A pie slice from `startDeg` over `sweepDeg` (radial fills of cool-downs);
  /// a negative sweep turns clockwise, a sweep of 360 or more is a full disc.
  void Pie(Vec2 centre, float radius, float startDeg, float sweepDeg, Color fill, const DrawPlacement& at);
  /// A textured quad covering `min`..`min+size` (before placement). The
  /// picture stands upright: in world space its top row (v = uvMin.y) is on the
  /// larger-y edge, in screen space (y down) on the smaller-y edge.
  void TexturedRect(std::uint32_t textureId, Vec2 min, Vec2 size, const DrawPlacement& at,
                    Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});

  /// A text run at `position` (the baseline's left, centre or right point by
  /// `align`), `size` tall, in the placement's layer and space (the matrix is
  /// not applied to text; pass a world or screen position).
  void Text(std::string_view utf8, Vec2 position, float size, Color color, TextAlign align,
            const DrawPlacement& at, Color outline = {0, 0, 0, 0}, float outlineWidth = 0);

  // ---- groups ----
  /// Until EndGroup, what is added forms one group: the renderer draws the
  /// group opaque as one picture and lays that over the frame with `alpha`, so
  /// a fading or blinking figure fades as one instead of showing its
  /// overlapping parts through each other. An `alpha` of 1 or more draws the
  /// shapes as usual. Groups do not nest (a new one ends the last). A group
  /// should keep one layer and order, so its commands sort next to each other.
  void BeginGroup(float alpha);
  void EndGroup();

  /// A 64-bit digest of everything the frame would draw (every command's keys,
  /// text and group, every vertex): two lists with the same digest draw the
  /// same picture, so a renderer can skip a frame that did not change.
  std::uint64_t Digest() const;

  /// The commands in submission order.
  std::span<const DrawCommand> commands() const { return {commands_.data(), used_}; }
  /// The vertices the list holds itself; a command that is not a kept mesh
  /// owns `vertexCount` of them from `firstVertex`.
  std::span<const DrawVertex> vertices() const { return {vertices_.data(), usedVertices_}; }
  /// Appends command `c`'s vertices to `out` as they are drawn: its own, or
  /// its kept mesh's placed exactly as the renderer places them.
  void AppendPlaced(const DrawCommand& c, std::vector<DrawVertex>& out) const;
  /// Every vertex of the frame in submission order, kept meshes placed (for
  /// recording and for tests; allocates).
  std::vector<DrawVertex> PlacedVertices() const;
  /// Commands ordered for drawing: world before screen, then layer, order and submission.
  std::vector<const DrawCommand*> Sorted() const;
  /// The same order written into `out` (cleared first), for callers that keep the buffer.
  void SortedInto(std::vector<const DrawCommand*>& out) const;

 private:
  /// The command that the next vertices go to: the previous one when it has the
  /// same keys and ends at the last vertex, else a new one.
  DrawCommand& Begin(DrawCommand::Kind kind, const DrawPlacement& at, std::uint32_t textureId = 0);
  DrawCommand& NextCommand();
  void PushTriangle(const DrawPlacement& at, Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc);
  /// The quad a-b-c-d (in turning order) as the triangles a-b-c and a-c-d of the last command.
  void PushQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
  /// Room for `n` more vertices at the end, to be written.
  DrawVertex* Room(std::size_t n);
  /// The same, counted for the last command.
  DrawVertex* Grow(std::size_t n);
  /// The `segments` + 1 directions Vec2::FromAngle(360 i / segments), made
  /// once per count and kept: circles are the commonest shape of a frame.
  const Vec2* UnitCircle(int segments);
  void Fan(const std::vector<Vec2>& points, Color fill, const DrawPlacement& at);
  void Filled(const std::vector<Vec2>& points, const DrawPlacement& at, Color bottom, Color top);
  void Stroke(const std::vector<Vec2>& points, float width, Color color, const DrawPlacement& at,
              bool closed);
  std::vector<DrawCommand> commands_;  ///< the first `used_` are this frame's
  std::size_t used_ = 0;
  std::vector<DrawVertex> vertices_;  ///< storage; the first `usedVertices_` are this frame's
  std::size_t usedVertices_ = 0;
  std::uint32_t sequence_ = 0;
  bool hasView_ = false;
  Vec2 viewMin_, viewMax_;
  std::uint32_t group_ = 0;   ///< the open group, 0 when none
  std::uint32_t groups_ = 0;  ///< groups begun this frame
  float groupAlpha_ = 1;
  // Scratch buffers kept between calls so shapes do not allocate each frame.
  std::vector<Vec2> scratchPoints_;
  std::vector<int> scratchIndices_;
  std::vector<int> scratchRing_;
  std::vector<Vec2> scratchShape_;
  std::vector<Color> scratchColors_;
  std::vector<std::vector<Vec2>> unitCircles_;  ///< by segment count
};

}  // namespace engine
