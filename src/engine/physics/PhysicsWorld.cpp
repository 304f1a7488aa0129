/*
 * Hands stepping, gravity and body placement to the scene's WorldCore, and answers ray and overlap
 * queries itself. A query gathers candidates by bounding box, applies the filter, then tests the
 * exact shape. Rays walk Box2D's broad-phase for solid fixtures and, if the filter wants triggers,
 * the world's own trigger trees; hits go to a sink that keeps the nearest or all of them. Overlap
 * queries collect fixtures into one scratch list shared through the core, so its contents last
 * only until the next such query.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/WorldCore.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;
using physics_detail::WorldCore;

namespace {

// Walks the broad-phase along a ray and tests the shape of each collider the
// filter accepts; filtered colliders (other characters, triggers) are passed
// over before any shape test. `Sink::Report` gets each hit and returns the
// fraction to clip the ray to.
template <class Sink>
class FilteredRay {
 public:
  FilteredRay(const WorldCore& core, const QueryFilter& filter, Sink& sink)
      : broadPhase_(core.world().GetContactManager().m_broadPhase),
        core_(core),
        filter_(filter),
        sink_(sink) {}
  /// Solid fixtures, from Box2D's broad-phase.
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase_.GetUserData(proxyId));
    if (proxy->fixture->IsSensor()) return input.maxFraction;  // met in the tree of triggers
    return Test(*proxy->fixture, proxy->childIndex, input);
  }
  // Solids go first, then triggers, and both passes start from the same unclipped `input`. A solid
  // hit at 0.3 does not shorten the trigger pass, so the sink has to settle which hit is nearer.
  void Cast(Vec2 start, Vec2 end) {
    b2RayCastInput input;
    input.p1 = ToB2(start);
    input.p2 = ToB2(end);
    input.maxFraction = 1.0f;
    broadPhase_.RayCast(this, input);
    if (!filter_.hitTriggers) return;
    // Every tree: an object's layer may have changed since its collider was
    // filed (the filter reads the layer it has now).
    core_.ForEachTriggerTree(kAllLayers, [&](const b2DynamicTree& tree) {
      TriggerPass triggers{*this, tree};
      tree.RayCast(&triggers, input);
    });
  }

 private:
  /// Trigger fixtures, from the world's tree of triggers (each proxy one child).
  struct TriggerPass {
    FilteredRay& ray;
    const b2DynamicTree& tree;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
      auto* fixture = static_cast<b2Fixture*>(tree.GetUserData(proxyId));
      float clip = input.maxFraction;
      // The tree stores the fixture but not which child the proxy stands for, so every child is
      // tested, each from the clip the one before it left. Repeated hits do no harm: NearestHit
      // keeps the lower fraction and LinecastAll drops duplicates.
      for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
        b2RayCastInput clipped = input;
        clipped.maxFraction = clip;
        clip = ray.Test(*fixture, child, clipped);
      }
      return clip;
    }
  };
  // Returning the incoming maxFraction tells Box2D to carry on with the ray as it is. The filter
  // runs before the sink sees anything, so a rejected collider cannot clip the ray in front of an
  // accepted one.
  float Test(b2Fixture& fixture, int32 child, const b2RayCastInput& input) {
    Collider* c = WorldCore::ColliderOf(&fixture);
    if (!c || !core_.Accepts(*c, filter_)) return input.maxFraction;
    b2RayCastOutput out;
    if (!fixture.RayCast(&out, input, child)) return input.maxFraction;
    // The fraction counts from p1 to p2 whatever the clip: from (0, 0) to (10, 0), a fraction of
    // 0.25 gives the point (2.5, 0).
    Vec2 point = FromB2(input.p1) + (FromB2(input.p2) - FromB2(input.p1)) * out.fraction;
    return sink_.Report(c, point, FromB2(out.normal), out.fraction, input.maxFraction);
  }

  const b2BroadPhase& broadPhase_;
  const WorldCore& core_;
  const QueryFilter& filter_;
  Sink& sink_;
};

// The nearest hit (ties go to the lower collider id); clips the ray to it.
struct NearestHit {
  RaycastHit hit;
  // The comparison is needed although the ray is clipped, since the trigger pass starts at full
  // length again: after a solid at 0.3, a trigger at 0.5 is still reported and must lose. The
  // distance stays 0 until Linecast fills it in.
  float Report(Collider* c, Vec2 point, Vec2 normal, float fraction, float) {
    if (!hit.collider || fraction < hit.fraction ||
        (fraction == hit.fraction && c->id() < hit.collider->id()))
      hit = {c, point, normal, 0.0f, fraction};
    return fraction;
  }
};

// Every hit; the ray goes on.
struct AllHits {
  std::vector<RaycastHit>& hits;
  // Hits arrive in tree order and may repeat a collider; LinecastAll sorts and thins them.
  float Report(Collider* c, Vec2 point, Vec2 normal, float fraction, float maxFraction) {
    hits.push_back({c, point, normal, 0.0f, fraction});
    return maxFraction;
  }
};

bool ById(const Collider* x, const Collider* y) { return x->id() < y->id(); }

// Every accepted collider whose shape overlaps `shape` (placed at the origin).
void OverlapShape(const WorldCore& core, std::vector<b2Fixture*>& found, const b2Shape& shape,
                  std::vector<Collider*>& out, const QueryFilter& filter) {
  out.clear();
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  shape.ComputeAABB(&box, identity, 0);
  core.CollectFixtures(box, filter.hitTriggers ? kAllLayers : 0,
                       found);  // the filter reads layers as they are now
  for (b2Fixture* f : found) {
    Collider* c = WorldCore::ColliderOf(f);
    if (!c || !core.Accepts(*c, filter)) continue;
    const b2Shape* other = f->GetShape();
    // One overlapping child settles the fixture, so the rest are not tested.
    for (int32 child = 0; child < other->GetChildCount(); ++child)
      if (b2TestOverlap(&shape, 0, other, child, identity, f->GetBody()->GetTransform())) {
        out.push_back(c);
        break;
      }
  }
  // A collider made of several fixtures can be in the list several times. Sorting by id puts the
  // repeats side by side, which std::unique needs in order to remove them.
  std::sort(out.begin(), out.end(), ById);
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : core_(std::make_unique<WorldCore>(scene, PhysicsSettings::Of(scene.runtime()))) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
  if (PhysicsWorld* world = scene.GetSystem<PhysicsWorld>()) return *world;
  return scene.AddSystem<PhysicsWorld>(scene);
}

Vec2 PhysicsWorld::gravity() const { return FromB2(core_->world().GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 gravity) { core_->world().SetGravity(ToB2(gravity)); }

void PhysicsWorld::FixedStep(float gameDelta) {
  if (gameDelta > 0.0f) core_->Step(gameDelta);
}

void PhysicsWorld::FollowTransform(Object& object) { core_->Follow(object); }

float PhysicsWorld::lastSimulationMilliseconds() const { return core_->world().GetProfile().step; }
std::uint64_t PhysicsWorld::stepCount() const { return core_->steps(); }

RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                 const QueryFilter& filter) const {
  // Normalizing makes `distance` a world length whatever the direction's own length: direction (3,
  // 4) with distance 10 ends 10 * (0.6, 0.8) = (6, 8) from the origin.
  Vec2 unit = direction.Normalized();
  // The negated comparison also turns away a NaN distance, which `distance <= 0` would let
  // through.
  if (!(distance > 0.0f) || unit == Vec2{}) return {};
  return Linecast(origin, origin + unit * distance, filter);
}

RaycastHit PhysicsWorld::Linecast(Vec2 start, Vec2 end, const QueryFilter& filter) const {
  float length = Vec2::Distance(start, end);
  if (!(length > 0.0f)) return {};
  NearestHit nearest;
  FilteredRay<NearestHit>(*core_, filter, nearest).Cast(start, end);
  // Sinks know only fractions, so the length is applied here: 0.25 of a segment 8 long is a
  // distance of 2.
  nearest.hit.distance = nearest.hit.fraction * length;
  return nearest.hit.collider ? nearest.hit : RaycastHit{};
}

void PhysicsWorld::LinecastAll(Vec2 start, Vec2 end, std::vector<RaycastHit>& hits,
                               const QueryFilter& filter) const {
  hits.clear();
  float length = Vec2::Distance(start, end);
  if (!(length > 0.0f)) return;
  AllHits all{hits};
  FilteredRay<AllHits>(*core_, filter, all).Cast(start, end);
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
    return x.fraction != y.fraction ? x.fraction < y.fraction : x.collider->id() < y.collider->id();
  });
  // One hit per collider: its nearest (several fixtures may make up one collider).
  std::size_t kept = 0;
  // Works only on sorted hits, where a collider's first entry is its nearest. Hits A 0.2, B 0.3, A
  // 0.5 become A 0.2, B 0.3. Compaction is in place: `kept` never passes the entry being read.
  for (const RaycastHit& h : hits) {
    auto end = hits.begin() + static_cast<std::ptrdiff_t>(kept);
    if (std::none_of(hits.begin(), end, [&](const RaycastHit& k) { return k.collider == h.collider; }))
      hits[kept++] = h;
  }
  hits.resize(kept);
  for (RaycastHit& h : hits) h.distance = h.fraction * length;
}

void PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, std::vector<Collider*>& out,
                                    const QueryFilter& filter) const {
  // Cleared before the radius check, so a zero, negative or NaN radius leaves an empty list and
  // not the last query's result.
  out.clear();
  if (!(radius > 0.0f)) return;
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = radius;
  OverlapShape(*core_, core_->queryScratch(), circle, out, filter);
}

void PhysicsWorld::OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::vector<Collider*>& out,
                                 const QueryFilter& filter) const {
  out.clear();
  if (!(size.x > 0.0f) || !(size.y > 0.0f)) return;
  b2PolygonShape box;
  // Box2D takes half extents and radians: a size of (4, 2) turned by 90 degrees becomes 2, 1 and
  // about 1.571.
  box.SetAsBox(size.x * 0.5f, size.y * 0.5f, ToB2(center), angle * kDegToRad);
  OverlapShape(*core_, core_->queryScratch(), box, out, filter);
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, const QueryFilter& filter) const {
  b2AABB box;
  box.lowerBound = ToB2(point);
  box.upperBound = ToB2(point);
  std::vector<b2Fixture*>& found = core_->queryScratch();
  core_->CollectFixtures(box, filter.hitTriggers ? kAllLayers : 0, found);
  Collider* best = nullptr;
  for (b2Fixture* f : found) {
    Collider* c = WorldCore::ColliderOf(f);
    // The box query only proposes candidates; TestPoint decides. Box2D's edge and chain shapes
    // contain no points, so polyline and loop colliders are not found here.
    if (c && core_->Accepts(*c, filter) && f->TestPoint(ToB2(point)) && (!best || c->id() < best->id()))
      best = c;
  }
  return best;
}

}  // namespace engine
