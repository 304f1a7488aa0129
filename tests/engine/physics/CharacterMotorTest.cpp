// The raycast character motor driven the way a player's movement drives it:
// velocity integrated per frame, one move per frame, velocity read back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/PhysicsWorld.h"
#include "harness/TestWorld.h"

using engine::CharacterMotor;
using engine::LayerBit;
using engine::Object;
using engine::Vec2;
using physics_test::Kind;

namespace {

constexpr float kGravity = -25.0f;
constexpr float kJumpHeight = 3.0f;
constexpr float kDt = static_cast<float>(engine::Time::kTick);
constexpr int kOneWay = 10;

// Gravity, a run input and jumps, integrated as the player's movement does.
class Walker : public engine::Component {
 public:
  void Update() override {
    float dt = time().deltaTime();
    velocity.x = input * 3.5f;
    velocity.y += kGravity * dt;
    motor().move(velocity * dt);
    velocity = motor().velocity();
    if (afterMove) afterMove();
  }
  /// The ground jump uses factor 2, the air jump 1.2.
  float Jump(float factor) { return velocity.y = std::sqrt(kGravity * (kJumpHeight * -factor)); }
  CharacterMotor& motor() { return *GetComponent<CharacterMotor>(); }

  float input = 0.0f;
  Vec2 velocity{};
  std::function<void()> afterMove;
};

class CharacterMotorTest : public testing::Test {
 protected:
  // Solid ground: a body-less box whose top is at `top`, from x0 to x1.
  Object& Ground(float x0, float x1, float top, int layer = 0) {
    Object& o = physics_test::Place(world.scene(), "Ground", {(x0 + x1) / 2, top - 0.5f}, Kind::Bodyless,
                                    physics_test::Box({x1 - x0, 1.0f}, false));
    o.SetLayer(layer);
    return o;
  }
  Object& Polygon(std::vector<Vec2> outline) {
    return world.scene().Build(
        "Hill", nullptr, [&](Object& o) { o.AddComponent<engine::PolygonCollider>(std::move(outline)); });
  }
  // A 1 × 2 character standing with its feet at `feet`.
  Walker& Player(Vec2 feet) {
    Object& o = world.scene().Build("Player", nullptr, [&](Object& p) {
      p.SetLayer(8);
      p.transform().SetPosition(feet + Vec2{0, 1});
      engine::BodyDef def;
      def.type = engine::BodyType::Kinematic;
      p.AddComponent<engine::Rigidbody>(def);
      p.AddComponent<engine::BoxCollider>(Vec2{1, 2});
      auto& motor = p.AddComponent<CharacterMotor>();
      motor.platformMask = LayerBit(0) | LayerBit(kOneWay);
      motor.oneWayPlatformMask = LayerBit(kOneWay);
      p.AddComponent<Walker>();
    });
    world.Step(3);
    return *o.GetComponent<Walker>();
  }
  static Vec2 Feet(Walker& w) { return w.transform().position() - Vec2{0, 1}; }
  // Steps until the rise stops, returning the highest feet height reached.
  float Apex(Walker& w) {
    float top = Feet(w).y;
    world.StepUntil(
        [&] {
          top = std::max(top, Feet(w).y);
          return w.velocity.y <= 0.0f;
        },
        600);
    return std::max(top, Feet(w).y);
  }
  bool Land(Walker& w) {
    return world.StepUntil([&] { return w.motor().isGrounded() && w.velocity.y == 0.0f; }, 600);
  }

