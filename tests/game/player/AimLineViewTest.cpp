// The aim line's picture ends where it meets the ground, so a line aimed down
// a slope never runs on under the ground line; in the open it runs its whole
// length.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawList.h"
#include "game/base/GameLayers.h"
#include "game/player/AimLineView.h"
#include "harness/TestWorld.h"

namespace {

TEST(AimLineViewTest, TheLineEndsOnTheGroundItMeetsAndRunsItsLengthInTheOpen) {
  testing_support::TestWorld world;
  engine::Scene& scene = world.scene();
  game::GameLayers::Apply(world.runtime());
  engine::PhysicsWorld::Of(scene);
  engine::Object& ground = scene.CreateObject("Ground");
  ground.SetLayer(game::GameLayers::Ground);
  ground.transform().SetPosition({0, -1});
  ground.AddComponent<engine::BoxCollider>(engine::Vec2{40, 2});  // its top at y 0
  engine::Object& from = scene.CreateObject("From");
  engine::Object& to = scene.CreateObject("To");
  engine::Object& line = scene.CreateObject("AimLine");
  auto& view = line.AddComponent<game::AimLineView>();
  view.from = &from;
  view.to = &to;
  view.stopMask = engine::LayerBit(game::GameLayers::Ground);
  world.Step();
  const struct {
    const char* what;
    engine::Vec2 start, end;
    float lowest;    ///< no dash reaches lower
    float farthest;  ///< and none further right than this
  } cases[] = {{"aimed down into the ground", {0, 1}, {4, -3}, -0.06f, 1.06f},
               {"aimed level over it", {0, 1}, {4, 1}, 0.9f, 4.01f}};
  for (const auto& c : cases) {
    from.transform().SetPosition(c.start);
    to.transform().SetPosition(c.end);
    world.Step();
    engine::DrawList list;
    view.Draw(list);
    ASSERT_FALSE(list.vertices().empty()) << c.what;
    float low = 1e9f, right = -1e9f;
    for (const engine::DrawVertex& v : list.vertices()) {
      low = std::min(low, v.position.y);
      right = std::max(right, v.position.x);
    }
    EXPECT_GE(low, c.lowest) << c.what;
    EXPECT_LE(right, c.farthest) << c.what;
    EXPECT_GT(right, c.farthest - 0.45f) << c.what << ": the line reaches its end";
  }
}

}  // namespace
