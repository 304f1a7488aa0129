// Ray, line and overlap queries: what they hit, where, and which layers they see.
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "harness/TestWorld.h"

using engine::Collider;
using engine::LayerBit;
using engine::Object;
using engine::PhysicsWorld;
using engine::QueryFilter;
using engine::Vec2;
using physics_test::Kind;

namespace {

// Places colliders in a test scene and asks its PhysicsWorld about them with rays, line casts,
// circles, boxes and points. Add makes bodyless boxes, one unit wide by default, so expected
// distances follow from the centre minus half a unit. Queries run straight after building, with no
// tick between; only the scale and rotation test steps the world, after changing a transform.
constexpr int kEnemy = 8;
constexpr int kWall = 9;

class QueryTest : public testing::Test {
 protected:
  QueryTest() : physics(PhysicsWorld::Of(world.scene())) {}

  Collider& Add(const char* name, Vec2 at, int layer, bool trigger, Vec2 size = {1, 1}) {
    Object& o =
        physics_test::Place(world.scene(), name, at, Kind::Bodyless, physics_test::Box(size, trigger));
    o.SetLayer(layer);  // seen by queries at once
    return *o.GetComponent<Collider>();
  }

  // Declared before physics, because members are built in this order and the constructor takes
  // physics from this world's scene.
  testing_support::TestWorld world;
  PhysicsWorld& physics;
};

TEST_F(QueryTest, ARayStopsAtTheFirstColliderOnItsLayersWithPointNormalAndDistance) {
  Collider& wall = Add("Wall", {3, 0}, kWall, false);
  Collider& enemy = Add("Enemy", {6, 0}, kEnemy, true);

  // The direction has length 2, yet distance comes out in world units: the wall's face is at 3 -
  // 0.5 = 2.5, and fraction is 2.5 / 10 of the reach.
  engine::RaycastHit hit = physics.Raycast({0, 0}, {2, 0}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, &wall);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.fraction, 0.25f, 1e-4f);

  // The mask lets the ray pass through the wall to the enemy's face at 6 - 0.5.
  hit = physics.Raycast({0, 0}, {1, 0}, 10.0f, LayerBit(kEnemy));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, &enemy);
  EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);

  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 10.0f, QueryFilter(LayerBit(kEnemy), false)));  // triggers off
  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 2.4f));                                         // too short
  EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}, 10.0f));                                        // no direction
  EXPECT_FALSE(physics.Raycast({3, 0}, {1, 0}, 2.0f, LayerBit(kWall)));  // starts inside the wall
}

TEST_F(QueryTest, LineCastsSeeOnlyTheSegmentAndCastAllListsEveryColliderNearestFirst) {
  Collider& near = Add("Near", {2, 0}, kEnemy, true);
  Add("Wall", {4, 0}, kWall, false);
  Collider& far = Add("Far", {6, 0}, kEnemy, true);

  // Near's face is at 1.5, so a segment ending at 1.4 misses and one ending at 1.6 hits.
  EXPECT_FALSE(physics.Linecast({0, 0}, {1.4f, 0}));
  EXPECT_EQ(physics.Linecast({0, 0}, {1.6f, 0}).collider, &near);
  EXPECT_EQ(physics.Linecast({8, 0}, {0, 0}, LayerBit(kEnemy)).collider, &far);  // either direction

  std::vector<engine::RaycastHit> hits;
  physics.LinecastAll({0, 0}, {8, 0}, hits, LayerBit(kEnemy));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, &near);
  EXPECT_EQ(hits[1].collider, &far);
  EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4f);
}

TEST_F(QueryTest, OverlapsFindEveryColliderOnTheMaskInIdOrder) {
  Collider& a = Add("A", {1.2f, 0}, kEnemy, true);
  Collider& wall = Add("Wall", {0, 1.5f}, kWall, false);
  Collider& b = Add("B", {-2.2f, 0}, kEnemy, false);
  Add("Outside", {5, 0}, kEnemy, true);

  std::vector<Collider*> found;
  // The list is not cleared between calls here; each query replaces what it held. B's nearest face
  // is at x -1.7, within the radius of 2, while Outside begins at 4.5.
  physics.OverlapCircleAll({0, 0}, 2.0f, found, LayerBit(kEnemy));
  EXPECT_EQ(found, (std::vector<Collider*>{&a, &b}));
  physics.OverlapCircleAll({0, 0}, 2.0f, found);
  EXPECT_EQ(found, (std::vector<Collider*>{&a, &wall, &b}));
  physics.OverlapCircleAll({0, 0}, 2.0f, found, QueryFilter(engine::kAllLayers, false));
  EXPECT_EQ(found, (std::vector<Collider*>{&wall, &b}));

  // Sizes are full extents: the flat box spans x -1.5 to 1.5, reaching A, which starts at 0.7, but
  // not B, which ends at -1.7. Turned, it spans those values in y and meets the wall, which starts
  // at 1.
  physics.OverlapBoxAll({0, 0}, {3.0f, 0.4f}, 0.0f, found);  // lying flat it reaches A only
  EXPECT_EQ(found, (std::vector<Collider*>{&a}));
  physics.OverlapBoxAll({0, 0}, {3.0f, 0.4f}, 90.0f, found);  // upright it reaches the wall only
  EXPECT_EQ(found, (std::vector<Collider*>{&wall}));
  EXPECT_EQ(physics.OverlapPoint({-2.4f, 0.3f}), &b);
  EXPECT_EQ(physics.OverlapPoint({-2.4f, 0.3f}, LayerBit(kWall)), nullptr);
}

