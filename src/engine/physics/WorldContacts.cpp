// Contacts: finding trigger overlaps and solid touches after each step, and
// delivering enter, stay and exit to the components of both objects.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/WorldCore.h"

namespace engine::physics_detail {

namespace {

bool PairLess(const ContactPair& p, const ContactPair& q) {
  return p.idA != q.idA ? p.idA < q.idA : p.idB < q.idB;
}

bool PairSame(const ContactPair& p, const ContactPair& q) { return p.a == q.a && p.b == q.b; }

ContactPair Pair(Collider* a, Collider* b) {
  ContactPair p;
  p.a = a;
  p.b = b;
  p.idA = a->id();
  p.idB = b->id();
  return p;
}

ContactPair Ordered(Collider* x, Collider* y) { return x->id() < y->id() ? Pair(x, y) : Pair(y, x); }

// Overlaps deeper than this are beyond any rounding of Box2D's distance test.
constexpr float kSureDepth = 1e-2f;

// True when the polygon is a rectangle whose sides lie along the world axes
// under `xf`: its world box less its skin is then the rectangle itself.
bool AxisAlignedBox(const b2Shape& shape, const b2Transform& xf) {
  if (shape.GetType() != b2Shape::e_polygon || xf.q.s != 0.0f || xf.q.c != 1.0f) return false;
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  if (polygon.m_count != 4) return false;
  for (int32 i = 0; i < 4; ++i)
    if (polygon.m_normals[i].x != 0.0f && polygon.m_normals[i].y != 0.0f) return false;
  return true;
}

// The inside of a shape's world box `box` less its skin `skin` on each side.
b2AABB Core(const b2AABB& box, float skin) {
  b2AABB core;
  core.lowerBound = box.lowerBound + b2Vec2(skin, skin);
  core.upperBound = box.upperBound - b2Vec2(skin, skin);
  return core;
}

bool DeepInside(const b2Vec2& p, const b2AABB& core) {
  return p.x > core.lowerBound.x + kSureDepth && p.x < core.upperBound.x - kSureDepth &&
         p.y > core.lowerBound.y + kSureDepth && p.y < core.upperBound.y - kSureDepth;
}

// Whether two shapes overlap so deeply that Box2D's distance test must say
// so, decided from their world boxes alone: two axis-aligned rectangles whose
// insides cross, a circle whose centre is inside such a rectangle, or two
// circles whose centres are nearer than their radii. Anything else (and
// anything near the edge) is left to b2TestOverlap, so the answer is the same.
bool SurelyOverlapping(const b2Shape& sa, const b2Transform& xa, const b2AABB& boxA, const b2Shape& sb,
                       const b2Transform& xb, const b2AABB& boxB) {
  bool rectA = AxisAlignedBox(sa, xa), rectB = AxisAlignedBox(sb, xb);
  if (rectA && rectB) {
    b2AABB a = Core(boxA, sa.m_radius), b = Core(boxB, sb.m_radius);
    return std::min(a.upperBound.x, b.upperBound.x) - std::max(a.lowerBound.x, b.lowerBound.x) > kSureDepth &&
           std::min(a.upperBound.y, b.upperBound.y) - std::max(a.lowerBound.y, b.lowerBound.y) > kSureDepth;
  }
  auto centre = [](const b2Shape& s, const b2Transform& xf) {
    return b2Mul(xf, static_cast<const b2CircleShape&>(s).m_p);
  };
  bool circleA = sa.GetType() == b2Shape::e_circle, circleB = sb.GetType() == b2Shape::e_circle;
  if (rectA && circleB) return DeepInside(centre(sb, xb), Core(boxA, sa.m_radius));
  if (circleA && rectB) return DeepInside(centre(sa, xa), Core(boxB, sb.m_radius));
  if (circleA && circleB) {
    float reach = sa.m_radius + sb.m_radius - kSureDepth;
    return reach > 0.0f && b2DistanceSquared(centre(sa, xa), centre(sb, xb)) < reach * reach;
  }
  return false;
}

void SortUnique(std::vector<ContactPair>& pairs) {
  std::sort(pairs.begin(), pairs.end(), PairLess);
  pairs.erase(std::unique(pairs.begin(), pairs.end(), PairSame), pairs.end());
}

}  // namespace

// ---------------------------------------------------------------- finding

void WorldCore::CollectFixtures(const b2AABB& box, LayerMask triggerLayers,
                                std::vector<b2Fixture*>& out) const {
  out.clear();
  FixtureCollector solids(out);
  world_.QueryAABB(&solids, box);
  ForEachTriggerTree(triggerLayers, [&](const b2DynamicTree& tree) {
    TriggerCollector collect(tree, out);
    tree.Query(&collect, box);
  });
}

void WorldCore::FindContacts() {
  MarkMoved();
  nextTriggers_.clear();
  for (const ContactPair& p : triggers_) {
    if (p.ended) continue;
    bool recheck = p.a->movedStep_ == steps_ || p.b->movedStep_ == steps_;
    if (!recheck || (Pairable(*p.a, *p.b) && Overlapping(*p.a, *p.b)))
      nextTriggers_.push_back(Pair(p.a, p.b));
  }
  for (Collider* c : moved_) Discover(*c);
  SortUnique(nextTriggers_);
  events_.clear();
  DiffTriggers();
  IndexTriggerPairs();
  FindSolids();
  GroupByKind();
}

void WorldCore::GroupByKind() {
  // Each kind was produced in pair order; a counting sort keeps that order
  // within the kinds and, unlike std::stable_sort, needs no buffer of its own.
  constexpr std::size_t kKinds = static_cast<std::size_t>(ContactKind::Done) + 1;
  std::size_t start[kKinds] = {};
  for (const ContactEvent& e : events_) ++start[static_cast<std::size_t>(e.kind)];
  for (std::size_t k = 0, at = 0; k < kKinds; ++k) {
    std::size_t count = start[k];
    start[k] = at;
    at += count;
  }
  groupedEvents_.resize(events_.size());
  for (const ContactEvent& e : events_) groupedEvents_[start[static_cast<std::size_t>(e.kind)]++] = e;
  events_.swap(groupedEvents_);
}

void WorldCore::MarkMoved() {
  moved_.clear();
  for (BodyRecord* record : bodies_) {
    const b2Transform& pose = record->body->GetTransform();
    if (record->dirty || !SamePose(pose, record->checked))
      for (Collider* c : record->colliders)
        if (!c->fixtures_.empty()) {
          c->movedStep_ = steps_;
          moved_.push_back(c);
          if (c->isTrigger_) MoveTriggerProxies(*c, pose.p - record->checked.p);
        }
    record->checked = pose;
    record->dirty = false;
  }
}

void WorldCore::Discover(Collider& c) {
  for (b2Fixture* f : c.fixtures_)
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      // A trigger may meet anything; a solid collider only triggers.
      // Only the layers it meets: bullets never look through each other.
      b2AABB box = BoxOf(*f, child);
      LayerMask meets = settings_.CollisionMask(c.layer_);
      if (c.isTrigger_) {
        CollectFixtures(box, meets, found_);
      } else {
        found_.clear();
        ForEachTriggerTree(meets, [&](const b2DynamicTree& tree) {
          TriggerCollector collect(tree, found_);
          tree.Query(&collect, box);
        });
      }
      for (b2Fixture* g : found_) {
        Collider* d = ColliderOf(g);
        if (!d || d == &c || (!c.isTrigger_ && !d->isTrigger_)) continue;
        if (d->movedStep_ == steps_ && d->id_ < c.id_) continue;  // d's own search finds this pair
        if (Pairable(c, *d) && Overlapping(c, *d)) nextTriggers_.push_back(Ordered(&c, d));
      }
    }
}

