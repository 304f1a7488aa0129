#pragma once
// The physics world's internals on Box2D. Included only by the physics
// module's own .cpp files: nothing outside src/engine/physics sees Box2D.

#include <box2d/box2d.h>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Scene;
class Object;
class PhysicsSettings;

namespace physics_detail {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline bool SamePose(const b2Transform& p, const b2Transform& q) {
  return p.p.x == q.p.x && p.p.y == q.p.y && p.q.s == q.q.s && p.q.c == q.q.c;
}
inline b2BodyType ToB2Type(BodyType type) {
  return type == BodyType::Static      ? b2_staticBody
         : type == BodyType::Kinematic ? b2_kinematicBody
                                       : b2_dynamicBody;
}

/// One Box2D body: a Rigidbody's, or the static body of a body-less collider.
struct BodyRecord {
  b2Body* body = nullptr;
  Object* object = nullptr;        ///< whose transform the body follows
  Rigidbody* rigidbody = nullptr;  ///< null for a body-less collider's own body
  std::vector<Collider*> colliders;
  Vec2 syncedPosition{};  ///< the object's world pose when body and object last agreed
  float syncedRotation = 0.0f;
  b2Transform checked;    ///< body pose when triggers were last looked for
  b2Transform stepStart;  ///< body pose when the current step began
  bool dirty = true;      ///< shapes changed: look for triggers again
  std::size_t slot = 0;   ///< index in WorldCore::bodies_
};

/// Two colliders in contact, the lower id first. The ids are kept with the
/// pair, so that one ended (whose collider may be gone) still sorts in place.
struct ContactPair {
  Collider* a = nullptr;
  Collider* b = nullptr;
  std::uint32_t idA = 0, idB = 0;
  bool enterPending = false;  ///< found this step, its enter not yet delivered
  bool ended = false;         ///< trigger pairs: ended since the last step (left out of the next)
  int touches = 0;            ///< solid pairs: Box2D contacts touching between the two
};

/// A solid contact between two colliders began (+1) or ended (-1), as Box2D told.
struct SolidChange {
  std::uint32_t idA = 0, idB = 0;  ///< idA < idB
  int delta = 0;
};

enum class ContactKind : std::uint8_t { TriggerExit, TriggerEnter, CollisionEnter, TriggerStay, Done };

/// A contact to deliver; colliders are named by id and entry count, so that
/// one removed or re-entered meanwhile is recognised.
struct ContactEvent {
  ContactKind kind = ContactKind::Done;
  std::uint32_t idA = 0, idB = 0;
  std::uint32_t genA = 0, genB = 0;
};

class WorldCore final : public b2ContactFilter, public b2ContactListener {
 public:
  static constexpr std::size_t kTriggerLayers = 32;  ///< one tree per layer number
  WorldCore(Scene& scene, PhysicsSettings& settings);
  ~WorldCore() override;

  Scene& scene() const { return scene_; }
  b2World& world() { return world_; }
  const b2World& world() const { return world_; }
  std::uint64_t steps() const { return steps_; }

  // ---- components (WorldBodies.cpp) ----
  void Register(Collider& c);
  void Unregister(Collider& c);
  void Forget(Collider& c);
  void Rebuild(Collider& c);
  void StartBody(Rigidbody& rb);
  void StopBody(Rigidbody& rb);
  void BodyDestroyed(Rigidbody& rb);
  void ApplyMass(Rigidbody& rb);
  void Follow(Object& object);
  /// One more collider or body exists in the scene: keeps a free body record
  /// ready for it (records are reused, never freed, so this only grows).
  void ReserveRecord();

  // ---- the step (WorldCore.cpp) ----
  void Step(float dt);

  // ---- contacts (WorldContacts.cpp) ----
  /// Ends every contact of `c` (just taken out of the world) with exits.
  void EndContacts(Collider& c);
  /// Delivers at once the exits still queued for `c`, which is being destroyed.
  void FlushExits(Collider& c);

