#pragma once
/// \file PhysicsWorld.h
/// The physics world of one scene, on Box2D. It joins the scene's tick as a
/// SceneSystem, made on first use (the first collider or body, or Of()).
///
/// Each tick with a game delta above 0 (a paused game does not step), after
/// every FixedUpdate:
///  1. bodies and body-less colliders whose transforms the game moved are placed there;
///  2. the world advances by the tick's game delta;
///  3. dynamic and moving kinematic bodies write their placement to their objects;
///  4. contacts are found and delivered, after the step, to the components of
///     both objects (and of the object of each collider's body, when that is
///     another one): first every trigger exit, then trigger enters, collision
///     enters and trigger stays, each in the order of the collider pairs' ids.
///
/// Triggers are found by the world itself, for every pairing of body kinds,
/// including kinematic and body-less triggers against static colliders (which
/// Box2D alone never pairs). A pair needs one trigger, layers that collide in
/// the matrix of PhysicsSettings, and two different bodies and objects.
/// Solid contacts come from Box2D and need a dynamic body; they report
/// OnCollisionEnter2D once when they begin. A collider that is disabled,
/// deactivated or destroyed during a contact delivers its exits at that
/// moment. Triggers are found at the step's end positions (a trigger that
/// crosses a thin collider within one step misses it).
///
/// Contacts go to enabled components of active objects. While a scene is
/// being unloaded no exits are delivered.
///
/// Queries read the world as of the last step, plus every collider placed,
/// enabled or changed since (a transform moved without FollowTransform is
/// seen at the next step). A ray that starts inside a collider does not hit it.
///
/// Everything runs on the game thread; nothing may be called from inside a
/// step (contact handlers run after it and may do anything).

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Scene;
class Object;
class Collider;

namespace physics_detail {
class WorldCore;
}  // namespace physics_detail

class PhysicsWorld : public SceneSystem {
 public:
  /// Made by Of(); takes the gravity of PhysicsSettings.
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The world of `scene`, added to it on first use.
  static PhysicsWorld& Of(Scene& scene);

  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  // ---- queries ----
  /// The first collider along the ray from `origin` in `direction` (any
  /// length) up to `distance`. No hit for a zero direction or distance.
  RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter = {}) const;
  /// The first collider on the segment from `start` to `end`.
  RaycastHit Linecast(Vec2 start, Vec2 end, const QueryFilter& filter = {}) const;
  /// Every collider the segment crosses, nearest first (one hit per collider,
  /// its nearest). `hits` is cleared first.
  void LinecastAll(Vec2 start, Vec2 end, std::vector<RaycastHit>& hits, const QueryFilter& filter = {}) const;
  /// Every collider overlapping the circle, in id order. `out` is cleared first.
  void OverlapCircleAll(Vec2 center, float radius, std::vector<Collider*>& out,
                        const QueryFilter& filter = {}) const;
  /// Every collider overlapping the box of `size` turned by `angle` degrees, in id order.
  void OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::vector<Collider*>& out,
                     const QueryFilter& filter = {}) const;
  /// The first collider (lowest id) containing the point, or null.
  Collider* OverlapPoint(Vec2 point, const QueryFilter& filter = {}) const;

  // ---- placement ----
  /// Places the bodies of `object` (its Rigidbody, or its body-less colliders)
  /// at its transform now instead of at the next step, so that queries see the
  /// move at once. Character motors call it after each move.
  void FollowTransform(Object& object);

  // ---- measuring ----
  /// Milliseconds the last Box2D step took by itself (its own profile).
  float lastSimulationMilliseconds() const;
  /// Steps taken so far.
  std::uint64_t stepCount() const;

  /// One step (see the file comment). Called by the scene.
  void FixedStep(float gameDelta) override;

  /// The internals, for the physics components.
  physics_detail::WorldCore& core() const { return *core_; }

 private:
  std::unique_ptr<physics_detail::WorldCore> core_;
};

}  // namespace engine
