#pragma once
/// \file Rigidbody.h
/// A physics body on a scene object. The colliders of the object and of its
/// children (down to the next child with a body of its own) move with it.
///
/// Placement goes both ways: after each physics step the body's position and
/// rotation are written to its object's transform; when the game moves the
/// transform between steps, the body is placed there (a teleport) at the next
/// step. A body takes part while enabled on an active object; deactivating or
/// disabling it removes it from the world, and it comes back at rest.
///
/// All operations run on the game thread, outside physics steps.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;

namespace engine {

namespace physics_detail {
class WorldCore;
struct BodyRecord;
}  // namespace physics_detail

/// The settings a body starts with (all can be changed later).
struct BodyDef {
  BodyType type = BodyType::Dynamic;
  /// Multiplies the world's gravity for this body (dynamic bodies only).
  float gravityScale = 1.0f;
  /// No rotation from contacts or torque.
  bool fixedRotation = false;
  /// Slows linear and angular motion over time (0: none).
  float linearDamping = 0.0f;
  float angularDamping = 0.05f;
  /// Mass in mass units; 0 takes it from the colliders' areas and densities.
  float mass = 0.0f;
  /// Continuous collision against other dynamic bodies (fast small bodies).
  bool bullet = false;
  /// May fall asleep when at rest (it wakes when touched, pushed or placed).
  bool allowSleep = true;
};

class Rigidbody : public Component {
 public:
  explicit Rigidbody(BodyDef def = {});
  ~Rigidbody() override;

  // ---- kind and settings (see BodyDef) ----
  BodyType bodyType() const { return def_.type; }
  /// Changing the kind keeps position and velocity (a static body stops).
  void SetBodyType(BodyType type);
  float gravityScale() const { return def_.gravityScale; }
  void SetGravityScale(float scale);
  bool fixedRotation() const { return def_.fixedRotation; }
  void SetFixedRotation(bool fixed);
  float linearDamping() const { return def_.linearDamping; }
  void SetLinearDamping(float damping);
  float angularDamping() const { return def_.angularDamping; }
  void SetAngularDamping(float damping);
  /// The body's mass (from the colliders unless set; 0 for static and kinematic bodies).
  float mass() const;
  /// Sets the mass; 0 returns to the colliders' densities.
  void SetMass(float mass);

  // ---- motion ----
  /// Linear velocity, units/s. Set before the body is simulated, it applies when it starts.
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Angular velocity, degrees/s counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// Applies `force` at the centre of mass (no effect unless dynamic). A
  /// continuous force acts over the next step only.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  /// Applies `force` at a world point (it may also turn the body).
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
  /// Applies a torque (force times lever arm; an impulse in that unit times seconds).
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

  // ---- state ----
  /// World position and rotation (degrees) of the body; its object's while not simulated.
  Vec2 position() const;
  float rotation() const;
  /// True while the body is in the world (enabled on an active object).
  bool isSimulated() const { return body_ != nullptr; }
  /// A resting body may sleep (it is skipped by the solver until touched).
  bool IsAwake() const;
  void WakeUp();

  /// Enters the world at its object's placement, with its colliders.
  /// Makes room in its scene's world for its body (see Collider::Awake).
  void Awake() override;
  void OnEnable() override;
  /// Leaves the world; its colliders' contacts end with exits.
  void OnDisable() override;
  /// Hands its colliders to the next body up, or to bodies of their own.
  void OnDestroy() override;

 private:
  friend class physics_detail::WorldCore;

  BodyDef def_;
  Vec2 startVelocity_{};
  float startAngularVelocity_ = 0.0f;
  physics_detail::WorldCore* core_ = nullptr;
  b2Body* body_ = nullptr;
  physics_detail::BodyRecord* record_ = nullptr;
  bool dying_ = false;  ///< being destroyed: colliders look past it for another body
};

}  // namespace engine
