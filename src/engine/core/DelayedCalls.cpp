#include "engine/core/DelayedCalls.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-7;
}

void DelayedCalls::Schedule(const Component& owner, std::string name, double fireAt, double rate,
                            std::function<void()> call) {
  entries_.push_back(Entry{&owner, std::move(name), fireAt, rate, std::move(call), nextOrder_++});
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
  for (auto& e : entries_)
    if (e.owner == &owner && e.name == name) e.cancelled = true;
  if (!running_) Compact();
}

void DelayedCalls::CancelAll(const Component& owner) {
  for (auto& e : entries_)
    if (e.owner == &owner) e.cancelled = true;
  if (!running_) Compact();
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.cancelled && e.owner == &owner && e.name == name;
  });
}

bool DelayedCalls::IsPending(const Component& owner) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return !e.cancelled && e.owner == &owner; });
}

int DelayedCalls::count() const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; }));
}

void DelayedCalls::RunDue(double now) {
  running_ = true;
  // Collect what is due now; calls scheduled while running wait for a later pass.
  std::vector<std::size_t>& due = due_;
  due.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i].cancelled && entries_[i].fireAt <= now + kTimeEpsilon) due.push_back(i);
  std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
    const Entry &x = entries_[a], &y = entries_[b];
    return x.fireAt != y.fireAt ? x.fireAt < y.fireAt : x.order < y.order;
  });
  for (std::size_t i : due) {
    if (entries_[i].cancelled) continue;
    Entry& entry = entries_[i];
    if (entry.rate <= 0.0) {
      entry.cancelled = true;  // spent: no longer pending while it runs; kept until Compact
    } else {
      double next = entry.fireAt + entry.rate;
      while (next <= now + kTimeEpsilon) next += entry.rate;
      entry.fireAt = next;
    }
    if (entry.call) entry.call();
  }
  running_ = false;
  Compact();
}

void DelayedCalls::Compact() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
                 entries_.end());
}

}  // namespace engine