  testing_support::TestWorld world;
};

TEST_F(CharacterMotorTest, AGroundJumpRisesThreeUnitsAndTheAirJumpAtItsTopOnePointEightMore) {
  Ground(-20, 20, 0);
  Walker& w = Player({0, 0});
  ASSERT_TRUE(w.motor().isGrounded());
  EXPECT_NEAR(Feet(w).y, 0.0f, 1e-4f);

  float v0 = w.Jump(2.0f);  // √150
  world.Step();
  EXPECT_FALSE(w.motor().isGrounded());
  float top = Apex(w);
  // Per-frame integration reaches the height within one frame's travel, never above it.
  EXPECT_LE(top, kJumpHeight + 1e-3f);
  EXPECT_GE(top, kJumpHeight - v0 * kDt);

  float v1 = w.Jump(1.2f);  // √90, replacing the vertical speed
  float second = Apex(w);
  EXPECT_LE(second - top, 1.8f + 1e-3f);
  EXPECT_GE(second - top, 1.8f - v1 * kDt);

  ASSERT_TRUE(Land(w));
  EXPECT_NEAR(Feet(w).y, 0.0f, 1e-3f);
  EXPECT_TRUE(w.motor().collisionState().becameGroundedThisFrame ||
              w.motor().collisionState().wasGroundedLastFrame);
}

TEST_F(CharacterMotorTest, WalkingOffALedgeKeepsGroundToTheEdgeThenFallsAndLandsBelow) {
  Ground(-10, 0, 0);
  Ground(0, 10, -2);
  Walker& w = Player({-2, 0});
  w.input = 1.0f;
  float leftAt = 0.0f;
  w.afterMove = [&] {
    if (!w.motor().isGrounded() && leftAt == 0.0f) leftAt = w.transform().position().x;
  };
  ASSERT_TRUE(world.StepUntil([&] { return leftAt != 0.0f; }, 120));
  // The box stands on the ledge until its back edge passes it.
  EXPECT_GT(leftAt, 0.45f);
  EXPECT_LT(leftAt, 0.6f);
  w.input = 0.0f;
  ASSERT_TRUE(Land(w));
  EXPECT_NEAR(Feet(w).y, -2.0f, 1e-3f);
}

TEST_F(CharacterMotorTest, SlopesUpToTheLimitAreWalkedBothWaysWithoutLeavingTheGround) {
  Ground(-10, 0, 0);
  float rise = std::tan(30.0f * engine::kDegToRad);
  Polygon({{0, 0}, {10, 0}, {10, 10 * rise}});
  Ground(10, 20, 10 * rise);
  Walker& w = Player({-2, 0});
  bool airborne = false;
  w.afterMove = [&] { airborne = airborne || !w.motor().isGrounded(); };

  w.input = 1.0f;
  ASSERT_TRUE(world.StepUntil([&] { return w.transform().position().x > 6.0f; }, 600));
  EXPECT_FALSE(airborne);
  // The feet follow the slope under the box's leading side.
  EXPECT_NEAR(Feet(w).y, (w.transform().position().x + 0.5f) * rise, 0.08f);
  EXPECT_NEAR(w.motor().collisionState().slopeAngle, 30.0f, 0.5f);

  // Over the crest onto the level top, and all the way back down.
  ASSERT_TRUE(world.StepUntil([&] { return w.transform().position().x > 13.0f; }, 600));
  EXPECT_FALSE(airborne);
  EXPECT_NEAR(Feet(w).y, 10 * rise, 1e-3f);
  w.input = -1.0f;
  ASSERT_TRUE(world.StepUntil([&] { return w.transform().position().x < -1.0f; }, 900));
  EXPECT_FALSE(airborne);
  EXPECT_NEAR(Feet(w).y, 0.0f, 1e-3f);
}

TEST_F(CharacterMotorTest, WallsAndSteepSlopesStopTheWalkAndReportTheHit) {
  Ground(-10, 10, 0);
  float steep = std::tan(60.0f * engine::kDegToRad);
  Object& hill = Polygon({{2, 0}, {4, 0}, {4, 2 * steep}});
  Walker& w = Player({0, 0});
  std::vector<engine::Collider*> hits;
  w.motor().onControllerCollided = [&](const engine::RaycastHit& h) {
    if (h.normal.y < 0.9f) hits.push_back(h.collider);  // the side hits, not the floor
  };
  w.input = 1.0f;
  world.Step(60);
  EXPECT_TRUE(w.motor().collisionState().right);
  EXPECT_NEAR(w.velocity.x, 0.0f, 1e-3f);
  EXPECT_LT(w.transform().position().x + 0.5f, 2.05f);
  EXPECT_NEAR(Feet(w).y, 0.0f, 1e-3f);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.back(), hill.GetComponent<engine::Collider>());
  // The body went along with every move.
  EXPECT_EQ(w.GetComponent<engine::Rigidbody>()->position(), w.transform().position());
}

