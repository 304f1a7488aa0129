/*
 * Sets up a quiet runtime with its scene loaded, then advances it only by explicit ticks, which
 * the stepping and touch helpers share.
 */
#include "harness/TestWorld.h"

namespace testing_support {

TestWorld::TestWorld(std::uint64_t seed) : runtime_(seed) {
  runtime_.log().SetConsoleEnabled(false);
  runtime_.log().SetCapture(true);
  runtime_.clock().Set(engine::DateTime{2026, 1, 1, 12, 0, 0, 0}, true);
  runtime_.scenes().Add(-1, "Test", [](engine::SceneLoad&) {});
  runtime_.scenes().LoadScene("Test");
  runtime_.Tick();  // the load completes at the end of the first tick
}

void TestWorld::Step(int ticks) {
  for (int i = 0; i < ticks; ++i) runtime_.Tick();
}

void TestWorld::StepSeconds(double seconds) {
  // Adding 0.5 before the cast rounds to the nearest tick: a quotient of 2.9999 gives 3, not 2.
  Step(static_cast<int>(seconds / engine::Time::kTick + 0.5));
}

bool TestWorld::StepUntil(const std::function<bool()>& done, int maxTicks) {
  for (int i = 0; i < maxTicks; ++i) {
    if (done()) return true;
    runtime_.Tick();
  }
  // Catches a condition first met by the last tick.
  return done();
}

void TestWorld::Tap(int fingerId, engine::Vec2 screenPosition) {
  runtime_.input().TouchDown(fingerId, screenPosition);
  // Keeps press and release in separate ticks.
  Step();
  runtime_.input().TouchUp(fingerId, screenPosition);
  Step();
}

}  // namespace testing_support