bool WorldCore::Pairable(const Collider& a, const Collider& b) const {
  return a.registered_ && b.registered_ && !a.fixtures_.empty() && !b.fixtures_.empty() &&
         a.record_ != b.record_ && &a.object() != &b.object() && (a.isTrigger_ || b.isTrigger_) &&
         settings_.LayersCollide(a.layer_, b.layer_);
}

bool WorldCore::Overlapping(const Collider& a, const Collider& b) const {
  for (const b2Fixture* fa : a.fixtures_)
    for (const b2Fixture* fb : b.fixtures_) {
      const b2Shape* sa = fa->GetShape();
      const b2Shape* sb = fb->GetShape();
      const b2Transform& xa = fa->GetBody()->GetTransform();
      const b2Transform& xb = fb->GetBody()->GetTransform();
      for (int32 ia = 0; ia < sa->GetChildCount(); ++ia) {
        b2AABB boxA = BoxOf(*fa, ia);
        for (int32 ib = 0; ib < sb->GetChildCount(); ++ib) {
          b2AABB boxB = BoxOf(*fb, ib);
          if (!b2TestOverlap(boxA, boxB)) continue;
          if (SurelyOverlapping(*sa, xa, boxA, *sb, xb, boxB) || b2TestOverlap(sa, ia, sb, ib, xa, xb))
            return true;
        }
      }
    }
  return false;
}

