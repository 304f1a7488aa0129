// Bodies, colliders and their Box2D fixtures: creating, attaching, rebuilding.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/internal/WorldCore.h"

namespace engine::physics_detail {

namespace {

// Points closer than this are one point (Box2D refuses shorter edges).
constexpr float kWeld = 1.5f * b2_linearSlop;
// Convex pieces with less area than this are slivers, not shapes.
constexpr float kMinTwiceArea = 2e-6f;

// Drops points closer than kWeld to the one kept before (and, for loops, the
// last to the first), in place.
void Weld(std::vector<Vec2>& pts, bool closed) {
  // Each point is measured against the last one kept, not the last one seen, so a dense run cannot
  // vanish as a whole. With points at 0, 0.6 and 1.2 times kWeld, the middle one goes and the
  // third stays.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pts.size(); ++i)
    if (kept == 0 || (pts[i] - pts[kept - 1]).Length() > kWeld) pts[kept++] = pts[i];
  pts.resize(kept);
  if (closed)
    while (pts.size() > 1 && (pts.back() - pts.front()).Length() <= kWeld) pts.pop_back();
}

// Lends a scratch list for the length of a call; a nested call (contact
// handlers may reach back into the world) gets a fresh one instead.
class Borrowed {
 public:
  // Swapping leaves the pool empty, so a nested borrower starts with an empty list and cannot
  // disturb this one. The capacity returns to the pool at the end.
  explicit Borrowed(std::vector<Collider*>& pool) : pool_(pool) {
    list.swap(pool_);
    list.clear();
  }
  ~Borrowed() {
    list.clear();
    list.swap(pool_);
  }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
  std::vector<Collider*> list;

