/*
 * Stores the settings of colliders and turns them into geometry for the physics world. Setters
 * that alter the fixtures' build store the value first and then call ShapeChanged, which asks the
 * world core for a rebuild; while core_ is null the value is only stored. Each shape class
 * describes itself in its object's local space with the offset added, and reports kind None when
 * its numbers enclose nothing usable. Bounds and point tests read the live fixtures, not the
 * stored settings.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/WorldCore.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

Collider::Collider(Vec2 offset) : offset_(offset) {
  fixtures_.reserve(2);
  triggerProxies_.reserve(2);
  chain_.reserve(4);
  shape_.points.reserve(4);
}

Collider::~Collider() {
  // The derived shape is already destroyed here, so nothing reached from Forget may call
  // DescribeShape.
  if (core_) core_->Forget(*this);
}

void Collider::Awake() { PhysicsWorld::Of(scene()).core().ReserveRecord(); }

void Collider::OnEnable() { PhysicsWorld::Of(scene()).core().Register(*this); }

void Collider::OnDisable() {
  if (core_) core_->Unregister(*this);
}

void Collider::OnDestroy() {
  if (core_) core_->FlushExits(*this);
}

void Collider::ShapeChanged() {
  if (core_) core_->Rebuild(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  ShapeChanged();
}

void Collider::SetDensity(float density) {
  // Negative input becomes 0. Unlike SetOffset, this rebuilds even when the value is unchanged.
  density_ = std::max(density, 0.0f);
  ShapeChanged();
}

void Collider::SetFriction(float friction) {
  friction_ = std::max(friction, 0.0f);
  // Friction does not affect geometry or mass, so it is written to the live fixtures without a
  // rebuild.
  for (b2Fixture* f : fixtures_) f->SetFriction(friction_);
}

void Collider::SetRestitution(float restitution) {
  restitution_ = std::max(restitution, 0.0f);
  for (b2Fixture* f : fixtures_) f->SetRestitution(restitution_);
}

Aabb Collider::bounds() const {
  // Without fixtures the result is a zero-size box at the object's position, with the collider's
  // offset left out.
  if (fixtures_.empty()) {
    Vec2 at = object().transform().position();
    return {at, at};
  }
  b2AABB all;  // replaced by the first child box below; zeroed for the compiler
  all.lowerBound.SetZero();
  all.upperBound.SetZero();
  bool first = true;
  for (const b2Fixture* f : fixtures_) {
    const b2Shape* shape = f->GetShape();
    // One collider may span several fixtures, and a chain shape has one child per segment, so the
    // boxes of all of them are joined.
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      b2AABB box;
      shape->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
      // A circle's m_radius is its real size and must stay in the box; for other shapes it is only
      // the skin, so a side at 0.5 reported as 0.5 + skin returns to 0.5.
      if (shape->GetType() != b2Shape::e_circle) {
        // Polygons and edges carry a thin contact skin; the bounds are of the shape itself.
        b2Vec2 skin(shape->m_radius, shape->m_radius);
        box.lowerBound += skin;
        box.upperBound -= skin;
      }
      // Combining with the zeroed start value would pull the world origin in: a box spanning 5 to
      // 6 would come out as 0 to 6.
      if (first)
        all = box;
      else
        all.Combine(box);
      first = false;
    }
  }
  return {FromB2(all.lowerBound), FromB2(all.upperBound)};
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
  // Gives false without fixtures, and Box2D's edge and chain shapes contain no point.
  return std::any_of(fixtures_.begin(), fixtures_.end(),
                     [&](const b2Fixture* f) { return f->TestPoint(ToB2(worldPoint)); });
}

// ---------------------------------------------------------------- shapes

BoxCollider::BoxCollider(Vec2 size, Vec2 offset) : Collider(offset), size_(size) {}

void BoxCollider::SetSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  ShapeChanged();
}

void BoxCollider::SetSizeAndOffset(Vec2 size, Vec2 offset) {
  if (size == size_ && offset == this->offset()) return;
  // Stored before SetOffset runs, so that its rebuild already sees the new size.
  size_ = size;
  // SetOffset rebuilds only on a change; make sure one rebuild happens either way.
  if (offset != this->offset())
    SetOffset(offset);
  else
    ShapeChanged();
}

void BoxCollider::DescribeShape(ColliderShape& out) const {
  out.points.clear();
  // Written as a negated comparison so that NaN sides are rejected too.
  if (!(size_.x > 0.0f) || !(size_.y > 0.0f)) {
    out.kind = ColliderShape::Kind::None;
    return;
  }
  Vec2 h = size_ * 0.5f, c = offset();
  out.kind = ColliderShape::Kind::Polygon;
  // Corners run counter-clockwise from the lower left: size (2, 1) with offset (0.5, 0) gives
  // (-0.5, -0.5), (1.5, -0.5), (1.5, 0.5), (-0.5, 0.5).
  out.points.insert(out.points.end(),
                    {c + Vec2{-h.x, -h.y}, c + Vec2{h.x, -h.y}, c + h, c + Vec2{-h.x, h.y}});
}

CircleCollider::CircleCollider(float radius, Vec2 offset) : Collider(offset), radius_(radius) {}

void CircleCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider::DescribeShape(ColliderShape& out) const {
  out.points.clear();
  out.kind = radius_ > 0.0f ? ColliderShape::Kind::Circle : ColliderShape::Kind::None;
  // Centre and radius are filled in even for kind None, so a reader must check the kind first.
  out.center = offset();
  out.radius = radius_;
}

PolygonCollider::PolygonCollider(std::vector<Vec2> points, Vec2 offset)
    : Collider(offset), points_(std::move(points)) {}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider::DescribeShape(ColliderShape& out) const {
  out.points.clear();
  out.kind = points_.size() >= 3 ? ColliderShape::Kind::Polygon : ColliderShape::Kind::None;
  for (Vec2 p : points_) out.points.push_back(p + offset());
}

EdgeCollider::EdgeCollider(std::vector<Vec2> points, bool loop, Vec2 offset)
    : Collider(offset), points_(std::move(points)), loop_(loop) {}

void EdgeCollider::SetPoints(std::vector<Vec2> points, bool loop) {
  points_ = std::move(points);
  loop_ = loop;
  ShapeChanged();
}

void EdgeCollider::DescribeShape(ColliderShape& out) const {
  out.points.clear();
  // Two points make a polyline, but with loop set they give None, since a closed outline needs
  // three.
  std::size_t needed = loop_ ? 3 : 2;
  out.kind = points_.size() < needed ? ColliderShape::Kind::None
             : loop_                 ? ColliderShape::Kind::Loop
                                     : ColliderShape::Kind::Polyline;
  for (Vec2 p : points_) out.points.push_back(p + offset());
}

}  // namespace engine
