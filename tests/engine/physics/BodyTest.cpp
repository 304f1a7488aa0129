// Bodies: gravity, velocity, forces, kinds, placement by the game and by
// physics, and what deactivation does to them.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "harness/TestWorld.h"

using engine::BodyDef;
using engine::BodyType;
using engine::ForceMode;
using engine::Object;
using engine::Rigidbody;
using engine::Vec2;

namespace {

// Length of one tick in seconds. The tests that step 60 times count on this being one second in
// all.
constexpr float kDt = static_cast<float>(engine::Time::kTick);

class BodyTest : public testing::Test {
 protected:
  // Builds an object with a body and a circle of radius 0.5; the resting heights in the edge
  // collider test depend on that radius. The object belongs to the scene, so the returned
  // reference is good for as long as the object lives there.
  Rigidbody& Make(const char* name, Vec2 at, BodyDef def = {}) {
    Object& o = world.scene().Build(name, nullptr, [&](Object& obj) {
      obj.transform().SetPosition(at);
      obj.AddComponent<Rigidbody>(def);
      obj.AddComponent<engine::CircleCollider>(0.5f);
    });
    return *o.GetComponent<Rigidbody>();
  }
  // gtest makes a new fixture for each test, so bodies and settings do not carry over from one
  // test to the next.
  testing_support::TestWorld world;
};

TEST_F(BodyTest, DynamicBodiesFallUnderTheWorldsGravityAndWriteTheirPlacementBack) {
  EXPECT_EQ(engine::PhysicsWorld::Of(world.scene()).gravity(), (Vec2{0, -25}));
  Rigidbody& body = Make("Ball", {0, 0});
  BodyDef half;
  half.gravityScale = 0.5f;
  // Placed 5 units aside so that the two circles cannot touch and disturb each other's fall.
  Rigidbody& light = Make("Light", {5, 0}, half);
  world.Step(60);
  // 60 steps of semi-implicit Euler: y = g dt² n(n+1)/2.
  float expected = -25.0f * kDt * kDt * 60 * 61 / 2;
  // With a tick of 1/60 s this is -25 / 3600 * 1830, about -12.71. The exact fall -g t² / 2 would
  // give -12.5, outside the tolerance, so the check pins the integration order too: velocity
  // first, then position.
  EXPECT_NEAR(body.object().transform().position().y, expected, 1e-3f);
  EXPECT_NEAR(body.velocity().y, -25.0f, 1e-3f);
  EXPECT_NEAR(light.object().transform().position().y, expected / 2, 1e-3f);
}

TEST_F(BodyTest, KinematicBodiesMoveByVelocityAloneAndStaticOnesStay) {
  BodyDef kinematic;
  kinematic.type = BodyType::Kinematic;
  Rigidbody& platform = Make("Platform", {0, 0}, kinematic);
  platform.SetVelocity({2, 1});
  platform.SetAngularVelocity(90);
  BodyDef fixed;
  fixed.type = BodyType::Static;
  Rigidbody& rock = Make("Rock", {3, 3}, fixed);
  // A static body takes the call but must not move by it, as the exact comparison at the end
  // shows.
  rock.SetVelocity({5, 5});
  world.Step(60);
  EXPECT_NEAR(platform.object().transform().position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(platform.object().transform().position().y, 1.0f, 1e-3f);
  // Angular velocity is in degrees per second: 90 for one second turns the platform by 90.
  EXPECT_NEAR(platform.object().transform().rotation(), 90.0f, 1e-2f);
  EXPECT_EQ(rock.object().transform().position(), (Vec2{3, 3}));
}

TEST_F(BodyTest, AForceActsForOneStepAndAnImpulseAtOnce) {
  BodyDef def;
  def.gravityScale = 0.0f;
  def.mass = 2.0f;
  Rigidbody& grenade = Make("Grenade", {0, 0}, def);
  EXPECT_FLOAT_EQ(grenade.mass(), 2.0f);
  // Force over mass times one tick: 90 / 2 / 60 = 0.75 and 150 / 2 / 60 = 1.25. Gravity is off, so
  // nothing else changes the velocity.
  grenade.AddForce({90, 150});
  world.Step();
  EXPECT_NEAR(grenade.velocity().x, 90.0f / 2.0f * kDt, 1e-4f);
  EXPECT_NEAR(grenade.velocity().y, 150.0f / 2.0f * kDt, 1e-4f);
  world.Step();  // the force is gone after its step
  EXPECT_NEAR(grenade.velocity().y, 150.0f / 2.0f * kDt, 1e-4f);

  grenade.AddForce({0, -4}, ForceMode::Impulse);
  // Read without a step in between, so the impulse has to reach the velocity inside the call. It
  // is divided by the mass but not scaled by the tick: 1.25 - 4 / 2 = -0.75.
  EXPECT_NEAR(grenade.velocity().y, 150.0f / 2.0f * kDt - 2.0f, 1e-4f);
  float spin = grenade.angularVelocity();
  grenade.AddTorque(1.0f, ForceMode::Impulse);
  // Just the direction is checked, as the amount depends on the body's rotational inertia.
  EXPECT_GT(grenade.angularVelocity(), spin);
  // No step has run since the torque, so the body has not turned yet. Fixing the rotation now must
  // cancel the spin, or the ten steps would turn it away from 0.
  grenade.SetFixedRotation(true);
  world.Step(10);
  EXPECT_EQ(grenade.object().transform().rotation(), 0.0f);
}

TEST_F(BodyTest, TheGamePlacingAnObjectMovesItsBody) {
  BodyDef def;
  def.gravityScale = 0.0f;
  Rigidbody& body = Make("Ball", {0, 0}, def);
  body.SetVelocity({1, 0});
  world.Step();
  // The next step has to take over this position before it moves the body, giving x = 10 + 1/60.
  // If the physics wrote its own position back first, the placement would be lost.
  body.object().transform().SetPosition({10, 10});
  world.Step();
  EXPECT_NEAR(body.position().x, 10.0f + kDt, 1e-4f);
  EXPECT_NEAR(body.position().y, 10.0f, 1e-4f);
  EXPECT_NEAR(body.velocity().x, 1.0f, 1e-5f);  // a placement keeps the motion
}

TEST_F(BodyTest, ChangingTheKindTakesEffectAndDeactivationBringsTheBodyBackAtRest) {
  BodyDef def;
  def.type = BodyType::Kinematic;
  Rigidbody& grenade = Make("Grenade", {0, 0}, def);
  world.Step(30);
  EXPECT_EQ(grenade.object().transform().position(), (Vec2{0, 0}));  // kinematic: no gravity

  grenade.SetBodyType(BodyType::Dynamic);
  world.Step(30);
  // Thirty steps of free fall cover about 3.2 units; the loose bound just proves that gravity now
  // acts.
  EXPECT_LT(grenade.object().transform().position().y, -1.0f);

  grenade.object().SetActive(false);
  EXPECT_FALSE(grenade.isSimulated());
  // Moved while out of the simulation. The checks below run without a step, so reactivation itself
  // must pick up the new position, clear the falling speed and keep the changed kind.
  grenade.object().transform().SetPosition({0, 0});
  grenade.object().SetActive(true);
  EXPECT_TRUE(grenade.isSimulated());
  EXPECT_EQ(grenade.velocity(), (Vec2{0, 0}));
  EXPECT_EQ(grenade.position(), (Vec2{0, 0}));
  EXPECT_EQ(grenade.bodyType(), BodyType::Dynamic);
}

TEST_F(BodyTest, CollidersOfChildrenRideTheParentsBodyAndMoveWhenReparented) {
  Object& cart = world.scene().Build("Cart", nullptr, [](Object& o) {
    BodyDef def;
    def.type = BodyType::Kinematic;
    o.AddComponent<Rigidbody>(def).SetVelocity({6, 0});
    Object& seat = o.scene().CreateObject("Seat", &o);
    seat.transform().SetLocalPosition({0, 1});
    // The seat has no Rigidbody of its own, so its collider attaches to the cart's.
    seat.AddComponent<engine::BoxCollider>(Vec2{1, 1});
  });
  Object& seat = *cart.Find("Seat");
  auto* box = seat.GetComponent<engine::BoxCollider>();
  EXPECT_EQ(box->attachedRigidbody(), cart.GetComponent<Rigidbody>());
  world.Step(10);
  // Ten ticks at 6 units per second carry the cart 1 unit; the seat's local offset adds 1 in y.
  EXPECT_NEAR(box->bounds().center().x, 1.0f, 1e-4f);
  EXPECT_NEAR(box->bounds().center().y, 1.0f, 1e-4f);

  seat.SetParent(nullptr);  // off the cart: now a collider of its own, left where it was
  world.Step(10);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  // The cart has gone on to x = 2 by now, so a collider still tied to it would fail here.
  EXPECT_NEAR(box->bounds().center().x, 1.0f, 1e-4f);
}

TEST_F(BodyTest, EdgeAndLoopCollidersHoldBodiesFromEitherSideOrFromOutside) {
  world.scene().Build("Ground", nullptr, [](Object& o) {
    o.AddComponent<engine::EdgeCollider>(std::vector<Vec2>{{-5, 0}, {0, 0}, {5, 0}});
  });
  world.scene().Build("Rock", nullptr, [](Object& o) {
    // The flag makes the outline a closed loop, a square from (8, 0) to (12, 4).
    o.AddComponent<engine::EdgeCollider>(std::vector<Vec2>{{8, 0}, {12, 0}, {12, 4}, {8, 4}}, true);
  });
  Rigidbody& ball = Make("Ball", {-2, 3});
  Rigidbody& onRock = Make("OnRock", {10, 6});
  BodyDef up;
  up.gravityScale = -1.0f;
  Rigidbody& under = Make("Under", {2, -3}, up);  // rises into the ground from below
  // The longest fall is 2.5 units and takes under half a second, which leaves the rest for
  // settling.
  world.StepSeconds(2.0);
  // A resting centre lies one radius, 0.5, from the surface: above the ground at y = 0, above the
  // rock's top at 4, and below the ground for the body that rises.
  EXPECT_NEAR(ball.position().y, 0.5f, 0.05f);
  EXPECT_NEAR(onRock.position().y, 4.5f, 0.05f);
  EXPECT_NEAR(under.position().y, -0.5f, 0.05f);
}

TEST(PhysicsSettingsTest, LayersHaveNamesMasksAndASymmetricMatrix) {
  testing_support::TestWorld world;
  auto& settings = engine::PhysicsSettings::Of(world.runtime());
  EXPECT_EQ(settings.LayerToName(0), "Default");
  settings.SetLayerName(8, "Enemy");
  settings.SetLayerName(9, "Ground");
  EXPECT_EQ(settings.NameToLayer("Ground"), 9);
  EXPECT_EQ(settings.NameToLayer("Nothing"), -1);
  EXPECT_EQ(settings.GetMask({"Enemy", "Ground"}), engine::LayerBit(8) | engine::LayerBit(9));
  // An unknown name adds no bit and is logged; the known names in the list still count.
  EXPECT_EQ(settings.GetMask({"Enemy", "Nothing"}), engine::LayerBit(8));
  EXPECT_TRUE(world.log().Contains("Unknown physics layer: Nothing"));
  settings.SetLayerName(10, "Enemy");  // a name belongs to one layer
  EXPECT_EQ(settings.NameToLayer("Enemy"), 10);
  // Giving "Enemy" to layer 10 took it from layer 8, which is left with an empty name.
  EXPECT_EQ(settings.LayerToName(8), "");

  settings.SetLayerCollision(9, 10, false);
  // Set as (9, 10) and read as (10, 9): one call has to write both halves of the matrix. Layer 10
  // still collides with itself.
  EXPECT_FALSE(settings.LayersCollide(10, 9));
  EXPECT_TRUE(settings.LayersCollide(10, 10));
  EXPECT_EQ(settings.CollisionMask(9) & engine::LayerBit(10), 0u);
  // Layer 40 does not exist; the call is answered with a log message.
  settings.SetLayerCollision(40, 1, false);
  EXPECT_TRUE(world.log().Contains("out of range"));
}

}  // namespace
