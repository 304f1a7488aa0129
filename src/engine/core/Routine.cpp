#include "engine/core/Routine.h"

#include <cstdio>
#include <exception>
#include <new>
#include <vector>

namespace engine {

namespace {

// Frames are kept by size class of 64 bytes, up to 1 KiB, at most kKeep of
// each class (what a burst of routines needed is kept for the next burst).
constexpr std::size_t kClass = 64;
constexpr std::size_t kClasses = 16;
constexpr std::size_t kKeep = 256;

// Set once the thread's cache is gone (a routine outliving it at thread exit
// then frees its frame directly). Trivial, so it outlives the cache.
thread_local bool cacheGone = false;

struct FrameCache {
  std::vector<void*> free[kClasses];
  ~FrameCache() {
    cacheGone = true;
    for (auto& list : free)
      for (void* p : list) ::operator delete(p);
  }
};

FrameCache& Cache() {
  thread_local FrameCache cache;
  return cache;
}

// Under AddressSanitizer every frame comes from the heap, so that a frame used
// after its routine ended is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

std::size_t ClassOf(std::size_t size) { return kRecycle ? (size + kClass - 1) / kClass - 1 : kClasses; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  if (cacheGone) return ::operator new((c + 1) * kClass);
  auto& list = Cache().free[c];
  if (list.capacity() == 0) list.reserve(kKeep);  // the list itself grows only once
  if (list.empty()) return ::operator new((c + 1) * kClass);
  void* frame = list.back();
  list.pop_back();
  return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  std::size_t c = ClassOf(size);
  if (c < kClasses && !cacheGone) {
    auto& list = Cache().free[c];
    if (list.size() < list.capacity()) {  // never grows here: freeing must not allocate
      list.push_back(frame);
      return;
    }
  }
  ::operator delete(frame);
}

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