void WorldCore::DiffTriggers() {
  auto event = [](ContactKind kind, const ContactPair& p) {
    return ContactEvent{kind, p.a->id_, p.b->id_, p.a->generation_, p.b->generation_};
  };
  // Pairs ended since the last step have had their exits and count: as if gone.
  std::size_t i = 0, j = 0;
  auto skipEnded = [&] {
    while (i < triggers_.size() && triggers_[i].ended) ++i;
  };
  for (skipEnded(); i < triggers_.size() || j < nextTriggers_.size(); skipEnded()) {
    if (j == nextTriggers_.size() || (i < triggers_.size() && PairLess(triggers_[i], nextTriggers_[j]))) {
      Counted(triggers_[i], -1);
      events_.push_back(event(ContactKind::TriggerExit, triggers_[i++]));
    } else if (i == triggers_.size() || PairLess(nextTriggers_[j], triggers_[i])) {
      nextTriggers_[j].enterPending = true;
      Counted(nextTriggers_[j], +1);
      events_.push_back(event(ContactKind::TriggerEnter, nextTriggers_[j++]));
    } else {
      events_.push_back(event(ContactKind::TriggerStay, nextTriggers_[j]));
      ++i;
      ++j;
    }
  }
  triggers_.swap(nextTriggers_);
}

void WorldCore::NoteSolid(b2Contact& contact, int delta) {
  const Collider* a = ColliderOf(contact.GetFixtureA());
  const Collider* b = ColliderOf(contact.GetFixtureB());
  if (!a || !b) return;
  if (a->id_ > b->id_) std::swap(a, b);
  solidChanges_.push_back({a->id_, b->id_, delta});
}

void WorldCore::FindSolids() {
  // Pairs are kept with a count of touching Box2D contacts (a collider may be
  // several fixtures). A pair that was not there before this step begins; a
  // contact rebuilt between steps (a reshaped collider) ends and begins again
  // within the same count and so does not begin anew.
  auto less = [](const ContactPair& p, const SolidChange& key) {
    return p.idA != key.idA ? p.idA < key.idA : p.idB < key.idB;
  };
  for (const SolidChange& change : solidChanges_) {
    auto it = std::lower_bound(solids_.begin(), solids_.end(), change, less);
    if (it != solids_.end() && it->idA == change.idA && it->idB == change.idB) {
      it->touches += change.delta;
      continue;
    }
    Collider* a = Known(change.idA);
    Collider* b = Known(change.idB);
    if (change.delta > 0 && a && b && a->registered_ && b->registered_) {
      ContactPair pair = Pair(a, b);
      pair.enterPending = true;
      pair.touches = change.delta;
      Counted(*solids_.insert(it, pair), +1);
    }
  }
  solidChanges_.clear();
  for (ContactPair& p : solids_)
    if (p.enterPending && p.touches > 0) {
      p.enterPending = false;
      events_.push_back(
          {ContactKind::CollisionEnter, p.a->id_, p.b->id_, p.a->generation_, p.b->generation_});
    }
  std::erase_if(solids_, [](const ContactPair& p) {
    if (p.touches > 0) return false;
    Counted(p, -1);
    return true;
  });
}

ContactPair* WorldCore::FindPair(std::uint32_t idA, std::uint32_t idB) {
  auto it = std::lower_bound(triggers_.begin(), triggers_.end(), std::pair{idA, idB},
                             [](const ContactPair& p, const std::pair<std::uint32_t, std::uint32_t>& key) {
                               return p.idA != key.first ? p.idA < key.first : p.idB < key.second;
                             });
  return it != triggers_.end() && it->idA == idA && it->idB == idB && !it->ended ? &*it : nullptr;
}

void WorldCore::IndexTriggerPairs() {
  // A counting sort of the pairs' places by collider id. resize, unlike
  // assign, grows the lists by half again when the ids outgrow them, so that
  // colliders making their first entry now and then do not reallocate them.
  pairsStart_.resize(known_.size() + 1);
  std::fill(pairsStart_.begin(), pairsStart_.end(), 0u);
  for (const ContactPair& p : triggers_) {
    ++pairsStart_[p.idA + 1];
    ++pairsStart_[p.idB + 1];
  }
  for (std::size_t i = 1; i < pairsStart_.size(); ++i) pairsStart_[i] += pairsStart_[i - 1];
  pairsFill_.resize(known_.size());
  std::copy(pairsStart_.begin(), pairsStart_.end() - 1, pairsFill_.begin());
  pairsOf_.resize(triggers_.size() * 2);
  for (std::uint32_t k = 0; k < triggers_.size(); ++k) {
    pairsOf_[pairsFill_[triggers_[k].idA]++] = k;
    pairsOf_[pairsFill_[triggers_[k].idB]++] = k;
  }
}

void WorldCore::EndTriggerPairsOf(const Collider& c, std::vector<ContactEvent>* exits) {
  if (c.id_ + 1 >= pairsStart_.size()) return;  // made since the last step: no trigger pair yet
  for (std::uint32_t at = pairsStart_[c.id_]; at < pairsStart_[c.id_ + 1]; ++at) {
    ContactPair& p = triggers_[pairsOf_[at]];
    if (p.ended) continue;
    // A pair whose enter was not delivered yet ends without a word: nobody heard of it.
    if (exits && !p.enterPending)
      exits->push_back({ContactKind::TriggerExit, p.idA, p.idB, p.a->generation_, p.b->generation_});
    p.ended = true;
    Counted(p, -1);
  }
}

