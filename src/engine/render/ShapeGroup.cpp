/*
 * Flattens a draw list into one array of placed triangles with its bounding box and content hash,
 * which later draws hand over without recomputing.
 */
#include "engine/render/ShapeGroup.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Hashes the bits, lowest byte first, so 0.0 and -0.0 give different keys although they compare
// equal.
std::uint64_t HashFloat(std::uint64_t h, float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 4; ++i) {
    h ^= (bits >> (8 * i)) & 0xff;
    h *= 1099511628211ull;  // FNV-1a
  }
  return h;
}

}  // namespace

ShapeGroup::ShapeGroup(const DrawList& list) {
  for (const DrawCommand* c : list.Sorted()) {
    if (c->kind != DrawCommand::Kind::Triangles || c->textureId != 0) continue;
    list.AppendPlaced(*c, vertices_);
  }
  // The FNV-1a start value; a group built from an empty list keeps it, while a default-constructed
  // group has key 0.
  key_ = 14695981039346656037ull;
  if (vertices_.empty()) return;
  // Starts at a real vertex, since starting at zero would stretch the box to the origin.
  bounds_ = {vertices_[0].position, vertices_[0].position};
  for (const auto& v : vertices_) {
    bounds_.min = {std::min(bounds_.min.x, v.position.x), std::min(bounds_.min.y, v.position.y)};
    bounds_.max = {std::max(bounds_.max.x, v.position.x), std::max(bounds_.max.y, v.position.y)};
    for (float f : {v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a})
      key_ = HashFloat(key_, f);
  }
}

ShapeGroup ShapeGroup::Record(const std::function<void(DrawList&, const DrawPlacement&)>& draw) {
  DrawList list;
  draw(list, DrawPlacement{});
  // The local list can go away here because the group holds its own vertices.
  return ShapeGroup(list);
}

void ShapeGroup::Draw(DrawList& list, const DrawPlacement& at) const {
  // Referred to, not copied: the renderer places the vertices while it
  // converts them to pixels, one pass over them per frame.
  list.MeshKept(vertices_.data(), vertices_.size(), key_, bounds_.min, bounds_.max, at);
}

}  // namespace engine
