#pragma once
/// \file Collider.h
/// Colliders: the shapes of scene objects in the physics world. A collider
/// sits on the nearest body among its object and its parents (Rigidbody) and
/// moves with it; on an object without one it is placed where its object is,
/// each physics step (the game may move it freely). Its shape follows its
/// object's scale and rotation relative to that body, including mirroring.
///
/// A collider takes part while it is enabled on an active object: OnEnable
/// puts it into the scene's PhysicsWorld, OnDisable takes it out, and every
/// contact it had then ends with an exit. A solid collider blocks dynamic
/// bodies and character motors; a trigger only reports overlaps
/// (OnTriggerEnter2D/Stay2D/Exit2D) and never blocks.
///
/// All operations run on the game thread, outside physics steps.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"

class b2Fixture;

namespace engine {

class Rigidbody;

namespace physics_detail {
class WorldCore;
struct BodyRecord;
}  // namespace physics_detail

/// The geometry of a collider in its object's local space (offset applied).
struct ColliderShape {
  enum class Kind : std::uint8_t {
    None,      ///< nothing to collide with
    Circle,    ///< `center`, `radius`
    Polygon,   ///< `points`: a simple outline, convex or not, either winding
    Polyline,  ///< `points`: an open chain of segments, solid from both sides
    Loop,      ///< `points`: a closed chain, solid from outside
  };
  Kind kind = Kind::None;
  std::vector<Vec2> points;
  Vec2 center{};
  float radius = 0.0f;
};

class Collider : public Component {
 public:
  ~Collider() override;

  // ---- settings (each takes effect at once) ----
  /// A trigger reports overlaps and never blocks.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  /// The shape's offset from its object's origin, in the object's local units.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  /// Mass per unit area, for dynamic bodies (default 1).
  float density() const { return density_; }
  void SetDensity(float density);
  /// Surface friction (default 0.4) and bounciness (default 0) against solid colliders.
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float restitution() const { return restitution_; }
  void SetRestitution(float restitution);

  // ---- state ----
  /// The body this collider moves with (on its object or a parent), or null
  /// for a collider of its own, placed at its object.
  Rigidbody* attachedRigidbody() const { return rigidbody_; }
  /// True while the collider is in the world with a shape (it can be hit and touched).
  bool isSimulated() const { return !fixtures_.empty(); }
  /// The world box around the collider's shape as the physics world holds it
  /// (empty at its object's position while not simulated).
  Aabb bounds() const;
  /// True when the world point lies inside the shape.
  bool OverlapPoint(Vec2 worldPoint) const;
  /// A number unique in its scene, given in the order colliders first enter
  /// the world (0 before that). Contacts are delivered in this order.
  std::uint32_t id() const { return id_; }

  /// Fills `out` with the shape in the object's local space.
  virtual void DescribeShape(ColliderShape& out) const = 0;

  /// Makes room in its scene's world for the body it may need, so that
  /// switching it on later (a pooled instance's first spawn) allocates nothing.
  void Awake() override;
  /// Enters the world (its scene's PhysicsWorld is made on first use).
  void OnEnable() override;
  /// Leaves the world, ending its contacts with exits.
  void OnDisable() override;
  /// Delivers exits still queued for it before it goes.
  void OnDestroy() override;

 protected:
  /// Makes room for the usual shape up front (one or two fixtures, a short
  /// parent chain), so that switching a pooled collider on and off allocates nothing.
  explicit Collider(Vec2 offset = {});
  /// Rebuilds the physics shape after a subclass changed its geometry.
  void ShapeChanged();

 private:
  friend class physics_detail::WorldCore;

  bool isTrigger_ = false;
  Vec2 offset_{};
  float density_ = 1.0f;
  float friction_ = 0.4f;
  float restitution_ = 0.0f;

  // Kept by the physics world.
  physics_detail::WorldCore* core_ = nullptr;
  std::uint32_t id_ = 0;
  std::uint32_t generation_ = 0;  ///< counts entries into the world
  bool registered_ = false;       ///< enabled on an active object
  bool warnedEmpty_ = false;
  Rigidbody* rigidbody_ = nullptr;
  physics_detail::BodyRecord* record_ = nullptr;  ///< the body its fixtures are on
  std::vector<b2Fixture*> fixtures_;
  std::vector<std::int32_t> triggerProxies_;  ///< a trigger's places in the world's trigger tree
  std::vector<const Object*> chain_;          ///< its object and ancestors when the fixtures were made
  Affine2 shapeToBody_{};
  int layer_ = 0;
  std::uint64_t movedStep_ = 0;  ///< the step in which it last moved or changed
  int pairs_ = 0;                ///< trigger and solid pairs it is in (none: nothing to end)
  ColliderShape shape_;          ///< scratch, reused between rebuilds
};

/// An axis-aligned box (before its object's rotation and scale).
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1.0f, 1.0f}, Vec2 offset = {});
  /// Width and height in the object's local units.
  Vec2 size() const { return size_; }
  /// A size with a zero or negative side leaves the collider without shape.
  void SetSize(Vec2 size);
  /// Changes size and offset with one rebuild (a pose change).
  void SetSizeAndOffset(Vec2 size, Vec2 offset);
  void DescribeShape(ColliderShape& out) const override;

 private:
  Vec2 size_;
};

/// A circle. Under a non-uniform scale the radius follows the larger axis.
class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f, Vec2 offset = {});
  /// Radius in the object's local units; 0 or less leaves it without shape.
  float radius() const { return radius_; }
  void SetRadius(float radius);
  void DescribeShape(ColliderShape& out) const override;

 private:
  float radius_;
};

/// A filled polygon from a simple outline (concave outlines are split into
/// convex pieces). A crossing or zero-area outline gives no shape and a
/// logged warning.
class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> points = {}, Vec2 offset = {});
  /// The outline in the object's local units.
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  void DescribeShape(ColliderShape& out) const override;

 private:
  std::vector<Vec2> points_;
};

/// Line segments through `points`: an open chain solid from both sides, or,
/// with `loop`, a closed outline solid from outside (things inside may leave).
class EdgeCollider : public Collider {
 public:
  explicit EdgeCollider(std::vector<Vec2> points = {}, bool loop = false, Vec2 offset = {});
  /// The chain's points in the object's local units (at least 2, or 3 for a loop).
  const std::vector<Vec2>& points() const { return points_; }
  /// True for a closed outline.
  bool loop() const { return loop_; }
  void SetPoints(std::vector<Vec2> points, bool loop = false);
  void DescribeShape(ColliderShape& out) const override;

 private:
  std::vector<Vec2> points_;
  bool loop_;
};

}  // namespace engine