 private:
  std::vector<Collider*>& pool_;
};

// The longer of the two scaled axes. Box2D has no ellipses, so under a scale of (2, 3) a circle of
// radius 0.5 gets radius 1.5.
float ScaleOf(const Affine2& m) {
  return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

}  // namespace

// ---------------------------------------------------------------- records

namespace {
std::unique_ptr<BodyRecord> MakeRecord() {
  auto record = std::make_unique<BodyRecord>();
  record->colliders.reserve(4);  // records are reused by bodies of every kind: room for most
  return record;
}
}  // namespace

// Counts one more body and adds a record only when the count passes the records that exist: with 3
// records, the third reservation adds none and the fourth adds one. The id table grows by
// doubling: at 7 reservations and a capacity of 8 it is enlarged to 16.
void WorldCore::ReserveRecord() {
  // Room in the id table too: a pooled collider takes its id on its first entry, in play.
  if (known_.capacity() <= reservedRecords_ + 1) known_.reserve(2 * (reservedRecords_ + 1));
  if (++reservedRecords_ <= records_.size()) return;
  records_.push_back(MakeRecord());
  freeRecords_.push_back(records_.back().get());
}

// Takes a free record if there is one, and creates a Box2D body at the object's placement. The
// caller still has to link the rigidbody or collider to the record.
BodyRecord* WorldCore::NewRecord(Object& object, Rigidbody* rigidbody, b2BodyType type) {
  BodyRecord* record;
  if (!freeRecords_.empty()) {
    record = freeRecords_.back();
    freeRecords_.pop_back();
  } else {
    records_.push_back(MakeRecord());
    record = records_.back().get();
  }
  Transform& t = object.transform();
  b2BodyDef def;
  def.type = type;
  def.position = ToB2(t.position());
  def.angle = t.rotation() * kDegToRad;
  // The body carries its record's address, so the record must stay at that address while the body
  // lives; the list owns records by pointer and can grow without moving them.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(record);
  if (rigidbody) {
    const BodyDef& d = rigidbody->def_;
    def.gravityScale = d.gravityScale;
    def.fixedRotation = d.fixedRotation;
    def.linearDamping = d.linearDamping;
    def.angularDamping = d.angularDamping;
    def.bullet = d.bullet;
    def.allowSleep = d.allowSleep;
  }
  record->body = world_.CreateBody(&def);
  record->object = &object;
  record->rigidbody = rigidbody;
  record->colliders.clear();
  // Remembering the placement just used keeps TeleportIfMoved from taking the new body for one the
  // game has moved.
  record->syncedPosition = t.position();
  record->syncedRotation = t.rotation();
  record->checked = record->body->GetTransform();
  record->stepStart = record->checked;
  record->dirty = true;
  record->slot = bodies_.size();
  bodies_.push_back(record);
  return record;
}

// Returns the record to the free list. Colliders must have given up their fixtures first, because
// destroying the body also destroys the fixtures on it and would leave their pointers dangling.
void WorldCore::FreeRecord(BodyRecord* record) {
  world_.DestroyBody(record->body);
  record->body = nullptr;
  record->object = nullptr;
  record->rigidbody = nullptr;
  record->colliders.clear();
  // Fills the gap with the last body, so removal does not shift the others. The order of `bodies_`
  // changes, and the moved record needs its new slot. If the record is itself the last, this
  // changes nothing.
  BodyRecord* last = bodies_.back();
  bodies_[record->slot] = last;
  last->slot = record->slot;
  bodies_.pop_back();
  freeRecords_.push_back(record);
}

// ---------------------------------------------------------------- colliders

Rigidbody* WorldCore::FindBody(const Object& object) const {
  // The search starts at the object itself and the nearest body wins. A body that is switched off
  // still counts, so its colliders wait for it and do not join one further up; only a dying body
  // is passed over.
  for (const Object* o = &object; o; o = o->parent())
    for (const auto& component : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && !rb->dying_) return rb;
  return nullptr;
}

void WorldCore::Register(Collider& c) {
  if (c.registered_) return;
  if (c.id_ == 0) {
    // The id is also the index in `known_`, so both must grow together. A collider gets its id on
    // first entry and keeps it when it leaves and comes back.
    c.id_ = ++lastId_;
    known_.push_back(&c);
    c.core_ = this;
  }
  c.registered_ = true;
  ++c.generation_;
  Attach(c);
}

// The flag is cleared first and contacts end last, so handlers that run then find the collider
// already out of the world.
void WorldCore::Unregister(Collider& c) {
  if (!c.registered_) return;
  c.registered_ = false;
  Detach(c);
  EndContacts(c);
}

void WorldCore::Forget(Collider& c) {
  if (c.registered_) {
    c.registered_ = false;
    Detach(c);
    EndTriggerPairsOf(c, nullptr);
    ErasePairsOf(solids_, c);
  }
  // The slot is emptied, not erased, because the ids of later colliders are indexes into the
  // table.
  if (c.id_ < known_.size()) known_[c.id_] = nullptr;
}

// Three outcomes: the collider joins the record of its nearest body, waits without a record while
// that body is switched off, or gets a static body of its own if there is none above it.
void WorldCore::Attach(Collider& c) {
  Rigidbody* rb = FindBody(c.object());
  c.rigidbody_ = rb;
  BodyRecord* record = nullptr;
  if (rb) {
    if (!rb->body_) return;  // the body is switched off: the collider waits for it
    record = rb->record_;
  } else {
    record = NewRecord(c.object(), nullptr, b2_staticBody);
  }
  c.record_ = record;
  record->colliders.push_back(&c);
  BuildFixtures(c);
}

// Takes the collider out of its body but leaves its contact pairs to the caller; that lets
// ReattachSubtree move a collider without ending contacts. Also works for a collider that has no
// record.
void WorldCore::Detach(Collider& c) {
  // Has to come before FreeRecord, which destroys the body these fixtures belong to.
  DestroyFixtures(c);
  if (BodyRecord* record = c.record_) {
    std::erase(record->colliders, &c);
    if (!record->rigidbody)
      FreeRecord(record);
    else
      ApplyMass(*record->rigidbody);
  }
  c.record_ = nullptr;
  c.rigidbody_ = nullptr;
  c.chain_.clear();
}

// Makes the fixtures again on the same body. A collider still waiting for its body is skipped,
// since Attach builds it from its current state later.
void WorldCore::Rebuild(Collider& c) {
  if (!c.registered_ || !c.record_) return;
  DestroyFixtures(c);
  BuildFixtures(c);
}

Affine2 WorldCore::ShapeToBody(const Collider& c, const BodyRecord& record) const {
  const Transform& bodyT = record.object->transform();
  if (&c.object() == record.object && !record.object->parent()) {
    // A root object's own body: only its scale is left (the usual case, without trigonometry).
    Vec2 s = bodyT.localScale();
    return {s.x, 0.0f, 0.0f, s.y, 0.0f, 0.0f};
  }
  // The body pose leaves scale out because Box2D bodies have none; the scale of the object and its
  // parents ends up in the fixture points. With the body at (5, 0) and an unrotated child at (7,
  // 0), the child's origin maps to (2, 0).
  Affine2 bodyPose = Affine2::Compose(bodyT.position(), bodyT.rotation(), {1.0f, 1.0f});
  return bodyPose.Inverse() * c.object().transform().localToWorld();
}

// Compares the object and its ancestors with the list BuildFixtures stored. The final size check
// catches a shorter chain: a child moved to the root has 1 entry against the stored 2.
bool WorldCore::ChainChanged(const Collider& c) const {
  std::size_t i = 0;
  for (const Object* o = &c.object(); o; o = o->parent(), ++i)
    if (i >= c.chain_.size() || c.chain_[i] != o) return true;
  return i != c.chain_.size();
}

void WorldCore::BuildFixtures(Collider& c) {
  BodyRecord& record = *c.record_;
  c.layer_ = c.object().layer();
  c.chain_.clear();
  for (const Object* o = &c.object(); o; o = o->parent()) c.chain_.push_back(o);
  c.shapeToBody_ = ShapeToBody(c, record);
  c.DescribeShape(c.shape_);
  // Runs before the fixtures are created, so that those of a body-less trigger go onto a disabled
  // body and get no broad-phase proxies.
  MatchBodyToCollider(record, c);
  CreateFixtures(c, c.shape_, c.shapeToBody_);
  if (c.isTrigger_) AddTriggerProxies(c);
  if (c.fixtures_.empty() && c.shape_.kind != ColliderShape::Kind::None && !c.warnedEmpty_) {
    c.warnedEmpty_ = true;
    scene_.log().Warning("Collider on " + c.object().name() + " has no usable shape");
  }
  // Adding fixtures with density makes Box2D recompute the mass, which would override one set by
  // hand.
  if (record.rigidbody) ApplyMass(*record.rigidbody);
  record.dirty = true;
  if (record.body->GetType() != b2_staticBody) record.body->SetAwake(true);
}

void WorldCore::MatchBodyToCollider(BodyRecord& record, const Collider& c) {
  // Box2D makes no contacts for triggers (the world finds their overlaps
  // itself, in its tree of triggers), so the own body of a body-less trigger
  // stays out of Box2D's broad-phase: moving it each tick costs Box2D nothing.
  if (record.rigidbody) return;
  bool solid = !c.isTrigger_;
  // Switching the whole body off is possible because a body without a rigidbody holds just this
  // one collider.
  if (record.body->IsEnabled() != solid) record.body->SetEnabled(solid);
}

void WorldCore::DestroyFixtures(Collider& c) {
  // The trees hold pointers to the fixtures, so their proxies must go before the fixtures do.
  RemoveTriggerProxies(c);
  for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
  c.fixtures_.clear();
  if (c.record_) c.record_->dirty = true;
}

void WorldCore::CreateFixtures(Collider& c, const ColliderShape& shape, const Affine2& toBody) {
  b2Body* body = c.record_->body;
  b2FixtureDef def;
  def.density = c.density_;
  def.friction = c.friction_;
  def.restitution = c.restitution_;
  def.isSensor = c.isTrigger_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  // Box2D clones the shape in CreateFixture, so the callers' local shapes may end right after this
  // call.
  auto add = [&](const b2Shape& s) {
    def.shape = &s;
    c.fixtures_.push_back(body->CreateFixture(&def));
  };
  points_.clear();
  for (Vec2 p : shape.points) points_.push_back(toBody.Apply(p));
  switch (shape.kind) {
    case ColliderShape::Kind::None:
      break;
    case ColliderShape::Kind::Circle: {
      float radius = shape.radius * ScaleOf(toBody);
      // Rejects a NaN radius too. The collider then has no fixtures, and BuildFixtures warns about
      // it once.
      if (!(radius > b2_linearSlop)) break;
      b2CircleShape circle;
      circle.m_p = ToB2(toBody.Apply(shape.center));
      circle.m_radius = radius;
      add(circle);
      break;
    }
    case ColliderShape::Kind::Polygon: {
      if (!DecomposeConvex(points_, b2_maxPolygonVertices, kWeld, pieces_)) break;
      for (const auto& piece : pieces_) {
        // The area is signed, so a clockwise piece is skipped as well as a sliver.
        if (TwiceSignedArea(piece) < kMinTwiceArea) continue;
        // The array has room only because DecomposeConvex was given this same vertex limit.
        b2Vec2 v[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < piece.size(); ++i) v[i] = ToB2(piece[i]);
        b2PolygonShape polygon;
        polygon.Set(v, static_cast<int32>(piece.size()));
        add(polygon);
      }
      break;
    }
    case ColliderShape::Kind::Polyline: {
      Weld(points_, false);
      // Makes one edge fewer than there are points: 4 points give 3 edges, and 0 or 1 point gives
      // none. Writing `i + 1` avoids the unsigned wrap of `size() - 1` on an empty list.
      for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToB2(points_[i]), ToB2(points_[i + 1]));
        add(edge);
      }
      break;
    }
    case ColliderShape::Kind::Loop: {
      Weld(points_, true);
      if (points_.size() < 3 || std::fabs(TwiceSignedArea(points_)) < kMinTwiceArea) break;
      // Box2D's chains collide on one side only, and counter-clockwise order turns that side
      // outward. The points (0, 0), (0, 1), (1, 1), (1, 0) run clockwise, with a doubled area of
      // -2, and are reversed.
      if (TwiceSignedArea(points_) < 0) std::reverse(points_.begin(), points_.end());
      std::vector<b2Vec2> v;
      v.reserve(points_.size());
      for (Vec2 p : points_) v.push_back(ToB2(p));
      b2ChainShape chain;
      chain.CreateLoop(v.data(), static_cast<int32>(v.size()));
      add(chain);
      break;
    }
  }
}

