#include "engine/core/DelayedCalls.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-7;
}

DelayedCalls::Entry& DelayedCalls::Fill(Entry& e, const Component& owner, std::string_view name,
                                        double fireAt, double rate, std::function<void()>& call) {
  e.owner = &owner;
  e.name.assign(name);  // into the slot's own storage
  e.fireAt = fireAt;
  e.rate = rate;
  e.call = std::move(call);
  e.order = nextOrder_++;
  e.live = true;
  e.vacant = false;
  ++owner.pendingCalls_;
  return e;
}

void DelayedCalls::Kill(Entry& e) {
  e.live = false;
  --e.owner->pendingCalls_;
}

void DelayedCalls::Release(std::size_t i) {
  Entry& e = entries_[i];
  e.call = nullptr;  // what the callable holds goes now, as it would with the entry
  e.owner = nullptr;
  e.vacant = true;
  free_.push_back(i);
}

DelayedCalls::Entry& DelayedCalls::VacantSlot() {
  if (free_.empty()) return entries_.emplace_back();
  std::size_t i = free_.back();
  free_.pop_back();
  return entries_[i];
}

void DelayedCalls::Schedule(const Component& owner, std::string_view name, double fireAt, double rate,
                            std::function<void()> call) {
  if (!running_) {
    Fill(VacantSlot(), owner, name, fireAt, rate, call);
    return;
  }
  // While calls run, entries_ must not grow: the running call lives in it.
  if (pendingCount_ == pending_.size()) pending_.emplace_back();
  Fill(pending_[pendingCount_++], owner, name, fireAt, rate, call);
}

template <class Fn>
void DelayedCalls::ForEachLive(Fn&& fn) const {
  for (const Entry& e : entries_)
    if (e.live) fn(e);
  for (std::size_t i = 0; i < pendingCount_; ++i)
    if (pending_[i].live) fn(pending_[i]);
}

template <class Match>
void DelayedCalls::CancelWhere(const Component& owner, Match&& match) {
  // Most components have no calls at all; the scan stops at the owner's last one.
  for (std::size_t i = 0; i < entries_.size() && owner.pendingCalls_ > 0; ++i) {
    Entry& e = entries_[i];
    if (!e.live || e.owner != &owner || !match(e)) continue;
    Kill(e);
    // While calls run, the slot may hold the running call: it is released after the pass.
    if (running_)
      ++dead_;
    else
      Release(i);
  }
  for (std::size_t i = 0; i < pendingCount_ && owner.pendingCalls_ > 0; ++i)
    if (Entry& e = pending_[i]; e.live && e.owner == &owner && match(e)) Kill(e);
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
  CancelWhere(owner, [name](const Entry& e) { return e.name == name; });
}

void DelayedCalls::CancelAll(const Component& owner) {
  CancelWhere(owner, [](const Entry&) { return true; });
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) const {
  if (owner.pendingCalls_ == 0) return false;
  bool found = false;
  ForEachLive([&](const Entry& e) { found = found || (e.owner == &owner && e.name == name); });
  return found;
}

bool DelayedCalls::IsPending(const Component& owner) const { return owner.pendingCalls_ > 0; }

int DelayedCalls::count() const {
  int n = 0;
  ForEachLive([&](const Entry&) { ++n; });
  return n;
}

void DelayedCalls::RunDue(double now) {
  running_ = true;
  // Collect what is due now; calls scheduled while running wait for a later pass.
  due_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].live && entries_[i].fireAt <= now + kTimeEpsilon) due_.push_back(i);
  std::sort(due_.begin(), due_.end(), [&](std::size_t a, std::size_t b) {
    const Entry &x = entries_[a], &y = entries_[b];
    return x.fireAt != y.fireAt ? x.fireAt < y.fireAt : x.order < y.order;
  });
  for (std::size_t i : due_) {
    Entry& entry = entries_[i];
    if (!entry.live) continue;
    if (entry.rate <= 0.0) {
      Kill(entry);  // spent: no longer pending while it runs; its slot is reclaimed after the pass
      ++dead_;
    } else {
      double next = entry.fireAt + entry.rate;
      while (next <= now + kTimeEpsilon) next += entry.rate;
      entry.fireAt = next;
    }
    if (entry.call) entry.call();
  }
  running_ = false;
  AdoptPending();
  Reclaim();
}

void DelayedCalls::AdoptPending() {
  for (std::size_t i = 0; i < pendingCount_; ++i) {
    Entry& from = pending_[i];
    if (from.live) {
      // Swapping keeps both strings' storage for later use.
      Entry& to = VacantSlot();
      to.owner = from.owner;
      to.name.swap(from.name);
      to.fireAt = from.fireAt;
      to.rate = from.rate;
      to.call.swap(from.call);
      to.order = from.order;
      to.live = true;
      to.vacant = false;
    }
    from.call = nullptr;
    from.live = false;
  }
  pendingCount_ = 0;
}

void DelayedCalls::Reclaim() {
  for (std::size_t i = 0; i < entries_.size() && dead_ > 0; ++i) {
    Entry& e = entries_[i];
    if (e.live || e.vacant) continue;
    Release(i);
    --dead_;
  }
  dead_ = 0;
}

}  // namespace engine
