#pragma once
/// \file Transform.h
/// The placement of a scene object: local position, rotation (degrees,
/// counter-clockwise) and scale relative to its parent. A negative x scale
/// mirrors the object and everything under it, which is how facing is expressed.

#include "engine/core/Math.h"

namespace engine {

class Object;

/// A 2D affine matrix (column-major 2x2 plus translation).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1;  ///< x' = a*x + c*y + tx, y' = b*x + d*y + ty
  float tx = 0, ty = 0;

  /// Translation, then rotation (degrees), then scale: T * R * S.
  static Affine2 Compose(Vec2 position, float rotationDeg, Vec2 scale);
  Affine2 operator*(const Affine2& o) const;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 Inverse() const;
};

/// The transform owned by every Object. World values are computed through the
/// parent chain on demand, so they are always current.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) { localScale_ = s; }

  /// World position of the object's origin.
  Vec2 position() const;
  void SetPosition(Vec2 worldPosition);
  /// World rotation: the sum of the local rotations up the chain (degrees).
  float rotation() const;
  void SetRotation(float worldDegrees);
  /// World scale: the product of the local scales up the chain.
  Vec2 lossyScale() const;

  /// Moves the object by `delta` in world units.
  void Translate(Vec2 delta) { SetPosition(position() + delta); }
  /// The object's local x axis in world space (unit length).
  Vec2 right() const;
  Vec2 up() const;

  Affine2 localMatrix() const { return Affine2::Compose(localPosition_, localRotation_, localScale_); }
  Affine2 localToWorld() const;
  Vec2 TransformPoint(Vec2 local) const { return localToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return localToWorld().Inverse().Apply(world); }

  Object& object() const { return owner_; }

 private:
  Object& owner_;
  Vec2 localPosition_{};
  float localRotation_ = 0.0f;
  Vec2 localScale_{1.0f, 1.0f};
};

}  // namespace engine