// Files one proxy per child, fixture by fixture. MoveTriggerProxies walks in the same order to
// match proxies to children, so the two loops must stay alike. Child counts come from the shape
// because fixtures on a disabled body have no proxies of their own.
void WorldCore::AddTriggerProxies(Collider& c) {
  for (b2Fixture* f : c.fixtures_)
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
      c.triggerProxies_.push_back(TreeOf(c).CreateProxy(BoxOf(*f, child), f));
  if (c.triggerProxies_.empty()) return;
  std::size_t layer = TreeLayer(c);
  triggerProxyCounts_[layer] += static_cast<int>(c.triggerProxies_.size());
  filledLayers_ |= LayerMask{1} << layer;
}

void WorldCore::MoveTriggerProxies(Collider& c, b2Vec2 displacement) {
  // The displacement lets the tree widen boxes ahead of steady motion instead of re-inserting each step.
  std::size_t i = 0;
  for (b2Fixture* f : c.fixtures_)
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
      TreeOf(c).MoveProxy(c.triggerProxies_[i++], BoxOf(*f, child), displacement);
}

void WorldCore::RemoveTriggerProxies(Collider& c) {
  if (c.triggerProxies_.empty()) return;
  for (int32 proxy : c.triggerProxies_) TreeOf(c).DestroyProxy(proxy);
  std::size_t layer = TreeLayer(c);
  // The layer's bit goes only with its last proxy. If layer 3 holds 5 + 2 proxies, removing the 5
  // leaves the bit set and removing the 2 clears it.
  if ((triggerProxyCounts_[layer] -= static_cast<int>(c.triggerProxies_.size())) == 0)
    filledLayers_ &= ~(LayerMask{1} << layer);
  c.triggerProxies_.clear();
}

