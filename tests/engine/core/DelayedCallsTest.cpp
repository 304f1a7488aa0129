// Delayed calls scheduled, cancelled and spent from inside other calls: what a
// call schedules waits for a later pass, a call may cancel itself or the
// others, and a spent or cancelled call lets go of what it captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "harness/TestWorld.h"

namespace {

struct Caller : engine::Component {};

TEST(DelayedCallsInsideCalls, ScheduleAndCancelFromARunningCall) {
  testing_support::TestWorld world;
  auto& c = world.scene().CreateObject("c").AddComponent<Caller>();
  std::vector<std::string> heard;
  c.InvokeRepeating("Beat", 0.1f, 0.1f, [&] {
    heard.push_back("beat");
    if (heard.size() == 1) {
      // A call made now, due at once, still waits for the next pass.
      c.Invoke("Echo", 0.0f, [&] { heard.push_back("echo"); });
      EXPECT_TRUE(c.IsInvoking("Echo"));
      c.Invoke("Doomed", 0.0f, [&] { heard.push_back("doomed"); });
      c.CancelInvoke("Doomed");
      EXPECT_FALSE(c.IsInvoking("Doomed"));
      EXPECT_EQ(heard.size(), 1u);
    } else {
      c.CancelInvoke("Beat");  // the running repeat ends itself
    }
  });
  world.StepSeconds(1.0);
  EXPECT_EQ(heard, (std::vector<std::string>{"beat", "echo", "beat"}));
  EXPECT_FALSE(c.IsInvoking());
}

TEST(DelayedCallsInsideCalls, SpentAndCancelledCallsLetGoOfWhatTheyHold) {
  testing_support::TestWorld world;
  auto& c = world.scene().CreateObject("c").AddComponent<Caller>();
  auto spent = std::make_shared<int>(0);
  auto cancelled = std::make_shared<int>(0);
  c.Invoke("Spent", 0.1f, [spent] { ++*spent; });
  c.Invoke("Cancelled", 0.5f, [cancelled] { ++*cancelled; });
  world.StepSeconds(0.3);
  EXPECT_EQ(*spent, 1);
  EXPECT_EQ(spent.use_count(), 1) << "a spent call keeps nothing alive";
  c.CancelInvoke("Cancelled");
  EXPECT_EQ(cancelled.use_count(), 1) << "a cancelled call keeps nothing alive";
  // Slots freed by both are reused by later calls, each under its own name.
  int later = 0;
  for (const char* name : {"A rather long delayed call name", "B", "C"})
    c.Invoke(name, 0.1f, [&] { ++later; });
  EXPECT_TRUE(c.IsInvoking("A rather long delayed call name"));
  EXPECT_FALSE(c.IsInvoking("Spent"));
  world.StepSeconds(0.3);
  EXPECT_EQ(later, 3);
  EXPECT_EQ(*cancelled, 0);
}

// Each component's calls are its own: switching one object off, cancelling
// one component's calls (also from a call of another one, also calls it made
// during the same pass) leaves every other component's calls pending.
TEST(DelayedCallsInsideCalls, CancellingOneComponentsCallsLeavesTheOthersAlone) {
  testing_support::TestWorld world;
  auto& a = world.scene().CreateObject("a").AddComponent<Caller>();
  auto& quiet = world.scene().CreateObject("quiet").AddComponent<Caller>();
  auto& b = world.scene().CreateObject("b").AddComponent<Caller>();
  std::vector<std::string> heard;
  a.InvokeRepeating("A", 0.1f, 0.1f, [&] { heard.push_back("a"); });
  b.Invoke("B", 0.25f, [&] { heard.push_back("b"); });
  b.Invoke("B late", 0.45f, [&] { heard.push_back("b late"); });
  // At 0.15 s a call of `quiet` makes a call for `a`, then cancels all of a's.
  quiet.Invoke("Q", 0.15f, [&] {
    a.Invoke("A made in the pass", 0.0f, [&] { heard.push_back("made"); });
    a.CancelInvoke();
    heard.push_back("q");
  });
  EXPECT_FALSE(quiet.IsInvoking("A"));
  world.StepSeconds(0.2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "q"}));
  EXPECT_FALSE(a.IsInvoking()) << "both of a's calls went, the one made in the pass too";
  EXPECT_FALSE(quiet.IsInvoking()) << "its call is spent";
  EXPECT_TRUE(b.IsInvoking("B") && b.IsInvoking("B late"));

  quiet.object().SetActive(false);  // a component with no calls switched off
  a.object().SetActive(false);
  EXPECT_TRUE(b.IsInvoking("B") && b.IsInvoking("B late"));
  world.StepSeconds(0.1);
  EXPECT_EQ(heard.back(), "b");
  EXPECT_TRUE(b.IsInvoking()) << "one call left";
  b.object().SetActive(false);
  EXPECT_FALSE(b.IsInvoking());
  world.StepSeconds(0.5);
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "q", "b"}));
}

}  // namespace
