#pragma once
/// \file Routine.h
/// Timed sequences as C++20 coroutines. A member function returning `Routine`
/// may `co_await` game seconds, real seconds, the next tick, a condition, or
/// another Routine (which then runs to its end first):
///
///     Routine Enemy::Burst() {
///       for (int i = 0; i < 3; ++i) { Shoot(); co_await WaitSeconds(0.2f); }
///     }
///     ...  StartRoutine("Burst", Burst());
///
/// Routines are owned by a component, resumed once per tick after Update, and
/// stopped when the component's object is deactivated or destroyed. A stopped
/// routine's frame is destroyed without running further (locals are destroyed).
///
/// Frames are recycled: a routine's frame goes back to a small free list of
/// its size when it ends, and the next routine of that size takes it, so
/// starting routines allocates nothing once each size has been seen (frames
/// larger than 1 KiB always come from the heap). The lists belong to the
/// calling thread.

#include <coroutine>
#include <cstddef>
#include <functional>
#include <utility>

namespace engine {

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextTick, GameSeconds, RealSeconds, Condition };
  Kind kind = Kind::None;
  double seconds = 0.0;     ///< for the two timed kinds, as asked
  double deadline = 0.0;    ///< set by the scheduler when the wait begins
  bool armed = false;       ///< the deadline has been set
  std::function<bool()> condition;
};

/// Waits `seconds` of game time (stops while the time scale is 0).
struct WaitSeconds {
  float seconds;
};
/// Waits `seconds` of real time (runs on while the game is frozen).
struct WaitRealSeconds {
  float seconds;
};
/// Waits until the next tick.
struct NextTick {};
/// Waits until `condition` returns true; it is tested once per tick.
struct WaitUntil {
  std::function<bool()> condition;
};
/// Waits while `condition` returns true.
inline WaitUntil WaitWhile(std::function<bool()> condition) {
  return WaitUntil{[c = std::move(condition)] { return !c(); }};
}

/// The return type of a timed sequence.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineWait wait;
    Handle child;   ///< the nested routine this one is waiting for
    Handle parent;  ///< the routine waiting for this one

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    ~promise_type();

    /// The frame's storage, from the recycled frames of its size.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitRealSeconds w);
    std::suspend_always await_transform(NextTick);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(Routine&& nested);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  /// Gives up ownership of the coroutine frame.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace engine