// ---------------------------------------------------------------- bodies

void WorldCore::ApplyMass(Rigidbody& rb) {
  // A set mass of 0 means the colliders decide, so Box2D's own result stands.
  if (!rb.body_ || rb.body_->GetType() != b2_dynamicBody || rb.def_.mass <= 0.0f) return;
  b2MassData data;
  rb.body_->GetMassData(&data);
  // Turning inertia grows in step with the mass: fixtures giving mass 2 and inertia 3, with a set
  // mass of 6, end at inertia 9. A second call changes nothing, as the ratio is then 1. The check
  // avoids dividing by 0 on a body without mass.
  if (data.mass > 0.0f) data.I *= rb.def_.mass / data.mass;
  data.mass = rb.def_.mass;
  rb.body_->SetMassData(&data);
}

void WorldCore::StartBody(Rigidbody& rb) {
  if (rb.body_) return;
  rb.core_ = this;
  BodyRecord* record = NewRecord(rb.object(), &rb, ToB2Type(rb.def_.type));
  rb.body_ = record->body;
  rb.record_ = record;
  rb.body_->SetLinearVelocity(ToB2(rb.startVelocity_));
  rb.body_->SetAngularVelocity(rb.startAngularVelocity_ * kDegToRad);
  // Start velocities are used once, so a body that is stopped and started again comes back at
  // rest.
  rb.startVelocity_ = {};
  rb.startAngularVelocity_ = 0.0f;
  // Needs `body_` and `record_` set above, since Attach reads both to find the new body. The
  // ApplyMass after it covers a body with no colliders, for which no fixtures are built.
  ReattachSubtree(rb.object(), &rb);
  ApplyMass(rb);
}