  // ---- queries ----
  static Collider* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
  }
  bool Accepts(const Collider& c, const QueryFilter& filter) const;
  /// A list for queries to collect fixtures in (queries never nest).
  std::vector<b2Fixture*>& queryScratch() const { return queryFixtures_; }
  /// The world box of one child of a fixture at its body's pose now. (A
  /// body-less trigger's body is switched off in Box2D, which then keeps no
  /// box for it: see Attach.)
  static b2AABB BoxOf(const b2Fixture& f, int32 child) {
    b2AABB box;
    f.GetShape()->ComputeAABB(&box, f.GetBody()->GetTransform(), child);
    return box;
  }
  /// Every fixture whose box overlaps `box` into `out` (cleared first): the
  /// solid ones from Box2D's broad-phase, and the triggers on the layers of
  /// `triggerLayers` from the world's own trees of triggers.
  void CollectFixtures(const b2AABB& box, LayerMask triggerLayers, std::vector<b2Fixture*>& out) const;
  /// The world's trees of triggers, one per layer: each holds the trigger
  /// fixtures of its layer (one proxy per child, the fixture as its data), so
  /// that a search for what a collider meets looks only where it can meet.
  const b2DynamicTree& triggerTree(int layer) const { return triggerTrees_[static_cast<std::size_t>(layer)]; }
  /// Calls `fn(tree)` for the tree of every layer in `layers` that holds a
  /// trigger (an empty tree has nothing to find: most layers have none).
  template <class Fn>
  void ForEachTriggerTree(LayerMask layers, Fn&& fn) const {
    for (LayerMask left = layers & filledLayers_; left != 0; left &= left - 1)
      fn(triggerTrees_[static_cast<std::size_t>(std::countr_zero(left))]);
  }
  /// The collider with this id if it still exists.
  Collider* Known(std::uint32_t id) const { return id < known_.size() ? known_[id] : nullptr; }

  /// Box2D's pair filter: solid colliders on colliding layers only (triggers are found separately).
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  /// Box2D's contact listener: only notes the change, delivered after the step.
  void BeginContact(b2Contact* contact) override { NoteSolid(*contact, +1); }
  void EndContact(b2Contact* contact) override { NoteSolid(*contact, -1); }

 private:
  // bodies and fixtures (WorldBodies.cpp)
  BodyRecord* NewRecord(Object& object, Rigidbody* rigidbody, b2BodyType type);
  void FreeRecord(BodyRecord* record);
  void Attach(Collider& c);
  void Detach(Collider& c);
  void BuildFixtures(Collider& c);
  void DestroyFixtures(Collider& c);
  void CreateFixtures(Collider& c, const ColliderShape& shape, const Affine2& toBody);
  void ReattachSubtree(Object& root, const Rigidbody* only);
  Rigidbody* FindBody(const Object& object) const;
  Affine2 ShapeToBody(const Collider& c, const BodyRecord& record) const;
  bool ChainChanged(const Collider& c) const;
  void TeleportIfMoved(BodyRecord& record);
  void AddTriggerProxies(Collider& c);
  void MoveTriggerProxies(Collider& c, b2Vec2 displacement);
  /// A body-less collider's own body takes part in Box2D only when solid.
  static void MatchBodyToCollider(BodyRecord& record, const Collider& c);
  void RemoveTriggerProxies(Collider& c);

  // the step (WorldCore.cpp)
  void PreSync();
  void WriteBack();
  void RefilterAll();

  // contacts (WorldContacts.cpp)
  void FindContacts();
  /// Orders events_ by kind, keeping the order within each kind.
  void GroupByKind();
  void MarkMoved();
  void Discover(Collider& c);
  bool Pairable(const Collider& a, const Collider& b) const;
  bool Overlapping(const Collider& a, const Collider& b) const;
  void DiffTriggers();
  void FindSolids();
  void NoteSolid(b2Contact& contact, int delta);
  void DeliverAll();
  void Dispatch(const ContactEvent& e);
  void DeliverTo(Object& object, ContactKind kind, std::uint32_t otherId);
  void Notify(ContactKind kind, std::uint32_t selfId, std::uint32_t otherId);
  ContactPair* FindPair(std::uint32_t idA, std::uint32_t idB);
  /// Takes every pair involving `c` out of `pairs`, keeping the order of the others.
  static void ErasePairsOf(std::vector<ContactPair>& pairs, const Collider& c);
  /// Files every trigger pair under both its colliders (pairsOf_), after each step.
  void IndexTriggerPairs();
  /// Ends every trigger pair of `c`, appending the exits owed to `exits` when given.
  void EndTriggerPairsOf(const Collider& c, std::vector<ContactEvent>* exits);
  static void Counted(const ContactPair& p, int delta) {
    p.a->pairs_ += delta;
    p.b->pairs_ += delta;
  }
  bool Unloading() const;

