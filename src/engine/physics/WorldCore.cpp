// The step: placing moved bodies, advancing Box2D, writing placements back.
#include "engine/physics/internal/WorldCore.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine::physics_detail {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Relative placements closer than this need no new shape.
bool Near(const Affine2& p, const Affine2& q) {
  constexpr float e = 1e-5f;
  return std::fabs(p.a - q.a) < e && std::fabs(p.b - q.b) < e && std::fabs(p.c - q.c) < e &&
         std::fabs(p.d - q.d) < e && std::fabs(p.tx - q.tx) < e && std::fabs(p.ty - q.ty) < e;
}

}  // namespace

WorldCore::WorldCore(Scene& scene, PhysicsSettings& settings)
    : scene_(scene), settings_(settings), world_(ToB2(settings.gravity())) {
  world_.SetContactFilter(this);
  world_.SetContactListener(this);
  matrixVersion_ = settings.matrixVersion();
}

WorldCore::~WorldCore() = default;

bool WorldCore::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  if (fixtureA->IsSensor() || fixtureB->IsSensor()) return false;
  const Collider* a = ColliderOf(fixtureA);
  const Collider* b = ColliderOf(fixtureB);
  return a && b && settings_.LayersCollide(a->layer_, b->layer_);
}

bool WorldCore::Accepts(const Collider& c, const QueryFilter& filter) const {
  if (!c.registered_ || (filter.mask & LayerBit(c.object().layer())) == 0) return false;
  if (c.isTrigger_ && !filter.hitTriggers) return false;
  if (filter.ignore) {
    if (&c.object() == filter.ignore || c.object().IsChildOf(*filter.ignore)) return false;
    if (c.rigidbody_ && &c.rigidbody_->object() == filter.ignore) return false;
  }
  return true;
}

bool WorldCore::Unloading() const {
  // The scene manager lets go of a scene before tearing it down, so a world
  // whose runtime has no active scene belongs to a scene being unloaded.
  return scene_.runtime().scenes().active() == nullptr;
}

void WorldCore::Step(float dt) {
  if (settings_.matrixVersion() != matrixVersion_) RefilterAll();
  PreSync();
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  ++steps_;
  WriteBack();
  FindContacts();
  DeliverAll();
}

void WorldCore::PreSync() {
  reattach_.clear();
  rebuild_.clear();
  for (BodyRecord* record : bodies_) {
    TeleportIfMoved(*record);
    record->stepStart = record->body->GetTransform();
    for (Collider* c : record->colliders) {
      if (ChainChanged(*c)) {
        reattach_.push_back(c);
        continue;
      }
      if (int layer = c->object().layer(); layer != c->layer_) {
        // A trigger's proxies move to the tree of its new layer.
        if (c->isTrigger_) RemoveTriggerProxies(*c);
        c->layer_ = layer;
        if (c->isTrigger_) AddTriggerProxies(*c);
        for (b2Fixture* f : c->fixtures_) f->Refilter();
        record->dirty = true;
      }
      if (!Near(ShapeToBody(*c, *record), c->shapeToBody_)) rebuild_.push_back(c);
    }
  }
  // Reattaching may add or drop body records: done after the walk over them.
  for (Collider* c : reattach_) {
    Detach(*c);
    Attach(*c);
  }
  for (Collider* c : rebuild_) Rebuild(*c);
}

void WorldCore::WriteBack() {
  for (BodyRecord* record : bodies_) {
    b2Body* body = record->body;
    // Only what the step moved: a resting body leaves its object where the game
    // or the hierarchy (a rider on a platform) has put it.
    if (!record->rigidbody || SamePose(body->GetTransform(), record->stepStart)) continue;
    Transform& t = record->object->transform();
    t.SetPosition(FromB2(body->GetPosition()));
    if (!body->IsFixedRotation()) t.SetRotation(body->GetAngle() * kRadToDeg);
    // Keep what the transform reads back, so that only a move by the game differs next step.
    record->syncedPosition = t.position();
    record->syncedRotation = t.rotation();
  }
}

void WorldCore::RefilterAll() {
  matrixVersion_ = settings_.matrixVersion();
  for (BodyRecord* record : bodies_) {
    for (Collider* c : record->colliders)
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    record->dirty = true;
  }
}

}  // namespace engine::physics_detail
