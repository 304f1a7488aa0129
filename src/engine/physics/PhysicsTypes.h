#pragma once
/// \file PhysicsTypes.h
/// Small value types of the physics module: layer masks, body kinds, query
/// filters and results. World units are the game's units; angles are degrees.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Object;

/// A set of physics layers, one bit per layer number (0..31).
using LayerMask = std::uint32_t;

/// Every layer.
constexpr LayerMask kAllLayers = 0xffffffffu;

/// The mask holding only `layer` (0..31); an out-of-range layer gives 0.
constexpr LayerMask LayerBit(int layer) {
  return layer >= 0 && layer < 32 ? (LayerMask{1} << layer) : LayerMask{0};
}

/// How a body moves.
enum class BodyType {
  Static,     ///< never moves by itself; the game may still place it
  Kinematic,  ///< moves by its velocity only, ignores forces and gravity, pushes dynamic bodies
  Dynamic,    ///< moved by gravity, forces and contacts
};

/// How AddForce and AddTorque apply their amount.
enum class ForceMode {
  Force,    ///< a continuous force over the coming step (cleared after it)
  Impulse,  ///< an instant change of momentum
};

/// An axis-aligned box in world units (collider bounds, query boxes).
struct Aabb {
  Vec2 min{};
  Vec2 max{};
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  /// True when the boxes share a point (touching counts).
  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

/// Which colliders a query sees.
struct QueryFilter {
  /// Layers searched.
  LayerMask mask = kAllLayers;
  /// Whether trigger colliders count (solid ones always do).
  bool hitTriggers = true;
  /// Colliders on this object or its children, or attached to a body on it,
  /// are skipped (a character probing the world around itself). Null skips nothing.
  const Object* ignore = nullptr;

  QueryFilter() = default;
  QueryFilter(LayerMask layers) : mask(layers) {}  // NOLINT: a mask reads as a filter
  QueryFilter(LayerMask layers, bool triggers, const Object* ignoreObject = nullptr)
      : mask(layers), hitTriggers(triggers), ignore(ignoreObject) {}
};

/// The result of a ray or line cast. Converts to false when nothing was hit.
struct RaycastHit {
  /// The collider hit, or null.
  Collider* collider = nullptr;
  /// Where the ray met the collider's surface (world).
  Vec2 point{};
  /// The surface normal there (unit length, pointing out of the collider).
  Vec2 normal{};
  /// Distance from the ray's origin to `point`.
  float distance = 0.0f;
  /// `distance` as a fraction of the cast length (0..1).
  float fraction = 0.0f;

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
