// The burrow worm from its template on a small level with real physics: it
// lies buried and out of the aim's reach until the player steps on it, bites
// only after its wind-up, sinks back, crawls off and turns at the markers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "game/enemies/BurrowWorm.h"
#include "game/enemies/EnemyTestWorld.h"

namespace {

using testing_support::EnemyTestWorld;

struct Burrow : ::testing::Test {
  EnemyTestWorld w;
  game::BurrowWorm& worm = w.Place<game::BurrowWorm>("BurrowWorm", {3, 0});
  void SetUp() override { w.Step(2); }
};

TEST_F(Burrow, ABuriedWormCannotBeAimedAtAndBitesOnlyAfterItBurstsOut) {
  EXPECT_TRUE(worm.Buried());
  EXPECT_FALSE(worm.targetEnemy->activeSelf());
  EXPECT_FALSE(worm.dammageObjEnemy->activeSelf());
  w.player->transform().SetPosition({3, 0});  // steps on the mound
  ASSERT_TRUE(w.StepUntil([&] { return worm.stAttack; }, 10));
  EXPECT_FALSE(worm.box->enabled());
  EXPECT_EQ(worm.skeAnim->AnimationName(), worm.attackSpine);
  // The mound shakes first: no bite during the wind-up.
  w.StepSeconds(0.4);
  EXPECT_TRUE(w.hurtNotes->Damages().empty());
  ASSERT_TRUE(w.StepUntil([&] { return !w.hurtNotes->Damages().empty(); }, 60));
  EXPECT_EQ(w.hurtNotes->Damages().front(), worm.damageEnemyStart);
  EXPECT_TRUE(worm.targetEnemy->activeSelf());
}

TEST_F(Burrow, AfterItsBiteItSinksBackAndCrawlsOffUntilAMarkerTurnsIt) {
  w.player->transform().SetPosition({3, 0});
  ASSERT_TRUE(w.StepUntil([&] { return worm.dammageObjEnemy->activeSelf(); }, 120));
  w.player->transform().SetPosition({-20, 0});  // the player gets away
  ASSERT_TRUE(w.StepUntil([&] { return worm.Buried(); }, 300));
  EXPECT_FALSE(worm.targetEnemy->activeSelf());
  EXPECT_FALSE(worm.dammageObjEnemy->activeSelf());
  EXPECT_TRUE(worm.box->enabled());
  EXPECT_FALSE(worm.stMove);
  const float x = worm.transform().position().x;
  ASSERT_TRUE(w.StepUntil([&] { return worm.stMove; }, static_cast<int>(worm.timeMove * 60) + 10));
  // It crawls left (the way it faces) until the wall marker ahead turns it.
  w.Block("CanotJump", {x - 2.5f, 0.5f}, {0.4f, 1}, game::GameLayers::Ground);
  ASSERT_TRUE(w.StepUntil([&] { return worm.direction.x < 0; }, 300));
  const float turnedAt = worm.transform().position().x;
  EXPECT_LT(turnedAt, x);
  w.StepSeconds(1);
  EXPECT_GT(worm.transform().position().x, turnedAt);  // on its way back
  EXPECT_LT(worm.direction.x, 0);                      // it turned once, not back and forth
}

TEST_F(Burrow, AShotDownWormDiesWithItsBiteOffAndIsGone) {
  worm.object().SendMessage("TakeDamage", 1000);
  EXPECT_TRUE(worm.die);
  w.Step();
  EXPECT_FALSE(worm.dammageObjEnemy->activeSelf());
  ASSERT_TRUE(w.StepUntil([&] { return !worm.object().activeSelf(); }, 200));
  EXPECT_TRUE(w.hurtNotes->Damages().empty());
}

}  // namespace