void WorldCore::StopBody(Rigidbody& rb) {
  BodyRecord* record = rb.record_;
  if (!record) return;
  Borrowed ended(scratch_);
  // Works on a copy, because Detach erases from the record's own list.
  ended.list = record->colliders;
  for (Collider* c : ended.list) {
    Detach(*c);
    c->rigidbody_ = &rb;  // waits for the body to come back
  }
  FreeRecord(record);
  // Cleared before contacts end, so handlers already see a body that is not simulated.
  rb.body_ = nullptr;
  rb.record_ = nullptr;
  for (Collider* c : ended.list)
    if (Known(c->id_) == c) EndContacts(*c);
}

void WorldCore::BodyDestroyed(Rigidbody& rb) {
  // Set first so that FindBody passes over this body below, and its colliders find the next one up
  // or get bodies of their own. StopBody returns at once if the body was already switched off.
  rb.dying_ = true;
  StopBody(rb);
  ReattachSubtree(rb.object(), nullptr);
}

void WorldCore::ReattachSubtree(Object& root, const Rigidbody* only) {
  // Colliders whose nearest body is now another one move to it, keeping their contacts.
  Borrowed found(scratch_);
  root.GetComponentsInChildren(found.list);
  for (Collider* c : found.list) {
    if (!c->registered_) continue;
    Rigidbody* want = FindBody(c->object());
    // When a body starts, only colliders that belong to it are touched; those under a nearer body
    // stay where they are.
    if (only && want != only) continue;
    // With a body above it, a collider is in place if it shares that body's live record; without
    // one, if it has a record of its own. A collider whose body is switched off counts as not
    // placed, and Attach then only notes whom it waits for.
    bool placed =
        want ? (want->body_ && c->record_ == want->record_) : (c->record_ && !c->record_->rigidbody);
    if (placed && c->rigidbody_ == want) continue;
    Detach(*c);
    Attach(*c);
  }
}

void WorldCore::TeleportIfMoved(BodyRecord& record) {
  const Transform& t = record.object->transform();
  Vec2 position = t.position();
  float rotation = t.rotation();
  // Exact comparison works here because the synced values are plain copies of what the transform
  // returned; even the smallest move by the game counts as a teleport.
  if (position == record.syncedPosition && rotation == record.syncedRotation) return;
  b2Vec2 from = record.body->GetPosition();
  record.body->SetTransform(ToB2(position), rotation * kDegToRad);
  record.syncedPosition = position;
  record.syncedRotation = rotation;
  if (record.body->GetType() != b2_staticBody) record.body->SetAwake(true);
  // Queries look for triggers in the tree of triggers: it follows at once too.
  for (Collider* c : record.colliders)
    if (c->isTrigger_) MoveTriggerProxies(*c, record.body->GetPosition() - from);
}

// Places the object's own body and the body-less colliders at or below it. Rigidbodies on child
// objects are not placed here.
void WorldCore::Follow(Object& object) {
  for (const auto& component : object.components())
    if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->record_)
      TeleportIfMoved(*rb->record_);
  Borrowed found(scratch_);
  object.GetComponentsInChildren(found.list);
  for (Collider* c : found.list)
    if (c->record_ && !c->record_->rigidbody) TeleportIfMoved(*c->record_);
}

}  // namespace engine::physics_detail
