#pragma once
// Counts every heap allocation of a benchmark program, so that a benchmark can
// report the allocations a tick makes after warm-up (the aim is zero).
// Include this header in exactly one file of a program: it replaces the global
// operator new and delete.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_support {
inline std::atomic<long> heapAllocations{0};
inline std::atomic<bool> watching{false};
/// Called for every allocation made while Watch(true) is on, and nothing
/// else: the place for a debugger's breakpoint when looking for what a tick
/// allocates (`break bench_support::AllocationWatched`, then `bt`).
[[gnu::noinline]] inline void AllocationWatched(std::size_t size) noexcept { asm volatile("" : : "r"(size)); }
inline void* CountedAlloc(std::size_t size) noexcept {
  heapAllocations.fetch_add(1, std::memory_order_relaxed);
  if (watching.load(std::memory_order_relaxed)) AllocationWatched(size);
  return std::malloc(size ? size : 1);
}
/// Turns the breakpoint hook above on or off (off at start).
inline void Watch(bool on) { watching.store(on, std::memory_order_relaxed); }
/// Out of line, so that the compiler does not pair a delete with a new it sees
/// and leave both out.
[[gnu::noinline]] inline void Release(void* p) noexcept { std::free(p); }
/// Allocations made so far by the whole program.
inline long HeapAllocations() { return heapAllocations.load(std::memory_order_relaxed); }
}  // namespace bench_support

void* operator new(std::size_t size) {
  if (void* p = bench_support::CountedAlloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = bench_support::CountedAlloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return bench_support::CountedAlloc(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return bench_support::CountedAlloc(size);
}
void operator delete(void* p) noexcept { bench_support::Release(p); }
void operator delete[](void* p) noexcept { bench_support::Release(p); }
void operator delete(void* p, std::size_t) noexcept { bench_support::Release(p); }
void operator delete[](void* p, std::size_t) noexcept { bench_support::Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { bench_support::Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { bench_support::Release(p); }
