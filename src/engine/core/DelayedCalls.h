#pragma once
/// \file DelayedCalls.h
/// Calls by name after a delay of game time, once or repeating, per component.

#include <functional>
#include <string>
#include <string_view>
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

class Component;

class DelayedCalls {
 public:
  /// Schedules `call` for `owner` at game time `fireAt`; with `rate` > 0 it
  /// repeats every `rate` seconds until cancelled.
  void Schedule(const Component& owner, std::string name, double fireAt, double rate,
                std::function<void()> call);
  void Cancel(const Component& owner, std::string_view name);
  void CancelAll(const Component& owner);
  bool IsPending(const Component& owner, std::string_view name) const;
  bool IsPending(const Component& owner) const;
  /// Runs every call that is due at game time `now`, in order of due time (then
  /// of scheduling). A repeating call due several times in one tick runs once.
  void RunDue(double now);
  int count() const;

 private:
  struct Entry {
    const Component* owner;
    std::string name;
    double fireAt;
    double rate;
    std::function<void()> call;
    std::uint64_t order;
    bool cancelled = false;
  };
  void Compact();
  std::deque<Entry> entries_;  ///< a deque: entries stay put while a call schedules more
  std::vector<std::size_t> due_;
  std::uint64_t nextOrder_ = 0;
  bool running_ = false;
};

}  // namespace engine
