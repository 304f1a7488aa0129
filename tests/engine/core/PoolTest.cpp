// Pools: reuse order, growth, OnEnable on every spawn; the fixed-list pooler.
#include <gtest/gtest.h>

#include "engine/core/ListPooler.h"
#include "harness/TestWorld.h"

using engine::Component;
using engine::Object;

namespace {

// The counter belongs to the instance and is not reset when it is parked, so it tells how often
// that instance has been enabled over its whole life.
class Bullet : public Component {
 public:
  void OnEnable() override { ++enables; }
  int enables = 0;
};

class PoolTest : public ::testing::Test {
 protected:
  // Pools refer to templates by name, so the builder is registered before each test body runs.
  void SetUp() override {
    world.runtime().templates().Register("Bullet", [](Object& o) { o.AddComponent<Bullet>(); });
  }
  testing_support::TestWorld world;
};

TEST_F(PoolTest, SpawnPlacesAndEnablesDespawnParksAndReusesOldestFirst) {
  auto& pools = world.scene().pools();
  // Instances made in advance must not be enabled yet: the first spawn below finds `enables` at 1,
  // not 2.
  ASSERT_TRUE(pools.Prewarm("ObjectPool", "Bullet", 2));
  EXPECT_EQ(pools.CountAvailable("ObjectPool", "Bullet"), 2);

  Object* a = pools.Spawn("ObjectPool", "Bullet", {3, 4}, 90);
  Object* b = pools.Spawn("ObjectPool", "Bullet", {0, 0});
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_FLOAT_EQ(a->transform().position().x, 3);
  EXPECT_FLOAT_EQ(a->transform().rotation(), 90);
  EXPECT_EQ(a->GetComponent<Bullet>()->enables, 1);

  // Returned in the order b, a on purpose, the reverse of how they were spawned, so that the
  // spawns below can tell the longest-returned first from a last-in, first-out or creation order.
  pools.Despawn("ObjectPool", *b);
  pools.Despawn("ObjectPool", *a);
  pools.Despawn("ObjectPool", *a);  // twice is harmless
  EXPECT_FALSE(a->activeSelf());
  // Still 2 after three calls. Had the repeated return of `a` been queued again, the count would
  // be 3 and one instance could be handed to two callers.
  EXPECT_EQ(pools.CountAvailable("ObjectPool", "Bullet"), 2);

  EXPECT_EQ(pools.Spawn("ObjectPool", "Bullet", {}), b) << "the longest-returned instance comes back first";
  EXPECT_EQ(pools.Spawn("ObjectPool", "Bullet", {}), a);
  EXPECT_EQ(a->GetComponent<Bullet>()->enables, 2) << "OnEnable runs again on reuse";

  Object* c = pools.Spawn("ObjectPool", "Bullet", {});  // empty: the pool grows
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c, a);
  // Counts a, b and the newly made c, all of them out at once.
  EXPECT_EQ(pools.CountSpawned("ObjectPool", "Bullet"), 3);
}

// Both mistakes are logged and neither throws: an unknown template gives null, and an object the
// pool did not make is still switched off.
TEST_F(PoolTest, UnknownTemplatesAndForeignObjectsAreReported) {
  auto& pools = world.scene().pools();
  EXPECT_EQ(pools.Spawn("EnemyPool", "NoSuchEnemy", {}), nullptr);
  EXPECT_TRUE(world.log().Contains("NoSuchEnemy"));
  Object& stray = world.scene().CreateObject("stray");
  pools.Despawn("ObjectPool", stray);
  EXPECT_FALSE(stray.activeSelf());
  EXPECT_TRUE(world.log().Contains("did not make stray"));
}

// Register returns false and keeps the existing entry. The two builders leave different traces, a
// Bullet component or the name "impostor", so the instance shows which of them ran.
TEST_F(PoolTest, ASecondTemplateUnderATakenNameIsRefusedAndNamed) {
  auto& templates = world.runtime().templates();
  EXPECT_FALSE(templates.Register("Bullet", [](Object& o) { o.SetName("impostor"); }));
  EXPECT_TRUE(world.log().Contains("Template registered twice: Bullet"));
  Object* made = templates.Instantiate(world.scene(), "Bullet", {});
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->GetComponent<Bullet>(), nullptr) << "the first builder stays";
  EXPECT_NE(made->name(), "impostor");
}

// Each round has its own holder and pooler, so the instances of the growing round do not mix with
// those of the fixed one.
TEST_F(PoolTest, ListPoolerHandsOutFirstInactiveAndGrowsOnlyWhenAllowed) {
  for (bool grow : {true, false}) {
    Object& holder = world.scene().CreateObject("pooler");
    auto& pooler = holder.AddComponent<engine::ListPooler>();
    // These fields can be set after AddComponent because the instances are only made in Start,
    // during the step below. They have to be in place before that step.
    pooler.pooledObject = "Bullet";
    pooler.willGrow = grow;
    world.Step();  // Start makes the 20 instances
    ASSERT_EQ(pooler.pooledObjects.size(), 20u);
    EXPECT_EQ(pooler.pooledObjects[0]->parent(), &holder);

    for (int i = 0; i < 20; ++i) {
      Object* o = pooler.GetPooledObject();
      ASSERT_EQ(o, pooler.pooledObjects[static_cast<std::size_t>(i)]) << "list order";
      // The search goes by active state, so switching an instance on is what moves the next call
      // to the following index.
      o->SetActive(true);
    }
    // All 20 are active by now. With growth allowed a new instance is added to the list, making
    // 21; without it the caller gets null and has to cope with that.
    Object* extra = pooler.GetPooledObject();
    if (grow) {
      ASSERT_NE(extra, nullptr);
      EXPECT_EQ(pooler.pooledObjects.size(), 21u);
    } else {
      EXPECT_EQ(extra, nullptr);
    }
    pooler.pooledObjects[5]->SetActive(false);
    // When the list has grown, the extra instance sits at index 20, behind this one, so index 5 is
    // the first inactive in both rounds.
    EXPECT_EQ(pooler.GetPooledObject(), pooler.pooledObjects[5]);
    pooler.DeactivePool();
    EXPECT_FALSE(pooler.pooledObjects[0]->activeSelf());
  }
}

}  // namespace
