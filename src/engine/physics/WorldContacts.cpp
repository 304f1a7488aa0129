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
  return p.a->id() != q.a->id() ? p.a->id() < q.a->id() : p.b->id() < q.b->id();
}

bool PairSame(const ContactPair& p, const ContactPair& q) { return p.a == q.a && p.b == q.b; }

ContactPair Ordered(Collider* x, Collider* y) {
  return x->id() < y->id() ? ContactPair{x, y, false} : ContactPair{y, x, false};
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
    bool recheck = p.a->movedStep_ == steps_ || p.b->movedStep_ == steps_;
    if (!recheck || (Pairable(*p.a, *p.b) && Overlapping(*p.a, *p.b)))
      nextTriggers_.push_back({p.a, p.b, false});
  }
  for (Collider* c : moved_) Discover(*c);
  SortUnique(nextTriggers_);
  events_.clear();
  DiffTriggers();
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
      for (int32 ia = 0; ia < sa->GetChildCount(); ++ia)
        for (int32 ib = 0; ib < sb->GetChildCount(); ++ib)
          if (b2TestOverlap(BoxOf(*fa, ia), BoxOf(*fb, ib)) && b2TestOverlap(sa, ia, sb, ib, xa, xb))
            return true;
    }
  return false;
}

void WorldCore::DiffTriggers() {
  auto event = [](ContactKind kind, const ContactPair& p) {
    return ContactEvent{kind, p.a->id_, p.b->id_, p.a->generation_, p.b->generation_};
  };
  std::size_t i = 0, j = 0;
  while (i < triggers_.size() || j < nextTriggers_.size()) {
    if (j == nextTriggers_.size() || (i < triggers_.size() && PairLess(triggers_[i], nextTriggers_[j]))) {
      events_.push_back(event(ContactKind::TriggerExit, triggers_[i++]));
    } else if (i == triggers_.size() || PairLess(nextTriggers_[j], triggers_[i])) {
      nextTriggers_[j].enterPending = true;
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
    return p.a->id_ != key.idA ? p.a->id_ < key.idA : p.b->id_ < key.idB;
  };
  for (const SolidChange& change : solidChanges_) {
    auto it = std::lower_bound(solids_.begin(), solids_.end(), change, less);
    if (it != solids_.end() && it->a->id_ == change.idA && it->b->id_ == change.idB) {
      it->touches += change.delta;
      continue;
    }
    Collider* a = Known(change.idA);
    Collider* b = Known(change.idB);
    if (change.delta > 0 && a && b && a->registered_ && b->registered_)
      solids_.insert(it, ContactPair{a, b, true, change.delta});
  }
  solidChanges_.clear();
  for (ContactPair& p : solids_)
    if (p.enterPending && p.touches > 0) {
      p.enterPending = false;
      events_.push_back(
          {ContactKind::CollisionEnter, p.a->id_, p.b->id_, p.a->generation_, p.b->generation_});
    }
  std::erase_if(solids_, [](const ContactPair& p) { return p.touches <= 0; });
}

ContactPair* WorldCore::FindPair(std::uint32_t idA, std::uint32_t idB) {
  auto it = std::lower_bound(triggers_.begin(), triggers_.end(), std::pair{idA, idB},
                             [](const ContactPair& p, const std::pair<std::uint32_t, std::uint32_t>& key) {
                               return p.a->id_ != key.first ? p.a->id_ < key.first : p.b->id_ < key.second;
                             });
  return it != triggers_.end() && it->a->id_ == idA && it->b->id_ == idB ? &*it : nullptr;
}

// ---------------------------------------------------------------- ending

void WorldCore::EndContacts(Collider& c) {
  auto involves = [&](const ContactPair& p) { return p.a == &c || p.b == &c; };
  std::erase_if(solids_, involves);
  if (Unloading()) {
    std::erase_if(triggers_, involves);
    return;
  }
  std::vector<ContactEvent> exits;
  exits.swap(exitScratch_);  // borrowed: handlers below may end contacts again
  exits.clear();
  // A pair whose enter was not delivered yet ends without a word: nobody heard of it.
  for (const ContactPair& p : triggers_)
    if (involves(p) && !p.enterPending)
      exits.push_back({ContactKind::TriggerExit, p.a->id_, p.b->id_, p.a->generation_, p.b->generation_});
  std::erase_if(triggers_, involves);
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
