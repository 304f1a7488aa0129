// Contacts over their life: colliders switched off, destroyed or reshaped in
// the middle of a contact, layers, the body's object, solid hits and order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "harness/TestWorld.h"

using engine::BoxCollider;
using engine::Object;
using engine::Vec2;
using physics_test::Kind;
using Lines = std::vector<std::string>;

namespace {

// Gives the tests a world and a journal that the ContactLog components write to. Because the logs
// share one journal, the expected lines fix the order across objects as well as what each one
// hears.
class ContactTest : public testing::Test {
 protected:
  // A kinematic probe overlapping a body-less marker, both logging.
  void MakeOverlap() {
    // The probe spans x from -0.5 to 0.5 and the marker from 0 to 1, so they overlap by half a
    // unit from the start, and the first step reports the contact.
    probe = &physics_test::Place(world.scene(), "Probe", {0, 0}, Kind::Kinematic,
                                 physics_test::Box({1, 1}, true));
    marker = &physics_test::Place(world.scene(), "Marker", {0.5f, 0}, Kind::Bodyless,
                                  physics_test::Box({1, 1}, true));
    probe->AddComponent<physics_test::ContactLog>(journal);
    marker->AddComponent<physics_test::ContactLog>(journal);
  }
  // Hands over the lines and empties the journal, so each check sees just what was logged since
  // the last one.
  Lines Take() {
    Lines out;
    out.swap(journal);
    return out;
  }

  testing_support::TestWorld world;
  Lines journal;
  Object* probe = nullptr;
  Object* marker = nullptr;
};

TEST_F(ContactTest, DisablingTheColliderEndsItsContactsAtOnceAndEnablingStartsThemAgain) {
  MakeOverlap();
  world.Step();
  EXPECT_EQ(Take(), (Lines{"Probe enter Marker", "Marker enter Probe"}));

  probe->GetComponent<BoxCollider>()->SetEnabled(false);
  // No step runs between the switch and this check: the exits are delivered inside SetEnabled. The
  // enters after enabling wait for the next step.
  EXPECT_EQ(Take(), (Lines{"Probe exit Marker", "Marker exit Probe"}));
  world.Step(3);
  EXPECT_EQ(Take(), Lines{});

  probe->GetComponent<BoxCollider>()->SetEnabled(true);
  world.Step();
  EXPECT_EQ(Take(), (Lines{"Probe enter Marker", "Marker enter Probe"}));
}

TEST_F(ContactTest, DeactivatingOrDestroyingAnObjectGivesItsPartnerTheExit) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroy" : "deactivate");
    // Each pass needs its own world, since the first one leaves its probe deactivated.
    testing_support::TestWorld fresh;
    Lines log;
    Object& a =
        physics_test::Place(fresh.scene(), "Probe", {0, 0}, Kind::Dynamic, physics_test::Box({1, 1}, true));
    Object& b = physics_test::Place(fresh.scene(), "Marker", {0.5f, 0}, Kind::Static,
                                    physics_test::Box({1, 1}, false));
    a.AddComponent<physics_test::ContactLog>(log);
    b.AddComponent<physics_test::ContactLog>(log);
    fresh.Step();
    // Drops the enter lines of the first step, which are not the subject here.
    log.clear();
    if (destroy) {
      fresh.scene().Destroy(a);
      fresh.Step();  // still in contact during the tick; destroyed at its end
    } else {
      a.SetActive(false);
    }
    // Just the partner hears the exit; the object that goes away does not, unlike when its
    // collider alone is disabled. The tick that ends in the destruction may still log stays, so
    // they are filtered out.
    EXPECT_EQ(physics_test::WithoutStays(log), Lines{"Marker exit Probe"});
    log.clear();
    fresh.Step(3);
    EXPECT_EQ(log, Lines{});
  }
}

// Deactivates its own object on the first contact, as a bullet returning to its pool does.
class DespawnOnContact : public engine::Component {
 public:
  // Runs while the contacts of the step are being delivered, so the physics must cope with an
  // object leaving in the middle of that.
  void OnTriggerEnter2D(engine::Collider&) override { object().SetActive(false); }
};

