/*
 * Keeps a body's settings in `def_` and passes changes on to the Box2D body while there is one.
 * WorldCore creates and removes that body on enable and disable, and sets `core_`, `body_` and
 * `record_`; `body_` is null while the body is out of the world. Settings made in that time wait
 * in `def_`, and velocities in the start fields, until WorldCore::StartBody applies them.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/WorldCore.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;
using physics_detail::ToB2Type;

Rigidbody::Rigidbody(BodyDef def) : def_(def) {}

Rigidbody::~Rigidbody() = default;

// Makes the record ahead of time, so that enabling the body later can take one from the free list.
void Rigidbody::Awake() { PhysicsWorld::Of(scene()).core().ReserveRecord(); }

void Rigidbody::OnEnable() { PhysicsWorld::Of(scene()).core().StartBody(*this); }

void Rigidbody::OnDisable() {
  // `core_` is null until the body has first been started, and then there is nothing to stop.
  if (core_) core_->StopBody(*this);
}

void Rigidbody::OnDestroy() {
  if (core_) core_->BodyDestroyed(*this);
}

void Rigidbody::SetBodyType(BodyType type) {
  if (type == def_.type) return;
  def_.type = type;
  if (!body_) return;
  body_->SetType(ToB2Type(type));
  // Box2D works the mass out from the fixtures again when the type changes, so a mass set by hand
  // must be put back.
  core_->ApplyMass(*this);
  body_->SetAwake(true);
}

void Rigidbody::SetGravityScale(float scale) {
  def_.gravityScale = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody::SetFixedRotation(bool fixed) {
  def_.fixedRotation = fixed;
  if (!body_) return;
  body_->SetFixedRotation(fixed);
  // Changing this flag also makes Box2D recompute the mass from the fixtures.
  core_->ApplyMass(*this);
}

void Rigidbody::SetLinearDamping(float damping) {
  def_.linearDamping = std::max(damping, 0.0f);
  if (body_) body_->SetLinearDamping(def_.linearDamping);
}

void Rigidbody::SetAngularDamping(float damping) {
  def_.angularDamping = std::max(damping, 0.0f);
  if (body_) body_->SetAngularDamping(def_.angularDamping);
}

float Rigidbody::mass() const {
  if (body_) return body_->GetMass();
  // Without a body, a `def_.mass` of 0 is returned as it is: the colliders' mass is known only
  // once they are attached.
  return def_.type == BodyType::Dynamic ? def_.mass : 0.0f;
}

void Rigidbody::SetMass(float mass) {
  def_.mass = std::max(mass, 0.0f);
  if (!body_) return;
  // Goes back to the mass from the fixtures first. ApplyMass does nothing for a mass of 0, so this
  // call alone restores the densities.
  body_->ResetMassData();
  core_->ApplyMass(*this);
}

Vec2 Rigidbody::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : startVelocity_; }

void Rigidbody::SetVelocity(Vec2 velocity) {
  if (body_)
    body_->SetLinearVelocity(ToB2(velocity));
  else
    startVelocity_ = velocity;
}

float Rigidbody::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : startAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
  if (body_)
    body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
  else
    startAngularVelocity_ = degreesPerSecond;
}

void Rigidbody::AddForce(Vec2 force, ForceMode mode) {
  // Forces are dropped while there is no body, unlike velocities, which are kept for the start.
  if (!body_) return;
  if (mode == ForceMode::Force)
    body_->ApplyForceToCenter(ToB2(force), true);
  else
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
  if (!body_) return;
  if (mode == ForceMode::Force)
    body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
  else
    body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
  if (!body_) return;
  if (mode == ForceMode::Force)
    body_->ApplyTorque(torque, true);
  else
    body_->ApplyAngularImpulse(torque, true);
}

// After the game moves the transform, this still gives the body's old place until the next step or
// FollowTransform.
Vec2 Rigidbody::position() const { return body_ ? FromB2(body_->GetPosition()) : transform().position(); }

float Rigidbody::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }

bool Rigidbody::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody::WakeUp() {
  if (body_) body_->SetAwake(true);
}

}  // namespace engine
