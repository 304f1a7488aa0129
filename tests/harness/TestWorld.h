#pragma once
// The test harness: a runtime with a fixed seed and clock and a scene to build
// in, stepped tick by tick; the log is captured and kept off the console.

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace testing_support {

class TestWorld {
 public:
  /// A runtime seeded with `seed`, its local clock fixed at 2026-01-01 12:00:00
  /// (moving on with the ticks), and an active scene called "Test".
  explicit TestWorld(std::uint64_t seed = 1);

  engine::Runtime& runtime() { return runtime_; }
  engine::Scene& scene() { return *runtime_.scenes().active(); }
  engine::Log& log() { return runtime_.log(); }
  engine::Time& time() { return runtime_.time(); }
  engine::Input& input() { return runtime_.input(); }

  /// Runs `ticks` fixed ticks.
  void Step(int ticks = 1);
  /// Runs ticks until `seconds` of real time have passed.
  void StepSeconds(double seconds);
  /// Runs ticks until `done` holds, at most `maxTicks`; true when it held.
  bool StepUntil(const std::function<bool()>& done, int maxTicks = 6000);

  /// A finger touching down, moving and lifting, each at the next tick.
  void Tap(int fingerId, engine::Vec2 screenPosition);

 private:
  engine::Runtime runtime_;
};

}  // namespace testing_support
