#pragma once
/// \file DelayedCalls.h
/// Calls by name after a delay of game time, once or repeating, per component.
///
/// Calls live in slots that are reused: once a scene has seen its busiest
/// moment, scheduling and running calls allocates nothing (as long as each
/// callable fits std::function's own storage, as a lambda capturing a pointer
/// or two does, and each name fits the storage its slot already has).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class DelayedCalls {
 public:
  /// Schedules `call` for `owner` at game time `fireAt`; with `rate` > 0 it
  /// repeats every `rate` seconds until cancelled. May be called from inside
  /// a call; what it schedules then waits for a later RunDue.
  void Schedule(const Component& owner, std::string_view name, double fireAt, double rate,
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
    const Component* owner = nullptr;
    std::string name;
    double fireAt = 0;
    double rate = 0;
    std::function<void()> call;
    std::uint64_t order = 0;
    bool live = false;   ///< scheduled and neither spent nor cancelled
    bool vacant = true;  ///< in free_, waiting to be reused
  };
  Entry& Fill(Entry& e, const Component& owner, std::string_view name, double fireAt, double rate,
              std::function<void()>& call);
  /// A vacant slot of entries_ (a new one when none is left).
  Entry& VacantSlot();
  /// Marks a live entry spent or cancelled (its owner's count goes down).
  void Kill(Entry& e);
  /// Releases the callable of dead slot `i` and makes it vacant.
  void Release(std::size_t i);
  /// Releases every dead slot of entries_ (after a pass of RunDue).
  void Reclaim();
  /// Cancels the live entries of `owner` that `match`.
  template <class Match>
  void CancelWhere(const Component& owner, Match&& match);
  /// Moves what was scheduled during RunDue into slots of entries_.
  void AdoptPending();
  template <class Fn>
  void ForEachLive(Fn&& fn) const;

  std::vector<Entry> entries_;     ///< slots; they do not move while calls run
  std::vector<std::size_t> free_;  ///< vacant slots of entries_
  std::vector<Entry> pending_;     ///< scheduled during RunDue (the first pendingCount_)
  std::size_t pendingCount_ = 0;
  std::vector<std::size_t> due_;
  std::uint64_t nextOrder_ = 0;
  std::size_t dead_ = 0;  ///< slots of entries_ neither live nor vacant
  bool running_ = false;
};

}  // namespace engine