// ---------------------------------------------------------------- ending

void WorldCore::ErasePairsOf(std::vector<ContactPair>& pairs, const Collider& c) {
  std::erase_if(pairs, [&](const ContactPair& p) {
    if (p.a != &c && p.b != &c) return false;
    Counted(p, -1);
    return true;
  });
}

void WorldCore::EndContacts(Collider& c) {
  // Most colliders switched off (a bullet returned after its flight) touch
  // nothing: no pair to look for among all of them.
  if (c.pairs_ == 0) return;
  ErasePairsOf(solids_, c);
  if (Unloading()) {
    EndTriggerPairsOf(c, nullptr);
    return;
  }
  std::vector<ContactEvent> exits;
  exits.swap(exitScratch_);  // borrowed: handlers below may end contacts again
  exits.clear();
  EndTriggerPairsOf(c, &exits);
  if (delivering_) {
    // Inside a handler: the exits follow the contact being delivered, so that
    // both objects hear its enter before they hear it end.
    events_.insert(events_.begin() + static_cast<std::ptrdiff_t>(insertAt_), exits.begin(), exits.end());
    insertAt_ += exits.size();
  } else {
    for (const ContactEvent& e : exits) Dispatch(e);
  }
  exits.clear();
  exits.swap(exitScratch_);
}

void WorldCore::FlushExits(Collider& c) {
  // `c` is about to go away: the exits still waiting for it go out now.
  if (!delivering_) return;
  std::vector<ContactEvent> exits;
  for (std::size_t i = cursor_ + 1; i < events_.size(); ++i) {
    ContactEvent& e = events_[i];
    if (e.kind != ContactKind::TriggerExit || (e.idA != c.id_ && e.idB != c.id_)) continue;
    exits.push_back(e);
    e.kind = ContactKind::Done;
  }
  for (const ContactEvent& e : exits) Dispatch(e);
}

// ---------------------------------------------------------------- delivering

void WorldCore::DeliverAll() {
  delivering_ = true;
  for (cursor_ = 0; cursor_ < events_.size(); ++cursor_) {
    insertAt_ = cursor_ + 1;
    ContactEvent e = events_[cursor_];  // a copy: handlers may insert events
    Dispatch(e);
  }
  delivering_ = false;
  events_.clear();
  cursor_ = 0;
}

void WorldCore::Dispatch(const ContactEvent& e) {
  Collider* a = Known(e.idA);
  Collider* b = Known(e.idB);
  if (!a || !b || e.kind == ContactKind::Done) return;
  if (e.kind != ContactKind::TriggerExit) {
    // Enters and stays only between colliders that are still in the world as they were.
    if (!a->registered_ || !b->registered_ || a->generation_ != e.genA || b->generation_ != e.genB) return;
    if (e.kind == ContactKind::TriggerEnter) {
      ContactPair* pair = FindPair(e.idA, e.idB);
      if (!pair) return;
      pair->enterPending = false;
    }
  }
  Notify(e.kind, e.idA, e.idB);
  Notify(e.kind, e.idB, e.idA);
}

void WorldCore::Notify(ContactKind kind, std::uint32_t selfId, std::uint32_t otherId) {
  Collider* self = Known(selfId);
  if (!self) return;
  Object& own = self->object();
  Object* bodyObject = self->rigidbody_ ? &self->rigidbody_->object() : nullptr;
  DeliverTo(own, kind, otherId);
  if (bodyObject && bodyObject != &own) DeliverTo(*bodyObject, kind, otherId);
}

void WorldCore::DeliverTo(Object& object, ContactKind kind, std::uint32_t otherId) {
  if (kind == ContactKind::TriggerExit && object.destroyRequested()) return;  // it is going away itself
  // Index walk: a handler may add components, or remove the other collider.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Collider* other = Known(otherId);
    if (!other) return;
    Component& target = *object.components()[i];
    if (!target.isActiveAndEnabled()) continue;
    switch (kind) {
      case ContactKind::TriggerEnter:
        target.OnTriggerEnter2D(*other);
        break;
      case ContactKind::TriggerStay:
        target.OnTriggerStay2D(*other);
        break;
      case ContactKind::TriggerExit:
        target.OnTriggerExit2D(*other);
        break;
      case ContactKind::CollisionEnter:
        target.OnCollisionEnter2D(*other);
        break;
      case ContactKind::Done:
        return;
    }
  }
}

}  // namespace engine::physics_detail