  Scene& scene_;
  PhysicsSettings& settings_;
  b2World world_;
  std::uint32_t matrixVersion_ = 0;
  std::uint64_t steps_ = 0;

  std::vector<BodyRecord*> bodies_;
  /// Every trigger fixture again, by layer (see triggerTree()).
  std::array<b2DynamicTree, kTriggerLayers> triggerTrees_;
  /// Proxies in each layer's tree, and the layers whose count is above 0.
  std::array<int, kTriggerLayers> triggerProxyCounts_{};
  LayerMask filledLayers_ = 0;
  /// The layer number of the tree that holds `c`'s trigger proxies.
  static std::size_t TreeLayer(const Collider& c) { return static_cast<std::size_t>(c.layer_) & 31u; }
  b2DynamicTree& TreeOf(const Collider& c) { return triggerTrees_[TreeLayer(c)]; }
  std::vector<std::unique_ptr<BodyRecord>> records_;  ///< owns every record, used or free
  std::vector<BodyRecord*> freeRecords_;
  std::size_t reservedRecords_ = 0;  ///< colliders and bodies made in the scene so far
  std::vector<Collider*> known_{nullptr};  ///< by id; id 0 is never used
  std::uint32_t lastId_ = 0;

  std::vector<ContactPair> triggers_, nextTriggers_;
  /// The places in triggers_ of each collider's pairs: those of the collider
  /// with id i are pairsOf_[pairsStart_[i]] to pairsOf_[pairsStart_[i + 1]],
  /// in pair order. Pairs that end are marked, not taken out, so these stay
  /// right until the next step makes the list anew.
  std::vector<std::uint32_t> pairsStart_, pairsFill_, pairsOf_;
  std::vector<ContactPair> solids_;
  std::vector<SolidChange> solidChanges_;
  std::vector<ContactEvent> events_;
  std::vector<ContactEvent> groupedEvents_;  ///< GroupByKind's other half
  std::vector<ContactEvent> exitScratch_;
  std::size_t cursor_ = 0;    ///< the event being delivered
  std::size_t insertAt_ = 0;  ///< where exits found meanwhile are queued
  bool delivering_ = false;

  // scratch, kept to avoid allocating every step
  std::vector<Collider*> moved_;
  std::vector<Collider*> scratch_;
  std::vector<Collider*> reattach_, rebuild_;
  std::vector<b2Fixture*> found_;
  mutable std::vector<b2Fixture*> queryFixtures_;
  std::vector<std::vector<Vec2>> pieces_;
  std::vector<Vec2> points_;
};

/// Collects the solid fixtures whose boxes overlap a query box (triggers are
/// looked for in the world's tree of triggers instead).
class FixtureCollector final : public b2QueryCallback {
 public:
  explicit FixtureCollector(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (!fixture->IsSensor()) out_.push_back(fixture);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

/// Collects the trigger fixtures of the tree of triggers whose boxes overlap a query box.
class TriggerCollector {
 public:
  TriggerCollector(const b2DynamicTree& tree, std::vector<b2Fixture*>& out) : tree_(tree), out_(out) {}
  bool QueryCallback(int32 proxy) {
    out_.push_back(static_cast<b2Fixture*>(tree_.GetUserData(proxy)));
    return true;
  }

 private:
  const b2DynamicTree& tree_;
  std::vector<b2Fixture*>& out_;
};

}  // namespace physics_detail
}  // namespace engine