TEST_F(CharacterMotorTest, OneWayPlatformsLetThroughFromBelowHoldFromAboveAndDropWhenAsked) {
  Ground(-10, 10, 0);
  Ground(-2, 2, 2.5f, kOneWay);
  Walker& w = Player({0, 0});

  w.Jump(2.0f);
  float top = Apex(w);
  EXPECT_GT(top, 2.5f);  // went up through it
  ASSERT_TRUE(Land(w));
  EXPECT_NEAR(Feet(w).y, 2.5f, 1e-3f);  // and stands on it
  world.Step(30);
  EXPECT_NEAR(Feet(w).y, 2.5f, 1e-3f);

  w.motor().ignoreOneWayPlatformsThisFrame = true;  // for one move only
  world.Step();
  EXPECT_FALSE(w.motor().ignoreOneWayPlatformsThisFrame);
  ASSERT_TRUE(Land(w));
  EXPECT_NEAR(Feet(w).y, 0.0f, 1e-3f);
}

TEST_F(CharacterMotorTest, ASolidCeilingStopsTheJumpAtTheHead) {
  Ground(-10, 10, 0);
  Ground(-2, 2, 3.5f);  // its underside at 2.5
  Walker& w = Player({0, 0});
  w.Jump(2.0f);
  bool bumped = false;
  w.afterMove = [&] { bumped = bumped || w.motor().collisionState().above; };
  float top = Apex(w);
  EXPECT_TRUE(bumped);
  EXPECT_NEAR(top + 2.0f, 2.5f, 1e-3f);  // head against the underside
  ASSERT_TRUE(Land(w));
  EXPECT_NEAR(Feet(w).y, 0.0f, 1e-3f);
}

class MovingPlatformTest : public CharacterMotorTest, public testing::WithParamInterface<bool> {};

TEST_P(MovingPlatformTest, AStoneMoveCarriesItsRiderOnceWhetherOrNotTheRiderIsItsChild) {
  Object& platform = physics_test::Place(world.scene(), "Stone", {0, -0.25f}, Kind::Kinematic,
                                         physics_test::Box({6, 0.5f}, false));
  platform.SetTag("StoneMove");
  Walker& w = Player({0, 0});
  if (GetParam()) w.object().SetParent(&platform);  // the hierarchy carries it then
  bool airborne = false;
  w.afterMove = [&] { airborne = airborne || !w.motor().isGrounded(); };
  auto& stone = *platform.GetComponent<engine::Rigidbody>();

  stone.SetVelocity({2, 0});
  world.Step(60);
  EXPECT_NEAR(w.transform().position().x, 2.0f, 0.05f);
  EXPECT_NEAR(w.velocity.x, 0.0f, 1e-3f);  // the carry is not the rider's own speed
  stone.SetVelocity({0, 1});
  world.Step(60);
  EXPECT_NEAR(Feet(w).y, 1.0f, 0.05f);
  stone.SetVelocity({0, -1});
  world.Step(60);
  EXPECT_NEAR(Feet(w).y, 0.0f, 0.05f);
  EXPECT_FALSE(airborne);
}

INSTANTIATE_TEST_SUITE_P(Rider, MovingPlatformTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) {
                           return i.param ? "Child" : "Standing";
                         });

TEST_F(CharacterMotorTest, APauseKeepsTheGroundAndTheVelocityOfTheMove) {
  Ground(-10, 10, 0);
  Walker& w = Player({0, 0});
  w.input = 1.0f;
  world.Step(10);
  w.Jump(2.0f);
  world.Step(5);
  Vec2 before = w.velocity, at = w.transform().position();
  world.time().SetTimeScale(0.0f);
  world.Step(30);
  EXPECT_EQ(w.velocity, before);
  EXPECT_EQ(w.transform().position(), at);
  world.time().SetTimeScale(1.0f);
  ASSERT_TRUE(Land(w));
  world.time().SetTimeScale(0.0f);
  world.Step(10);
  EXPECT_TRUE(w.motor().isGrounded());
}

}  // namespace
