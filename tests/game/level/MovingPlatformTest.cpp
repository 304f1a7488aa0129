// The level's moving platform: its way out and back with rests at the ends,
// and a character standing on it carried along.
#include <gtest/gtest.h>

#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/GameLayers.h"
#include "game/stage/MovingPlatform.h"
#include "harness/TestWorld.h"

namespace {

using engine::Vec2;

TEST(MovingPlatform, TravelsOutRestsAndComesBackEasingAtTheEnds) {
  game::MovingPlatform p;
  p.travel = {4, 0};
  p.seconds = 2;
  p.pause = 1;
  struct Case {
    float time;
    float x;
  };
  // One cycle is 2 × (2 + 1) = 6 s.
  for (Case c : {Case{0, 0}, Case{1, 2}, Case{2, 4}, Case{2.5f, 4}, Case{3, 4}, Case{4, 2}, Case{5, 0},
                 Case{5.5f, 0}, Case{7, 2}}) {
    EXPECT_NEAR(p.OffsetAt(c.time).x, c.x, 1e-4f) << "at " << c.time << " s";
    EXPECT_EQ(p.OffsetAt(c.time).y, 0.0f);
  }
  EXPECT_LT(p.OffsetAt(0.2f).x, 0.2f * 2);  // it starts gently, not at full speed
}

// Falls under gravity and stands wherever its motor puts it.
class Rider : public engine::Component {
 public:
  void Update() override {
    velocity.y -= 25 * time().deltaTime();
    auto& motor = *GetComponent<engine::CharacterMotor>();
    motor.move(velocity * time().deltaTime());
    velocity = motor.velocity();
  }
  Vec2 velocity{};
};

TEST(MovingPlatform, CarriesTheCharacterStandingOnIt) {
  testing_support::TestWorld world;
  auto& scene = world.scene();
  engine::Object& ledge = scene.Build("Ledge", nullptr, [](engine::Object& o) {
    o.SetTag("StoneMove");
    o.SetLayer(game::GameLayers::OneWay);
    o.AddComponent<engine::BoxCollider>(Vec2{3, 0.4f}, Vec2{0, -0.2f});
    auto& mover = o.AddComponent<game::MovingPlatform>();
    mover.travel = {5, 2};
    mover.seconds = 2;
    mover.pause = 1;
  });
  engine::Object& rider = scene.Build("Rider", nullptr, [](engine::Object& o) {
    o.transform().SetPosition({0, 1.05f});
    engine::BodyDef def;
    def.type = engine::BodyType::Kinematic;
    o.AddComponent<engine::Rigidbody>(def);
    o.AddComponent<engine::BoxCollider>(Vec2{0.8f, 2});
    auto& motor = o.AddComponent<engine::CharacterMotor>();
    motor.platformMask = game::GameLayers::kTerrain;
    motor.oneWayPlatformMask = engine::LayerBit(game::GameLayers::OneWay);
    o.AddComponent<Rider>();
  });
  world.StepSeconds(2.5);  // out to the far end, resting there
  EXPECT_NEAR(ledge.transform().position().x, 5, 1e-3f);
  EXPECT_NEAR(rider.transform().position().x, 5, 0.1f);
  EXPECT_NEAR(rider.transform().position().y, 2 + 1, 0.1f);  // feet on the raised ledge
  world.StepSeconds(3);                                      // back home
  EXPECT_NEAR(rider.transform().position().x, 0, 0.1f);
  EXPECT_NEAR(rider.transform().position().y, 1, 0.1f);
}

}  // namespace