TEST_F(ContactTest, AnObjectSwitchedOffByItsOwnEnterStillLetsThePartnerHearEnterThenExit) {
  MakeOverlap();
  probe->AddComponent<DespawnOnContact>();
  world.Step();
  // The partner's enter must not be dropped because the probe is already inactive, and the exit
  // must follow it. Otherwise the marker would get an exit without an enter, or count the probe as
  // present for good.
  EXPECT_EQ(Take(), (Lines{"Probe enter Marker", "Marker enter Probe", "Marker exit Probe"}));
  world.Step(2);
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(ContactTest, AColliderResizedAtRunTimeTouchesWithItsNewShape) {
  Object& box =
      physics_test::Place(world.scene(), "Box", {0, 0}, Kind::Kinematic, physics_test::Box({1, 1}, true));
  Object& far = physics_test::Place(world.scene(), "Far", {2.0f, 0}, Kind::Bodyless,
                                    physics_test::Box({0.5f, 0.5f}, false));
  // Only the far object logs, so each change of the contact gives a single line.
  far.AddComponent<physics_test::ContactLog>(journal);
  world.Step();
  EXPECT_EQ(Take(), Lines{});

  auto& collider = *box.GetComponent<BoxCollider>();
  collider.SetSize({4.0f, 1.0f});
  // The point lies outside the old box, which ended at x = 0.5, and inside the new one, which ends
  // at 2. No step has run, so queries must see a new size at once, while contacts follow in the
  // next step.
  EXPECT_EQ(engine::PhysicsWorld::Of(world.scene()).OverlapPoint({1.9f, 0.0f}), &collider);
  world.Step();
  EXPECT_EQ(Take(), Lines{"Far enter Box"});

  // The box now spans -1.5 to -0.5, clear of the far one, which starts at 1.75.
  collider.SetSizeAndOffset({1.0f, 1.0f}, {-1.0f, 0.0f});
  world.Step();
  EXPECT_EQ(Take(), Lines{"Far exit Box"});

  // The box now spans 1 to 2 and overlaps the far one by 0.25.
  collider.SetOffset({1.5f, 0.0f});  // the offset alone brings it back
  world.Step();
  EXPECT_EQ(Take(), Lines{"Far enter Box"});
}

TEST_F(ContactTest, LayersThatDoNotCollideNeverTouchAndChangingTheMatrixEndsTheContact) {
  auto& settings = engine::PhysicsSettings::Of(world.runtime());
  settings.SetLayerName(8, "Player");
  settings.SetLayerName(9, "Marker");
  MakeOverlap();
  probe->SetLayer(8);
  marker->SetLayer(9);
  world.Step();
  EXPECT_EQ(Take(), (Lines{"Probe enter Marker", "Marker enter Probe"}));

  // Nothing moves here. The next step must check standing contacts against the matrix again and
  // end those no longer allowed, with an exit for both sides.
  settings.SetLayerCollision(8, 9, false);
  world.Step();
  EXPECT_EQ(Take(), (Lines{"Probe exit Marker", "Marker exit Probe"}));
  world.Step(2);
  EXPECT_EQ(Take(), Lines{});

  settings.SetLayerCollision(8, 9, true);
  marker->SetLayer(0);  // Default collides with everything
  // Layers 8 and 9 may meet again, but the marker has left layer 9. Shutting 8 off from 0 before
  // the step keeps the pair apart, so no enter comes.
  settings.SetLayerCollision(8, 0, false);
  world.Step();
  EXPECT_EQ(Take(), Lines{});
}

// Triggers are filed by layer: one that changes layer is looked for under
// its new layer from the next step on, and is no longer met under the old.
TEST_F(ContactTest, ATriggerThatChangesLayerIsMetUnderItsNewLayer) {
  auto& settings = engine::PhysicsSettings::Of(world.runtime());
  settings.SetLayerCollision(8, 9, false);
  MakeOverlap();
  probe->SetLayer(8);
  marker->SetLayer(9);
  world.Step(2);
  EXPECT_EQ(Take(), Lines{});
  // The pair 8 and 10 is still allowed, so the overlap that layers 8 and 9 kept silent now begins.
  marker->SetLayer(10);
  world.Step();
  EXPECT_EQ(Take(), (Lines{"Probe enter Marker", "Marker enter Probe"}));
  probe->SetLayer(9);  // the moving trigger changes too: 9 and 10 meet
  world.Step();
  // A layer change that leaves the pair allowed continues the contact: a stay, not an exit and a
  // new enter.
  EXPECT_EQ(Take(), (Lines{"Probe stay Marker", "Marker stay Probe"}));
  // Now the pair is 9 and 8, the forbidden one in the other order, and the contact ends.
  marker->SetLayer(8);
  world.Step();
  EXPECT_EQ(Take(), (Lines{"Probe exit Marker", "Marker exit Probe"}));
}

TEST_F(ContactTest, AChildColliderReportsToItsOwnObjectAndToTheObjectOfItsBody) {
  Object& player = world.scene().Build("Player", nullptr, [&](Object& o) {
    engine::BodyDef def;
    def.type = engine::BodyType::Kinematic;
    o.AddComponent<engine::Rigidbody>(def);
    Object& hurtBox = world.scene().CreateObject("HurtBox", &o);
    // The trigger sits on the child while the body sits on the player, so one contact concerns two
    // objects on this side.
    hurtBox.AddComponent<BoxCollider>(Vec2{1, 1}).SetTrigger(true);
    hurtBox.AddComponent<physics_test::ContactLog>(journal);
  });
  player.AddComponent<physics_test::ContactLog>(journal);
  Object& trap =
      physics_test::Place(world.scene(), "Trap", {3, 0}, Kind::Bodyless, physics_test::Box({1, 1}, true));
  trap.AddComponent<physics_test::ContactLog>(journal);
  world.Step();
  EXPECT_EQ(Take(), Lines{});

  // The hurt box starts with its right edge at 0.5 and the trap begins at 2.5, so they meet after
  // two or three ticks, well within the limit of ten.
  player.GetComponent<engine::Rigidbody>()->SetVelocity({60.0f, 0.0f});  // one unit per tick
  world.StepUntil([&] { return !journal.empty(); }, 10);
  // The collider's own object hears first, then the object of its body. The trap hears once and is
  // given the child's collider, not the player.
  EXPECT_EQ(physics_test::WithoutStays(Take()),
            (Lines{"HurtBox enter Trap", "Player enter Trap", "Trap enter HurtBox"}));
  // Compared exactly: the child must follow its parent's move without lagging a tick.
  EXPECT_EQ(player.Find("HurtBox")->transform().position().x, player.transform().position().x);
}

TEST_F(ContactTest, ASolidHitIsReportedOnceToBothWhenItBegins) {
  Object& crate =
      physics_test::Place(world.scene(), "Crate", {0, 2}, Kind::Dynamic, physics_test::Box({1, 1}, false));
  // Gravity is switched on explicitly, because the crate has to fall onto the ground by itself.
  crate.GetComponent<engine::Rigidbody>()->SetGravityScale(1.0f);
  Object& ground = physics_test::Place(world.scene(), "Ground", {0, -0.5f}, Kind::Bodyless,
                                       physics_test::Box({10, 1}, false));
  crate.AddComponent<physics_test::ContactLog>(journal);
  ground.AddComponent<physics_test::ContactLog>(journal);
  world.StepSeconds(2.0);
  // The crate lands after about 0.35 s and rests for the remaining time. The lines are not
  // filtered, so a stay or a second hit while it rests would fail here.
  EXPECT_EQ(Take(), (Lines{"Crate hit Ground", "Ground hit Crate"}));
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);  // resting on the ground, not through it
}

