// Lifecycle order, activation and deferred destruction of scene objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/TestWorld.h"

using engine::Component;
using engine::Object;

namespace {

// Records every hook it receives into a shared journal as "<name>.<hook>".
class Recorder : public Component {
 public:
  // The journal is held by reference, so it must outlive the component. Recorders that share one
  // journal write into a single sequence, which is how the tests check the order of hooks between
  // components and not just within one.
  Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_.push_back(name_ + "." + hook); }
  std::vector<std::string>& journal_;
  std::string name_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order of declaration, so the world goes first and the
  // recorders' last hooks still find a live vector. Swapping the two lines would leave them
  // writing to a destroyed one.
  std::vector<std::string> journal;  // first: the world's teardown still writes to it
  testing_support::TestWorld world;
};

// Two components on one object are enough to tell the phases apart: each hook runs on a and b
// before the next hook begins. A component-by-component order would give a.Awake, a.OnEnable,
// b.Awake instead.
TEST_F(LifecycleTest, BuildAwakensAllBeforeEnablingThenStartsBeforeFirstUpdate) {
  world.scene().Build("hero", nullptr, [&](Object& o) {
    o.AddComponent<Recorder>(journal, "a");
    o.AddComponent<Recorder>(journal, "b");
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
  // Clearing between phases lets each expected list hold only what the next action caused.
  journal.clear();
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                               "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// The two directions differ: switching off reports the child before the parent, switching on
// reports the parent before the child. The second list holds no Start, because both components had
// theirs in the first tick.
TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationEnablesItWithoutAnotherStart) {
  Object& parent = world.scene().Build("parent", nullptr, [&](Object& o) {
    o.AddComponent<Recorder>(journal, "p");
    // Passing &o as the parent puts the child's component in the subtree that the SetActive calls
    // below switch.
    Object& child = world.scene().CreateObject("child", &o);
    child.AddComponent<Recorder>(journal, "c");
  });
  world.Step();
  journal.clear();

  parent.SetActive(false);
  // Checked before any tick, so OnDisable has to run inside SetActive itself and not wait for the
  // next step.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "p.OnDisable"}));
  journal.clear();
  world.Step();
  EXPECT_TRUE(journal.empty()) << "an inactive subtree gets no per-tick hooks";

  parent.SetActive(true);
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"p.OnEnable", "c.OnEnable", "p.FixedUpdate", "c.FixedUpdate",
                                               "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
}

// The child is switched off by its own flag inside the builder, before it could be enabled.
// Toggling the parent leaves that flag alone, so the child gets neither OnEnable nor OnDisable.
TEST_F(LifecycleTest, InactiveChildStaysQuietWhenItsParentActivates) {
  Object& parent = world.scene().CreateObject("parent");
  Object& child = world.scene().Build("child", &parent, [&](Object& o) {
    o.AddComponent<Recorder>(journal, "c");
    o.SetActive(false);
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake"})) << "Awake runs on creation even when inactive";
  parent.SetActive(false);
  parent.SetActive(true);
  // The one entry is still the c.Awake from creation; the journal was not cleared.
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_FALSE(child.activeInHierarchy());
}

// Destroy only marks the object. It still gets the full set of update hooks in the tick that
// follows, and OnDisable and OnDestroy come after LateUpdate.
TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheTick) {
  Object& doomed = world.scene().Build("doomed", nullptr, [&](Object& o) { o.AddComponent<Recorder>(journal, "d"); });
  // Taken while the object lives, because `doomed` is a plain reference and must not be used after
  // the step that destroys it. From then on only the ref and a lookup by name are asked.
  engine::ObjectRef ref = doomed.ref();
  world.Step();
  journal.clear();

  world.scene().Destroy(doomed);
  EXPECT_TRUE(ref) << "still there until the tick ends";
  EXPECT_TRUE(doomed.destroyRequested());
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"d.FixedUpdate", "d.Update", "d.LateUpdate", "d.OnDisable",
                                               "d.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.scene().Find("doomed"), nullptr);
}

// The 0.5 s delay is measured in scaled time: 2 s at scale 0 add nothing to it, then 0.5 s at
// scale 1 uses it up.
TEST_F(LifecycleTest, TimedDestroyWaitsForGameTime) {
  Object& o = world.scene().CreateObject("timed");
  engine::ObjectRef ref = o.ref();
  world.scene().Destroy(o, 0.5f);
  world.time().SetTimeScale(0.0f);
  world.StepSeconds(2.0);
  EXPECT_TRUE(ref) << "frozen game time does not count";
  world.time().SetTimeScale(1.0f);
  world.StepSeconds(0.5);
  EXPECT_FALSE(ref);
}

// The builder hands the component out through `r`, since Build returns the object. The pointer
// stays good because nothing here destroys that object.
TEST_F(LifecycleTest, ComponentDisabledGetsNoUpdatesButKeepsItsObjectRunning) {
  Recorder* r = nullptr;
  world.scene().Build("o", nullptr, [&](Object& o) { r = &o.AddComponent<Recorder>(journal, "r"); });
  world.Step();
  journal.clear();
  r->SetEnabled(false);
  world.Step();
  // The list covers both the switch and the tick after it: one OnDisable and no update hooks.
  EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable"}));
  journal.clear();
  r->SetEnabled(true);
  world.Step();
  // As with reactivating an object, enabling again brings OnEnable but no second Start.
  EXPECT_EQ(journal, (std::vector<std::string>{"r.OnEnable", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

// No step is made, so both hooks must run within AddComponent. Start is absent because it waits
// for a tick.
TEST_F(LifecycleTest, ComponentsAddedToALiveObjectAwakeAtOnce) {
  Object& o = world.scene().CreateObject("live");
  o.AddComponent<Recorder>(journal, "late");
  EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
}

TEST_F(LifecycleTest, ParentingKeepsWorldPlacementAndMirrors) {
  Object& parent = world.scene().CreateObject("parent");
  parent.transform().SetPosition({10, 0});
  parent.transform().SetLocalScale({-1, 1});  // mirrored: faces left
  Object& child = world.scene().CreateObject("child");
  child.transform().SetPosition({12, 1});
  // Keeping the world position means the local one is recomputed. The child is (12 - 10, 1 - 0) =
  // (2, 1) from the parent, and dividing by the scale (-1, 1) gives local (-2, 1).
  child.SetParent(&parent);
  EXPECT_NEAR(child.transform().position().x, 12, 1e-4);
  EXPECT_NEAR(child.transform().position().y, 1, 1e-4);
  EXPECT_NEAR(child.transform().localPosition().x, -2, 1e-4) << "a mirrored parent flips local x";
  child.transform().SetLocalPosition({1, 0});
  // The same rule the other way round: 10 + 1 * -1 = 9, so a positive local x now moves the child
  // left.
  EXPECT_NEAR(child.transform().position().x, 9, 1e-4);
  EXPECT_EQ(parent.Find("child"), &child);
}

}  // namespace
