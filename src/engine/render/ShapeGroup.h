#pragma once
/// \file ShapeGroup.h
/// Shapes recorded once, in local units, and drawn many times: a soldier's
/// body, a crate, a button face. A group is plain triangles (text and textures
/// are not kept), so it draws with any placement and can be baked into a
/// sprite texture once by the renderer (see SpriteRenderer).

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderable.h"

namespace engine {

class ShapeGroup {
 public:
  ShapeGroup() = default;
  /// Keeps the untextured triangles of `list` in drawing order (sorted by layer
  /// and order, as the renderer would draw them), in the list's own units.
  explicit ShapeGroup(const DrawList& list);
  /// Records what `draw` adds to a fresh list; `at` is an identity placement.
  static ShapeGroup Record(const std::function<void(DrawList& list, const DrawPlacement& at)>& draw);

  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  bool empty() const { return vertices_.empty(); }
  /// The box around every vertex (zero when empty).
  Bounds bounds() const { return bounds_; }
  /// A hash of the content: equal groups have equal keys (the sprite cache's key).
  std::uint64_t key() const { return key_; }

  /// Adds the group to `list` at `at`, as a kept mesh (DrawList::MeshKept):
  /// the group must outlive the list's frame.
  void Draw(DrawList& list, const DrawPlacement& at) const;

 private:
  std::vector<DrawVertex> vertices_;
  Bounds bounds_;
  std::uint64_t key_ = 0;
};

}  // namespace engine
