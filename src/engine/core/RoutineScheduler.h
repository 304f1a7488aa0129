#pragma once
/// \file RoutineScheduler.h
/// Runs the timed sequences of one scene. Each routine belongs to a component;
/// the scene resumes them once per tick, after Update.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Registers `routine` for `owner` and runs it at once up to its first wait.
  void Start(Component& owner, std::string_view name, Routine routine);
  /// Stops the owner's routines started under `name`.
  void Stop(const Component& owner, std::string_view name);
  /// Stops every routine of `owner` (deactivation, destruction).
  void StopAll(const Component& owner);
  bool IsRunning(const Component& owner, std::string_view name) const;
  /// Resumes every routine whose wait is over. Called once per tick.
  void ResumeDue();
  /// Routines still running.
  int count() const;

 private:
  struct Entry {
    const Component* owner;
    std::size_t name;  ///< index into names_
    Routine::Handle root;
    bool stopped = false;
  };
  /// The index of `name` in names_, added on first use: the game starts
  /// routines under a small fixed set of names, so this allocates only the
  /// first time a name is used.
  std::size_t Intern(std::string_view name);
  bool Named(const Entry& e, std::string_view name) const { return names_[e.name] == name; }
  /// Advances one routine as far as it can go this tick; false when it ended.
  bool Advance(std::size_t index);
  bool Ready(RoutineWait& wait) const;
  void Arm(RoutineWait& wait) const;
  void Compact();

  const Time& time_;
  std::vector<Entry> entries_;
  std::vector<std::string> names_;
  int depth_ = 0;  ///< nesting of Advance calls; handles are only destroyed at depth 0
  bool needsCompact_ = false;
};

}  // namespace engine
