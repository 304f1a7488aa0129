#include "engine/core/Routine.h"

#include <cstdio>
#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // The game does not use exceptions; one escaping a routine is a programming error.
  std::fputs("fatal: exception escaped a routine\n", stderr);
  std::terminate();
}

Routine::promise_type::~promise_type() {
  if (child) child.destroy();
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  wait = RoutineWait{};
  wait.kind = RoutineWait::Kind::GameSeconds;
  wait.seconds = w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
  wait = RoutineWait{};
  wait.kind = RoutineWait::Kind::RealSeconds;
  wait.seconds = w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextTick) {
  wait = RoutineWait{};
  wait.kind = RoutineWait::Kind::NextTick;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = RoutineWait{};
  wait.kind = RoutineWait::Kind::Condition;
  wait.condition = std::move(w.condition);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& nested) {
  wait = RoutineWait{};
  child = nested.Release();
  if (child) child.promise().parent = Handle::from_promise(*this);
  return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace engine
