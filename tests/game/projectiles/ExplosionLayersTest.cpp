// A layered explosion from "ObjectPool": the scorch shows only where there is
// ground under the blast, the explosion waits for its slowest layer before it
// goes back to the pool, and the next one reuses the same object.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Pools.h"
#include "game/base/GameUtil.h"
#include "game/projectiles/BlastMark.h"
#include "game/projectiles/CombatTestBed.h"

namespace {

using testing_support::CombatTestBed;

// Finds the first layer of the given kind among the blast and its children, or null if it has
// none. Explosion templates are built from several marks, so a plain GetComponent could return the
// wrong layer.
game::BlastMark* MarkOf(engine::Object& blast, game::BlastMark::Kind kind) {
  std::vector<game::BlastMark*> marks;
  blast.GetComponentsInChildren(marks, true);
  for (game::BlastMark* m : marks)
    if (m->kind == kind) return m;
  return nullptr;
}

TEST(ExplosionLayersTest, TheScorchLiesOnTheGroundUnderABlastAndNowhereInTheAir) {
  CombatTestBed bed;  // the floor's top is at y 0
  struct Case {
    float height;
    bool scorched;
  };
  // The first two heights are close enough to the floor for a scorch and the last is far above it.
  // The exact limit, somewhere between 1.2 and 6, is left open here.
  for (const Case& c : {Case{0.3f, true}, Case{1.2f, true}, Case{6.0f, false}}) {
    engine::Object* blast = game::GameUtil::objectPoolSpawn(bed.scene(), "Explosion3", {2, c.height}, 0);
    ASSERT_NE(blast, nullptr);
    game::BlastMark* scorch = MarkOf(*blast, game::BlastMark::Kind::Scorch);
    ASSERT_NE(scorch, nullptr);
    bed.world.Step();
    EXPECT_EQ(scorch->IsAlive(), c.scorched) << "blast at height " << c.height;
    if (c.scorched) {
      // The sum is zero when the mark's lower bound lies 1.2 radii below the floor's top: with a
      // radius of 1, min.y has to be -1.2.
      EXPECT_NEAR(scorch->WorldBounds().min.y + scorch->radius * 1.2f, 0.0f, 0.01f) << "on the floor";
    }
    // Lets this blast burn out, so that the next height starts without it.
    bed.world.StepSeconds(4);
  }
  EXPECT_EQ(bed.Problems(), "");
}

TEST(ExplosionLayersTest, AnExplosionGoesBackToItsPoolOnlyAfterItsScorchHasFadedAndIsReused) {
  CombatTestBed bed;
  const engine::PoolService& pools = bed.scene().pools();
  // Handing out or taking back an instance moves it between the two counts and leaves their sum
  // alone; only building a new one raises it. The sum is first read before the first spawn, so
  // pre-warmed instances are included.
  auto made = [&] {
    return pools.CountSpawned("ObjectPool", "Explosion1") + pools.CountAvailable("ObjectPool", "Explosion1");
  };
  const int madeBefore = made();
  engine::Object* first = game::GameUtil::objectPoolSpawn(bed.scene(), "Explosion1", {0, 0.2f}, 0);
  ASSERT_NE(first, nullptr);
  game::BlastMark* scorch = MarkOf(*first, game::BlastMark::Kind::Scorch);
  game::BlastMark* ring = MarkOf(*first, game::BlastMark::Kind::Ring);
  ASSERT_TRUE(scorch && ring);
  bed.world.StepSeconds(0.1);
  EXPECT_GT(ring->Progress(), 0.0f);
  // Progress is measured against the ring's radius, not against 1.
  EXPECT_LT(ring->Progress(), ring->radius) << "the ring is still on its way out";
  bed.world.StepSeconds(1.2);
  EXPECT_FALSE(ring->IsAlive());
  EXPECT_TRUE(scorch->IsAlive()) << "particles are gone, the scorch still shows";
  EXPECT_EQ(bed.Live("Explosion1"), 1);
  // Waits at most 240 steps, which is 4 s, for the scorch to fade and release the whole explosion.
  ASSERT_TRUE(bed.world.StepUntil([&] { return bed.Live("Explosion1") == 0; }, 60 * 4));
  EXPECT_FALSE(first->activeSelf());
  engine::Object* second = game::GameUtil::objectPoolSpawn(bed.scene(), "Explosion1", {3, 0.2f}, 0);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(made(), madeBefore) << "explosions come back to the pool and go out again; none is made";
  bed.world.Step();
  // The pool may hand out another instance than the first, so this alone does not show that a used
  // explosion starts over; the loop below brings the first one back for that.
  EXPECT_TRUE(MarkOf(*second, game::BlastMark::Kind::Ring)->IsAlive()) << "its layers start over";
  // The first one, shown again by the pool, starts its layers over as well.
  for (int i = 0; i < 30 && !first->activeSelf(); ++i)
    game::GameUtil::ObjectPoolSpawn(bed.scene(), "Explosion1", {3, 0.2f}, 0);
  // Fails if 30 spawns were not enough to get the first instance out again.
  ASSERT_TRUE(first->activeSelf());
  bed.world.Step();
  EXPECT_TRUE(MarkOf(*first, game::BlastMark::Kind::Ring)->IsAlive());
  EXPECT_EQ(bed.Problems(), "");
}

}  // namespace
