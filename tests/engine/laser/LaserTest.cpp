// The laser in a real physics world: what the beam reports against its layer
// masks, where it stops, its warm-up, its switch and how often it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/laser/Laser.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawList.h"
#include "harness/TestWorld.h"

using engine::Laser;
using engine::LaserDef;
using engine::LaserHit;
using engine::LayerBit;
using engine::Object;
using engine::Vec2;

namespace {

// Layer numbers, which LayerBit turns into mask bits. They must differ; kOther is in neither of
// the default masks below.
constexpr int kTarget = 3;
constexpr int kWall = 4;
constexpr int kOther = 5;

// The lasers of a test share one report list, which holds the names of the colliders in the order
// reported, with "+" for an entry. It does not tell which laser reported, so tests with several
// beams need targets that keep them apart.
class LaserTest : public testing::Test {
 protected:
  /// A 1 × 1 box (a trigger unless `solid`) centred at `at` on `layer`.
  Object& Box(const char* name, Vec2 at, int layer, bool solid = false, Object* parent = nullptr) {
    return world.scene().Build(name, parent, [&](Object& o) {
      o.SetLayer(layer);
      o.transform().SetPosition(at);
      // The box reaches half a unit to each side of its centre, so a beam from the left meets a
      // box at x = 3 at x = 2.5. The expected points and end points rest on this.
      o.AddComponent<engine::BoxCollider>(Vec2{1, 1}).SetTrigger(!solid);
    });
  }
  Laser& MakeLaser(Vec2 at, LaserDef def, Object* parent = nullptr, Vec2 scale = {1, 1}) {
    // An empty mask stands for the default here: hit kTarget, stop at kWall. A test therefore
    // cannot ask for a beam without hit or block layers through this helper.
    def.hitMask = def.hitMask ? def.hitMask : LayerBit(kTarget);
    def.blockMask = def.blockMask ? def.blockMask : LayerBit(kWall);
    Object& o = world.scene().Build("Laser", parent, [&](Object& obj) {
      obj.transform().SetPosition(at);
      obj.transform().SetLocalScale(scale);
      obj.AddComponent<Laser>(def);
    });
    Laser& laser = *o.GetComponent<Laser>();
    // Added before the laser is handed out, so it hears a hit before listeners that a test adds
    // later.
    laser.OnHit([this](const LaserHit& hit) {
      reports.push_back(hit.collider->object().name() + (hit.entered ? "+" : ""));
    });
    return laser;
  }
  testing_support::TestWorld world;
  std::vector<std::string> reports;
};

TEST_F(LaserTest, ReportsTheCollidersOfItsHitLayersUpToTheFirstBlocker) {
  Box("Near", {3, 0}, kTarget);
  Box("Bystander", {5, 0}, kOther);
  Box("Wall", {7, 0}, kWall, true);
  // Lies on a hit layer but behind the wall, whose near face ends the beam at 7 - 0.5 = 6.5.
  Box("Hidden", {9, 0}, kTarget);
  Laser& laser = MakeLaser({0, 0}, {});
  laser.SwitchOn();
  world.Step();
  EXPECT_EQ(reports, (std::vector<std::string>{"Near+"}));
  ASSERT_EQ(laser.touching().size(), 1u);
  EXPECT_EQ(laser.touching()[0].collider->object().name(), "Near");
  EXPECT_NEAR(laser.touching()[0].point.x, 2.5f, 1e-3f);
  ASSERT_NE(laser.blocker(), nullptr);
  EXPECT_EQ(laser.blocker()->object().name(), "Wall");
  EXPECT_NEAR(laser.endPoint().x, 6.5f, 1e-3f);
}

TEST_F(LaserTest, ABlockerOnAHitLayerIsReportedTooAndNothingBlocksAFullLengthBeam) {
  Box("Shield", {4, 0}, kTarget, true);
  LaserDef both;
  both.hitMask = LayerBit(kTarget);
  both.blockMask = LayerBit(kTarget);
  Laser& stopped = MakeLaser({0, 0}, both);
  // Its default masks include the shield's layer, but a length of 3 falls short of the shield's
  // face at 3.5. The single report must therefore come from the other beam.
  LaserDef shortBeam;
  shortBeam.length = 3;
  Laser& tooShort = MakeLaser({0, 0}, shortBeam);
  stopped.SwitchOn();
  tooShort.SwitchOn();
  world.Step();
  EXPECT_EQ(reports, (std::vector<std::string>{"Shield+"}));
  EXPECT_NEAR(stopped.endPoint().x, 3.5f, 1e-3f);
  EXPECT_EQ(tooShort.blocker(), nullptr);
  EXPECT_NEAR(tooShort.endPoint().x, 3.0f, 1e-3f);
}

TEST_F(LaserTest, FollowsItsObjectsTurnAndMirrorAndNeverHitsItsOwnCarrier) {
  Object& ship = Box("Ship", {0, 5}, kTarget);
  Box("Below", {0, 1}, kTarget);
  Box("LeftTarget", {-4, 5}, kTarget);
  LaserDef def;
  Laser& down = MakeLaser({0, 5}, def, &ship);
  down.object().transform().SetLocalRotation(-90);
  // Ship is on the hit layer and both beams start at its centre; carrier names it as the object
  // they must not report.
  down.carrier = &ship;
  // Mirroring comes from the scale of -1 alone: without any rotation the beam points along -x.
  Laser& left = MakeLaser({0, 5}, def, &ship, {-1, 1});
  left.carrier = &ship;
  down.SwitchOn();
  left.SwitchOn();
  world.Step();
  // The order in which two lasers report within one step is not under test, so it is sorted away.
  std::sort(reports.begin(), reports.end());
  EXPECT_EQ(reports, (std::vector<std::string>{"Below+", "LeftTarget+"}));
  EXPECT_NEAR(down.direction().y, -1.0f, 1e-4f);
  EXPECT_NEAR(left.direction().x, -1.0f, 1e-4f);
}

TEST_F(LaserTest, WarmsUpBeforeItReportsAndWarmsUpAgainWhenItReappears) {
  Box("Target", {3, 0}, kTarget);
  LaserDef def;
  def.warmUp = 0.5f;
  Laser& laser = MakeLaser({0, 0}, def);
  EXPECT_EQ(laser.state(), Laser::State::Off);
  world.Step(5);
  EXPECT_TRUE(reports.empty()) << "not switched on";
  laser.SwitchOn();
  world.StepSeconds(0.45);
  EXPECT_EQ(laser.state(), Laser::State::WarmingUp);
  EXPECT_TRUE(reports.empty());
  world.StepSeconds(0.1);
  EXPECT_EQ(laser.state(), Laser::State::Firing);
  // Just the first report is compared, because a beam without an interval goes on reporting each
  // tick.
  EXPECT_EQ(reports.front(), "Target+");
  laser.object().SetActive(false);
  EXPECT_EQ(laser.state(), Laser::State::Off);
  reports.clear();
  // The switch outlasts hiding: the beam starts again without another SwitchOn, and from zero,
  // since 0.3 s of the 0.5 s warm-up still leaves it warming up.
  laser.object().SetActive(true);
  world.StepSeconds(0.3);
  EXPECT_EQ(laser.state(), Laser::State::WarmingUp);
  EXPECT_TRUE(reports.empty());
}

TEST_F(LaserTest, ASightShowsWhereItPointsButNeverFires) {
  Box("Target", {3, 0}, kTarget);
  Box("Wall", {6, 0}, kWall, true);
  LaserDef def;
  // The sight stays in its warming-up state however long it is on, yet still traces its path, so
  // the end point stops at the wall's face, 6 - 0.5 = 5.5.
  def.fires = false;
  Laser& sight = MakeLaser({0, 0}, def);
  sight.SwitchOn();
  world.StepSeconds(3.0);
  EXPECT_EQ(sight.state(), Laser::State::WarmingUp);
  EXPECT_TRUE(reports.empty());
  EXPECT_NEAR(sight.endPoint().x, 5.5f, 1e-3f) << "the sight ends on the wall it points at";
}

TEST_F(LaserTest, ReportsOnEntryThenEveryIntervalAndAgainOnReentry) {
  Object& target = Box("Target", {3, 0}, kTarget);
  LaserDef def;
  def.reportInterval = 0.5f;
  Laser& laser = MakeLaser({0, 0}, def);
  laser.SwitchOn();
  world.StepSeconds(1.2);  // at 0, 0.5 and 1.0 s
  EXPECT_EQ(reports, (std::vector<std::string>{"Target+", "Target", "Target"}));
  reports.clear();
  // Out of the beam for two steps, the target is forgotten. Its return counts as a new entry,
  // marked "+", instead of waiting for the next interval.
  target.transform().SetPosition({3, 5});
  world.Step(2);
  target.transform().SetPosition({3, 0});
  world.Step();
  EXPECT_EQ(reports, (std::vector<std::string>{"Target+"}));

  LaserDef everyTick;
  // At y = 0.2 this beam still crosses the box, which spans -0.5 to 0.5. The first laser is also
  // still on, but its re-entry report has just restarted its 0.5 s interval, so these three steps
  // add nothing from it.
  Laser& steady = MakeLaser({0, 0.2f}, everyTick);
  steady.SwitchOn();
  reports.clear();
  world.Step(3);
  EXPECT_EQ(reports, (std::vector<std::string>{"Target+", "Target", "Target"}))
      << "a beam without an interval reports each tick";
}

TEST_F(LaserTest, SwitchingOffInsideAReportStopsTheBeamAtOnce) {
  Box("A", {2, 0}, kTarget);
  Box("B", {4, 0}, kTarget);
  Laser& laser = MakeLaser({0, 0}, {});
  int calls = 0;
  // Declared first and captured by reference, because the id is known only once OnHit returns,
  // while the listener needs it when it runs later.
  Laser::ListenerId self = 0;
  self = laser.OnHit([&](const LaserHit&) {
    ++calls;
    // Both calls change the laser while it is still reporting: its listener list must bear a
    // removal during the round, and the switch must end the round before B's turn.
    laser.RemoveListener(self);
    laser.SwitchOff();
  });
  laser.SwitchOn();
  world.Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(reports, (std::vector<std::string>{"A+"})) << "the first listener saw A; nobody saw B";
  EXPECT_EQ(laser.state(), Laser::State::Off);
  EXPECT_TRUE(laser.touching().empty());
}

TEST_F(LaserTest, AllInFindsHiddenLasersAndDrawingFollowsTheState) {
  LaserDef def;
  def.warmUp = 0.2f;
  Laser& laser = MakeLaser({0, 0}, def);
  laser.object().SetActive(false);
  // The search must include inactive objects, since this laser is hidden at that moment.
  EXPECT_EQ(Laser::AllIn(world.scene()), (std::vector<Laser*>{&laser}));
  engine::DrawList off, warming, firing;
  laser.Draw(off);
  laser.object().SetActive(true);
  laser.SwitchOn();
  world.Step();
  laser.Draw(warming);
  world.StepSeconds(0.3);
  laser.Draw(firing);
  EXPECT_TRUE(off.vertices().empty());
  EXPECT_FALSE(warming.vertices().empty());
  // Compares red, green and blue within a small tolerance and leaves out alpha, so a colour counts
  // at whatever opacity it is drawn.
  auto hasColour = [](const engine::DrawList& list, engine::Color c) {
    return std::any_of(list.vertices().begin(), list.vertices().end(), [&](const engine::DrawVertex& v) {
      return std::fabs(v.color.r - c.r) < 1e-3f && std::fabs(v.color.g - c.g) < 1e-3f &&
             std::fabs(v.color.b - c.b) < 1e-3f;
    });
  };
  EXPECT_TRUE(hasColour(warming, def.telegraphColor));
  EXPECT_FALSE(hasColour(warming, def.beamColor)) << "no beam before it fires";
  EXPECT_TRUE(hasColour(firing, def.beamColor));
  EXPECT_TRUE(hasColour(firing, def.coreColor));
  // The laser is still firing here; def is read when drawing, so the change takes effect at once
  // without switching off.
  laser.def.visible = false;
  engine::DrawList hidden;
  laser.Draw(hidden);
  EXPECT_TRUE(hidden.vertices().empty());
}

}  // namespace
