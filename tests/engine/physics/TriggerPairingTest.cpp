// Triggers are reported for every pairing of body kinds, however the moving
// side is moved: by the game placing it, or by its own velocity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld.h"
#include "harness/TestWorld.h"

using engine::Object;
using engine::Vec2;
using physics_test::Kind;

namespace {

// Pairs a moving trigger with a resting object for each listed combination of kinds and drives,
// and checks the contact events both receive. AllPairings lists the cases, the fixture holds a
// world and one journal, and the test builds both objects, lets the mover pass from x -3 to beyond
// 3 and reads the journal back.
enum class Drive { Placed, Velocity };

struct Pairing {
  Kind mover;
  Kind still;
  bool stillIsTrigger;
  Drive drive;
};

// All four fields go into the name, as in DynamicTriggerVsStaticSolidPlaced, because gtest needs a
// distinct one per case.
std::string Name(const testing::TestParamInfo<Pairing>& info) {
  const Pairing& p = info.param;
  return std::string(KindName(p.mover)) + "TriggerVs" + KindName(p.still) +
         (p.stillIsTrigger ? "Trigger" : "Solid") + (p.drive == Drive::Placed ? "Placed" : "ByVelocity");
}

std::vector<Pairing> AllPairings() {
  const Kind kinds[] = {Kind::Dynamic, Kind::Kinematic, Kind::Static, Kind::Bodyless};
  std::vector<Pairing> out;
  for (Kind mover : kinds)
    for (Kind still : kinds)
      for (bool trigger : {true, false}) {
        out.push_back({mover, still, trigger, Drive::Placed});
        // Static and bodyless movers are only placed, as a bodyless one has no Rigidbody to give a
        // velocity: 32 placed cases and 16 by velocity.
        if (mover == Kind::Dynamic || mover == Kind::Kinematic)
          out.push_back({mover, still, trigger, Drive::Velocity});
      }
  return out;
}

// Places its object a little further right every tick, as game code moving a transform would.
class Slide : public engine::Component {
 public:
  // The boxes overlap while the mover's x is between -1 and 1, eight steps of 0.25, which leaves
  // room for stay events.
  void FixedUpdate() override { transform().Translate({0.25f, 0.0f}); }
};

class TriggerPairingTest : public testing::TestWithParam<Pairing> {
 protected:
  testing_support::TestWorld world;
  std::vector<std::string> journal;
};

TEST_P(TriggerPairingTest, EnterStayAndExitReachBothObjectsOnce) {
  const Pairing& p = GetParam();
  Object& mover =
      physics_test::Place(world.scene(), "Mover", {-3.0f, 0.0f}, p.mover, physics_test::Box({1, 1}, true));
  Object& still = physics_test::Place(world.scene(), "Still", {0.0f, 0.0f}, p.still,
                                      physics_test::Box({1, 1}, p.stillIsTrigger));
  // Both logs write into one journal, so the order between the two sides is compared as well.
  mover.AddComponent<physics_test::ContactLog>(journal);
  still.AddComponent<physics_test::ContactLog>(journal);
  if (p.drive == Drive::Placed)
    mover.AddComponent<Slide>();
  else
    mover.GetComponent<engine::Rigidbody>()->SetVelocity({15.0f, 0.0f});

  world.StepUntil([&] { return mover.transform().position().x > 3.0f; }, 120);
  ASSERT_GT(mover.transform().position().x, 3.0f);

  // An exact match also rules out doubled events and any "hit" line, which WithoutStays would
  // keep.
  EXPECT_EQ(physics_test::WithoutStays(journal),
            (std::vector<std::string>{"Mover enter Still", "Still enter Mover", "Mover exit Still",
                                      "Still exit Mover"}));
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Mover stay Still"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Still stay Mover"), journal.end());
  // The still object was never pushed: triggers do not block.
  EXPECT_EQ(still.transform().position(), (Vec2{0.0f, 0.0f}));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TriggerPairingTest, testing::ValuesIn(AllPairings()), Name);

}  // namespace
