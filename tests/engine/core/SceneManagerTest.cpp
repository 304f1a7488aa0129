// The scene list: loading by name and position, asynchronous progress, persistent objects.
#include <gtest/gtest.h>

#include "harness/TestWorld.h"

using engine::Component;
using engine::Object;

namespace {

// The counts live outside the component, since they are read after the scene holding it has been
// torn down. The references must outlive every scene that has a Marker.
class Marker : public Component {
 public:
  explicit Marker(int& awakes, int& destroys) : awakes_(awakes), destroys_(destroys) {}
  void Awake() override { ++awakes_; }
  void OnDestroy() override { ++destroys_; }

 private:
  int& awakes_;
  int& destroys_;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  // Registers scenes at positions 3 and 5 with gaps between, so a position is a key and not an
  // index into a packed list. Registering loads nothing: the world's own "Test" scene stays active
  // until a test asks for another.
  void SetUp() override {
    auto& scenes = world.runtime().scenes();
    scenes.Add(3, "Home", [this](engine::SceneLoad& load) {
      load.scene().Build("home", nullptr,
                         [this](Object& o) { o.AddComponent<Marker>(homeAwakes, homeDestroys); });
    });
    scenes.Add(5, "Stage 1-1", [](engine::SceneLoad& load) {
      // Each section is a separate step, which lets an asynchronous load spread them over ticks.
      // `i` is captured by value because a step may run after this loop has ended, while `load` is
      // captured by reference and must last until then.
      for (int i = 0; i < 4; ++i)
        load.Step("section " + std::to_string(i),
                  [&load, i] { load.scene().CreateObject("section " + std::to_string(i)); });
    });
  }
  int homeAwakes = 0, homeDestroys = 0;
  int plainAwakes = 0, plainDestroys = 0;
  testing_support::TestWorld world;  // last: its scenes still call back into the counters above
};

// LoadScene only takes the request. The old scene stays active and nothing in the new one wakes
// until the running of the next tick ends, so callers cannot use the new scene straight after the
// call.
TEST_F(SceneManagerTest, LoadByNameOrPositionHappensAtTheEndOfTheTick) {
  auto& scenes = world.runtime().scenes();
  EXPECT_EQ(scenes.IndexOf("Stage 1-1"), 5);
  EXPECT_EQ(scenes.NameAt(3), "Home");
  ASSERT_TRUE(scenes.LoadScene(3));
  EXPECT_EQ(scenes.active()->name(), "Test");
  EXPECT_EQ(homeAwakes, 0) << "nothing wakes before activation";
  world.Step();
  EXPECT_EQ(scenes.active()->name(), "Home");
  EXPECT_EQ(homeAwakes, 1);

  ASSERT_TRUE(scenes.LoadScene("Stage 1-1"));
  world.Step();
  EXPECT_EQ(homeDestroys, 1) << "the old scene is torn down";
  // The last of the four sections is there after a single step.
  EXPECT_NE(scenes.active()->Find("section 3"), nullptr) << "a synchronous load runs every step at once";
}

// In a live scene AddComponent wakes the component at once. In a scene that is still loading Awake
// is held back, even for objects made with CreateObject and not with Build.
TEST_F(SceneManagerTest, ObjectsMadeDirectlyWhileLoadingWakeAtActivation) {
  world.runtime().scenes().Add(9, "Plain", [this](engine::SceneLoad& load) {
    load.scene().CreateObject("made directly").AddComponent<Marker>(plainAwakes, plainDestroys);
  });
  world.runtime().scenes().LoadSceneAsync("Plain");
  world.Step();
  EXPECT_EQ(plainAwakes, 0);
  world.Step(3);
  EXPECT_EQ(world.runtime().scenes().active()->name(), "Plain");
  EXPECT_EQ(plainAwakes, 1);
}

// Each way of asking has its own refusal, false or a null handle, and none of them disturbs the
// active scene.
TEST_F(SceneManagerTest, UnknownScenesAreRefused) {
  auto& scenes = world.runtime().scenes();
  EXPECT_FALSE(scenes.LoadScene("Stage 9-9"));
  EXPECT_FALSE(scenes.LoadScene(42));
  EXPECT_EQ(scenes.LoadSceneAsync("nope"), nullptr);
  EXPECT_TRUE(world.log().Contains("Stage 9-9"));
  world.Step();
  EXPECT_EQ(scenes.active()->name(), "Test");
}

// The four steps share the range up to 0.9, so each adds 0.9 / 4 = 0.225. The rest is left for the
// activation, which takes the fifth tick and brings progress to 1.
TEST_F(SceneManagerTest, AsyncLoadReportsProgressOverSeveralTicks) {
  auto& scenes = world.runtime().scenes();
  auto load = scenes.LoadSceneAsync(5);
  ASSERT_NE(load, nullptr);
  std::vector<float> seen;
  // The limit of 20 makes a load that never finishes fail the test instead of hanging it.
  while (!load->isDone && seen.size() < 20) {
    // Read before the step, so `seen` starts at 0 and does not include the final 1.0, which is
    // checked separately below.
    seen.push_back(load->progress);
    world.Step();
    EXPECT_EQ(scenes.active()->name(), load->isDone ? "Stage 1-1" : "Test") << "the old scene runs meanwhile";
  }
  ASSERT_TRUE(load->isDone);
  std::vector<float> expected{0.0f, 0.225f, 0.45f, 0.675f, 0.9f};
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-6) << i;
  EXPECT_FLOAT_EQ(load->progress, 1.0f);
}

TEST_F(SceneManagerTest, PersistentObjectsOutliveLoads) {
  auto& scenes = world.runtime().scenes();
  Object& music = scenes.persistent().CreateObject("MusicManager");
  int ticks = 0;
  class Ticker : public Component {
   public:
    // `ticks` is local to the test and gone before the fixture's world is torn down, so this
    // component must not write to it from a hook such as OnDestroy.
    explicit Ticker(int& t) : t_(t) {}
    void Update() override { ++t_; }
    int& t_;
  };
  music.AddComponent<Ticker>(ticks);
  scenes.LoadScene("Home");
  world.Step(3);
  // One update for each step, including the one in which the scenes change over, so the load costs
  // a persistent object no tick.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(scenes.persistent().Find("MusicManager"), &music);
}

}  // namespace
