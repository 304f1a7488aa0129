/*
 * Runs coroutines as cooperative routines, each tied to an owner and a name. Start and ResumeDue
 * both drive a routine through Advance, which arms its wait, tests it and resumes the innermost
 * nested routine until something has to wait. Routines may start or stop others while they run, so
 * stopping only sets a flag, and Compact frees the entries once no Advance call is on the stack.
 * Positions in entries_ therefore stay valid throughout a pass.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

namespace {
// Small tolerance so a wait of exactly N ticks ends on the Nth tick despite rounding.
constexpr double kTimeEpsilon = 1e-7;

Routine::Handle Innermost(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e.root) e.root.destroy();
}

std::size_t RoutineScheduler::Intern(std::string_view name) {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return i;
  // Names are never removed, so the index kept in an Entry stays valid.
  names_.emplace_back(name);
  return names_.size() - 1;
}

void RoutineScheduler::Start(Component& owner, std::string_view name, Routine routine) {
  // The scheduler owns the coroutine from here. A second routine with the same owner and name runs
  // beside the first, and Stop ends both.
  Routine::Handle h = routine.Release();
  if (!h) return;
  entries_.push_back(Entry{&owner, Intern(name), h});
  // An index, not a reference: the routine may call Start itself and make entries_ reallocate.
  std::size_t index = entries_.size() - 1;
  if (!Advance(index)) {
    entries_[index].stopped = true;
    needsCompact_ = true;
  }
  if (depth_ == 0) Compact();
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
  for (auto& e : entries_)
    if (e.owner == &owner && !e.stopped && Named(e, name)) {
      e.stopped = true;
      needsCompact_ = true;
    }
  if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e.owner == &owner && !e.stopped) {
      e.stopped = true;
      needsCompact_ = true;
    }
  if (depth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.owner == &owner && !e.stopped && Named(e, name); });
}

int RoutineScheduler::count() const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::ResumeDue() {
  // Routines started during this pass already ran to their first wait.
  std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (entries_[i].stopped) continue;
    if (!Advance(i)) {
      entries_[i].stopped = true;
      needsCompact_ = true;
    }
  }
  Compact();
}

bool RoutineScheduler::Ready(RoutineWait& wait) const {
  switch (wait.kind) {
    case RoutineWait::Kind::None:
      return true;
    case RoutineWait::Kind::NextTick:
      return time_.frameCount() >= static_cast<std::uint64_t>(wait.deadline);
    case RoutineWait::Kind::GameSeconds:
      // A half-second wait armed at 2.0 is already over at 2.49999995.
      return time_.time() + kTimeEpsilon >= wait.deadline;
    case RoutineWait::Kind::RealSeconds:
      return time_.realtimeSinceStartup() + kTimeEpsilon >= wait.deadline;
    case RoutineWait::Kind::Condition:
      return !wait.condition || wait.condition();
  }
  return true;
}

void RoutineScheduler::Arm(RoutineWait& wait) const {
  if (wait.armed) return;
  wait.armed = true;
  switch (wait.kind) {
    case RoutineWait::Kind::NextTick:
      // Armed at frame 10, the deadline is 11, so a routine started in Update is not resumed by
      // ResumeDue in that same tick.
      wait.deadline = static_cast<double>(time_.frameCount() + 1);
      break;
    case RoutineWait::Kind::GameSeconds:
      wait.deadline = time_.time() + wait.seconds;
      break;
    case RoutineWait::Kind::RealSeconds:
      wait.deadline = time_.realtimeSinceStartup() + wait.seconds;
      break;
    default:
      break;
  }
}

bool RoutineScheduler::Advance(std::size_t index) {
  ++depth_;
  bool alive = true;
  while (true) {
    if (entries_[index].stopped) break;
    Routine::Handle h = Innermost(entries_[index].root);
    RoutineWait& wait = h.promise().wait;
    Arm(wait);
    if (!Ready(wait)) break;
    // Cleared first, so the wait found after the resume is not the one just finished.
    wait = RoutineWait{};
    h.resume();
    // The routine may have started others (entries_ may have moved) or stopped itself.
    if (entries_[index].stopped) break;
    if (!h.done()) {
      RoutineWait& next = h.promise().wait;
      if (h.promise().child) continue;  // awaiting a nested routine: run it now
      // Timing starts when the routine yields; arming on the next pass instead would make a
      // NextTick wait one tick longer.
      Arm(next);
      if (next.kind == RoutineWait::Kind::None) continue;
      break;
    }
    Routine::Handle parent = h.promise().parent;
    // A finished root is freed later by Compact, once the caller has marked it stopped.
    if (!parent) {
      alive = false;
      break;
    }
    // Unlinked before it is freed, or Innermost would follow a dangling handle.
    parent.promise().child = {};
    h.destroy();
    parent.promise().wait = RoutineWait{};  // the parent continues at once
  }
  --depth_;
  return alive;
}

void RoutineScheduler::Compact() {
  if (depth_ != 0 || !needsCompact_) return;
  needsCompact_ = false;
  // remove_if keeps the survivors in order, so routines go on resuming in the order they were
  // started.
  auto it = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
    if (!e.stopped) return false;
    if (e.root) e.root.destroy();
    e.root = {};
    return true;
  });
  entries_.erase(it, entries_.end());
}

}  // namespace engine
