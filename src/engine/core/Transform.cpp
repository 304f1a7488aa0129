/*
 * Converts between local and world placement by walking the parent chain on each call. Nothing is
 * cached, so a change to a parent shows in the next read. The world setters store local values
 * worked out from the parent's current placement; a parent that moves later carries the object
 * along.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

namespace engine {

Affine2 Affine2::Compose(Vec2 position, float rotationDeg, Vec2 scale) {
  if (rotationDeg == 0.0f) {
    // Most objects are not turned: the numbers cos and sin give for ±0 (sin
    // keeps the zero's sign), without the library calls.
    float sn = rotationDeg * kDegToRad;
    return {scale.x, sn * scale.x, -sn * scale.y, scale.y, position.x, position.y};
  }
  float r = rotationDeg * kDegToRad, cs = std::cos(r), sn = std::sin(r);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

// The product applies `o` first and this matrix second, so localToWorld multiplies each parent in
// from the left.
Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + c * o.b,          b * o.a + d * o.b,          a * o.c + c * o.d,
          b * o.c + d * o.d,          a * o.tx + c * o.ty + tx,   b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
  float det = a * d - b * c;
  // A scale of 0 on either axis cannot be undone; the identity is returned instead of dividing by
  // zero.
  if (std::fabs(det) < 1e-12f) return {};
  float inv = 1.0f / det;
  Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine2 Transform::localToWorld() const {
  Affine2 m = localMatrix();
  for (Object* p = owner_.parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
  return m;
}

Vec2 Transform::position() const {
  Object* p = owner_.parent();
  return p ? p->transform().localToWorld().Apply(localPosition_) : localPosition_;
}

// With a parent at (10, 0) scaled by 2, world (14, 0) is stored as local (2, 0).
void Transform::SetPosition(Vec2 worldPosition) {
  Object* p = owner_.parent();
  localPosition_ = p ? p->transform().localToWorld().Inverse().Apply(worldPosition) : worldPosition;
}

float Transform::rotation() const {
  float r = localRotation_;
  for (Object* p = owner_.parent(); p; p = p->parent()) r += p->transform().localRotation();
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  Object* p = owner_.parent();
  localRotation_ = p ? worldDegrees - p->transform().rotation() : worldDegrees;
}

Vec2 Transform::lossyScale() const {
  Vec2 s = localScale_;
  for (Object* p = owner_.parent(); p; p = p->parent()) {
    s.x *= p->transform().localScale().x;
    s.y *= p->transform().localScale().y;
  }
  return s;
}

// Mirroring shows here but not in rotation(): an x scale of -1 gives (-1, 0) at 0 degrees.
Vec2 Transform::right() const { return localToWorld().ApplyVector({1, 0}).Normalized(); }
Vec2 Transform::up() const { return localToWorld().ApplyVector({0, 1}).Normalized(); }

}  // namespace engine
