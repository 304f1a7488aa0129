#pragma once
/// \file CharacterMotor.h
/// The raycast character motor: moves a character by a displacement each
/// frame and resolves it against the level with rays instead of forces, so
/// that running, jumping and landing are exact and free of bounce.
///
/// The motor's body is the first BoxCollider on its object (it is looked up
/// at every move; without one the motor moves nothing and logs an error once).
/// Rays start `skinWidth` inside the box's edges: horizontal ones from the
/// side it moves to, vertical ones from the bottom or top, over the box's world
/// bounds (the box is treated as axis-aligned). It sees solid colliders only
/// (triggers never block) and none of its own object's or body's colliders.
///
///  - Walls: colliders on `platformMask` stop horizontal motion.
///  - Slopes: ground up to `slopeLimit` degrees is climbed at the same
///    horizontal speed and followed when walking down it; a grounded motor
///    also steps down small ledges instead of leaving the ground.
///  - One-way platforms (`oneWayPlatformMask`): never block sideways or from
///    below; they hold the character only when its feet come down onto them
///    from above. Setting `ignoreOneWayPlatformsThisFrame` for one move drops
///    it through the platforms under it, which stay ignored until it is clear of them.
///  - Moving platforms: while it stands on a collider whose object (or body
///    object) has the tag `movingPlatformTag`, each move first carries the
///    character by the platform's motion since the last move, unless the
///    character is already a child of the platform's object (then the
///    hierarchy carries it).
///
/// After the move the object is translated, the physics world follows at once
/// (FollowTransform), and `velocity()` is the displacement divided by the
/// tick's game delta (the carry of a platform not included). Game code calls
/// move() once per frame, on the game thread.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class BoxCollider;

class CharacterMotor : public Component {
 public:
  /// Makes room for a move's hits up front, so that moving allocates nothing.
  CharacterMotor();
  /// What the last move met.
  struct CollisionState {
    bool right = false;
    bool left = false;
    bool above = false;
    bool below = false;
    bool becameGroundedThisFrame = false;
    bool wasGroundedLastFrame = false;
    /// The move followed the ground down (a slope or a small step).
    bool movingDownSlope = false;
    /// Angle of the ground below (or of the slope climbed), degrees from level.
    float slopeAngle = 0.0f;
    /// Anything met on any side.
    bool hasCollision() const { return right || left || above || below; }
  };

  // ---- settings ----
  /// Inset of the ray origins from the box's edges (world units, > 0).
  float skinWidth = 0.02f;
  /// The steepest ground walked up and down, degrees (0..89).
  float slopeLimit = 50.0f;
  /// Layers of solid ground and walls.
  LayerMask platformMask = kAllLayers;
  /// Layers of one-way platforms (a layer in both masks counts as one-way).
  LayerMask oneWayPlatformMask = 0;
  /// Rays per side (at least 2 each).
  int horizontalRays = 8;
  int verticalRays = 4;
  /// The tag of platforms that carry whoever stands on them.
  std::string movingPlatformTag = "StoneMove";

  /// Set to fall through one-way platforms in the next move; the move clears it.
  bool ignoreOneWayPlatformsThisFrame = false;
  /// Runs after a move once for each collider that stopped it.
  std::function<void(const RaycastHit&)> onControllerCollided;

  // ---- moving ----
  /// Moves by `displacement` (world units), as far as the level allows.
  void move(Vec2 displacement);
  /// True when the last move ended on ground (it touched something below).
  bool isGrounded() const { return state_.below; }
  /// Displacement of the last move per second of game time (kept while the game is paused).
  Vec2 velocity() const { return velocity_; }
  const CollisionState& collisionState() const { return state_; }
  /// Forgets ground and platform (after the game placed the character somewhere else).
  void ResetState();

 private:
  BoxCollider* FindBox();
  Aabb BoxBounds(const BoxCollider& box) const;
  void CarryWithPlatform();
  void MoveHorizontally(Vec2& d, const Aabb& b);
  void MoveVertically(Vec2& d, const Aabb& b, bool wasGrounded);
  void StartPassingThrough(const Aabb& b, float reach);
  void ForgetPassedPlatforms(const Aabb& b);
  bool PassingThrough(const Collider& c) const;
  void NoteGround(const RaycastHit& hit);

  CollisionState state_;
  Vec2 velocity_{};
  float lastClimbAngle_ = -1.0f;  ///< the slope climbed in the last move, or -1
  ObjectRef platform_;
  Vec2 platformPosition_{};
  std::vector<std::uint32_t> passThrough_;  ///< ids of one-way platforms being fallen through
  std::vector<RaycastHit> hits_;            ///< blocking hits of the current move
  bool warnedNoBox_ = false;
};

}  // namespace engine