TEST_F(ContactTest, UnloadingTheSceneEndsItsContactsSilently) {
  MakeOverlap();
  world.Step();
  // Throws away the enters, so that whatever follows comes from the unloading.
  Take();
  world.runtime().scenes().Add(-1, "Next", [](engine::SceneLoad&) {});
  world.runtime().scenes().LoadScene("Next");
  // The probe and marker pointers belong to the old scene and must not be used after this step.
  world.Step();  // the old scene goes at the end of this tick
  // Stays from the last tick are allowed; exits are not, so objects being torn down get no
  // callbacks about each other.
  EXPECT_EQ(physics_test::WithoutStays(Take()), Lines{});
  EXPECT_EQ(world.scene().name(), "Next");
}

TEST_F(ContactTest, ContactsOfOneStepArriveInTheOrderTheCollidersEnteredTheWorld) {
  std::vector<Object*> markers;
  for (const char* name : {"M1", "M2", "M3"})
    markers.push_back(
        &physics_test::Place(world.scene(), name, {0, 0}, Kind::Bodyless, physics_test::Box({1, 1}, true)));
  // Starts away from the markers, so that all three contacts begin in the same step once it is
  // moved.
  Object& probe =
      physics_test::Place(world.scene(), "Probe", {5, 0}, Kind::Kinematic, physics_test::Box({1, 1}, false));
  probe.AddComponent<physics_test::ContactLog>(journal);
  world.Step();
  probe.transform().SetPosition({0, 0});
  world.Step();
  // The markers share one position, so distance cannot decide the order; it follows their
  // creation.
  EXPECT_EQ(Take(), (Lines{"Probe enter M1", "Probe enter M2", "Probe enter M3"}));
  markers[1]->transform().SetPosition({9, 9});
  world.Step();
  // Exits come before the stays of the same step, even though M1 was created before M2.
  EXPECT_EQ(Take(), (Lines{"Probe exit M2", "Probe stay M1", "Probe stay M3"}));
}

}  // namespace