TEST_F(QueryTest, QueriesSeeCollidersAsTheyAreEnabledMovedAndSwitchedOff) {
  Collider& target = Add("Target", {3, 0}, kEnemy, true);
  EXPECT_EQ(physics.Raycast({0, 0}, {1, 0}, 5.0f).collider, &target);

  target.SetEnabled(false);
  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 5.0f));
  target.SetEnabled(true);
  EXPECT_TRUE(physics.Raycast({0, 0}, {1, 0}, 5.0f));

  target.object().transform().SetPosition({0, 3});
  // No tick runs between the move and the next ray, so physics is told of the new position by
  // hand.
  physics.FollowTransform(target.object());
  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 5.0f));
  EXPECT_EQ(physics.Raycast({0, 0}, {0, 1}, 5.0f).collider, &target);
}

TEST_F(QueryTest, ConcavePolygonsKeepTheirHollows) {
  // A cup open at the top: rays down into the hollow reach its floor, not its rim.
  Object& cup = world.scene().Build("Cup", nullptr, [](Object& o) {
    o.AddComponent<engine::PolygonCollider>(
        std::vector<Vec2>{{-2, 0}, {2, 0}, {2, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-2, 3}});
  });
  auto* shape = cup.GetComponent<Collider>();
  // At x 0 the ray passes between the cup's sides to the floor at y 1; at x 1.5 it meets the right
  // side's top at y 3.
  engine::RaycastHit hit = physics.Raycast({0, 5}, {0, -1}, 10.0f);
  ASSERT_EQ(hit.collider, shape);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
  EXPECT_NEAR(physics.Raycast({1.5f, 5}, {0, -1}, 10.0f).point.y, 3.0f, 1e-4f);
  EXPECT_EQ(physics.OverlapPoint({0, 2}), nullptr);
  EXPECT_EQ(physics.OverlapPoint({-1.5f, 2}), shape);
}

TEST_F(QueryTest, ShapesFollowTheirObjectsScaleRotationAndMirroring) {
  Object& flag = world.scene().Build("Flag", nullptr, [](Object& o) {
    o.transform().SetPosition({5, 0});
    o.transform().SetLocalScale({-2, 1});  // mirrored and stretched
    o.AddComponent<engine::BoxCollider>(Vec2{1, 1}, Vec2{1, 0});
  });
  // Scale acts on the offset too: the centre lands at 5 - 2 * 1 = 3 and the width doubles, giving
  // 2 to 4.
  engine::Aabb b = flag.GetComponent<Collider>()->bounds();
  EXPECT_NEAR(b.min.x, 2.0f, 1e-4f);
  EXPECT_NEAR(b.max.x, 4.0f, 1e-4f);

  flag.transform().SetLocalScale({1, 1});
  flag.transform().SetRotation(90.0f);
  // After the tick the offset (1, 0), turned by 90 degrees, has become (0, 1), so the centre is
  // (5, 1).
  world.Step();
  b = flag.GetComponent<Collider>()->bounds();
  EXPECT_NEAR(b.center().x, 5.0f, 1e-4f);
  EXPECT_NEAR(b.center().y, 1.0f, 1e-4f);

  Object& ball = physics_test::Place(world.scene(), "Ball", {0, 0}, Kind::Bodyless,
                                     [](Object& o) { o.AddComponent<engine::CircleCollider>(0.5f); });
  // A circle stays round under uneven scale: the radius becomes 0.5 * 3, so the height is 3
  // although y is unscaled.
  ball.transform().SetLocalScale({3, 1});
  world.Step();
  EXPECT_NEAR(ball.GetComponent<Collider>()->bounds().size().y, 3.0f, 1e-4f);  // the larger axis
}

}  // namespace
