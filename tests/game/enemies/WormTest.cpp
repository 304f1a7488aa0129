// The cave worms from their templates on a small level with real physics:
// the lair sending out worms only while the player is in its zone, the floor
// worm landing, crawling and bursting at the player, the ceiling worm
// dropping onto the player, and the saliva that flies, slides and hurts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/PoolGroups.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/enemies/LairWormEnemy.h"
#include "game/enemies/SalivaBullet.h"
#include "game/enemies/SalivaPools.h"
#include "game/enemies/SmallWorm.h"

namespace {

using Kind = game::SpawEnemy::EnemySpaw::NameEnemy;
using testing_support::EnemyTestWorld;

struct Worms : ::testing::Test {
  EnemyTestWorld w;
  int Live(game::NewObjectPoolerScript* pooler) {
    int n = 0;
    for (engine::Object* o : pooler->pooledObjects) n += o->activeSelf() ? 1 : 0;
    return n;
  }
  int Crawlers() { return w.Handed("EnemyPool", "SmallWorm") + w.Handed("EnemyPool", "SmallWorm2"); }
};

TEST_F(Worms, ALairSendsOutWormsOnlyWhileThePlayerIsInItsZoneAndSkipsADueSpawnOutside) {
  w.player->transform().SetPosition({-20, 0});
  auto& lair = w.Place<game::LairWormEnemy>("LairWorm", {0, 0});
  w.StepSeconds(5);
  EXPECT_EQ(Crawlers(), 0);
  // The player steps in just after a spawn fell due outside: that one is gone.
  ASSERT_TRUE(w.StepUntil([&] { return lair.timeFire < 0.1f; }, 200));
  w.player->transform().SetPosition({-8, 0});  // inside, far enough that no worm reaches it yet
  w.StepSeconds(lair.timeRate * 0.8);
  EXPECT_EQ(Crawlers(), 0);
  w.StepSeconds(lair.timeRate * 0.4);
  EXPECT_EQ(Crawlers(), 1);
  w.StepSeconds(lair.timeRate);
  EXPECT_EQ(Crawlers(), 2);
}

TEST_F(Worms, AShotLairDiesOnceLeavesADeadWormAndIsHidden) {
  auto& lair = w.Place<game::LairWormEnemy>("LairWorm", {4, 0});
  w.Step();
  lair.object().SendMessage("TakeDamage", 60);
  EXPECT_TRUE(lair.parentHealth->activeSelf());
  EXPECT_FLOAT_EQ(lair.healthBar->transform().localScale().x, 0.4f);
  lair.object().SendMessage("TakeDamage", 60);
  lair.object().SendMessage("TakeDamage", 60);
  EXPECT_TRUE(lair.die);
  EXPECT_FALSE(lair.targetEnemy->activeSelf());
  EXPECT_EQ(lair.healthEnemy, 0);
  ASSERT_TRUE(w.StepUntil([&] { return w.Handed("EffectPool", "DeadWorm") == 1; }, 120));
  ASSERT_TRUE(w.StepUntil([&] { return !lair.object().activeSelf(); }, 120));
}

TEST_F(Worms, AFloorWormLandsCrawlsToThePlayerAndBurstsIntoSalivaWithoutBeingKilled) {
  auto& worm = w.Spawn<game::SmallWorm>(Kind::SmallWorm, {4, 3});
  w.Step();
  EXPECT_EQ(worm.skeAnim->AnimationName(), "fall");
  ASSERT_TRUE(w.StepUntil([&] { return worm.stmove; }, 300));
  EXPECT_NEAR(worm.transform().position().y, 0, 0.1f);
  EXPECT_EQ(worm.skeAnim->AnimationName(), "run");
  ASSERT_TRUE(w.StepUntil([&] { return worm.skeAnim->AnimationName() == "die"; }, 600));
  EXPECT_FALSE(worm.die);  // it bursts without having been killed
  EXPECT_LT(std::fabs(worm.transform().position().x - w.player->transform().position().x),
            worm.distance + 0.1f);
  ASSERT_TRUE(w.StepUntil([&] { return !worm.object().activeSelf(); }, 120));
  game::PoolSavila& pools = game::SalivaPools::Get(w.scene);
  EXPECT_EQ(Live(pools.salivaBulletMini), worm.numSaliva);
  EXPECT_EQ(Live(pools.salivaBulletMiniBelow), 0);
  EXPECT_EQ(w.Handed("EnemyPool", "SmallWorm"), 0);
  EXPECT_FALSE(worm.die);  // re-armed for its next life
  EXPECT_EQ(worm.skeAnim->AnimationName(), "fall");
  // The blobs are thrown up and come down: some of them on the player.
  ASSERT_TRUE(w.StepUntil([&] { return Live(pools.salivaBulletMini) == 0; }, 600));
  EXPECT_FALSE(w.hurtNotes->Damages().empty());
}

TEST_F(Worms, ACeilingWormCrawlsUpsideDownAndDropsOntoThePlayerBelow) {
  w.Block("Ground", {0, 6.5f}, {40, 1}, game::GameLayers::Ground);  // the ceiling
  auto& worm = w.Spawn<game::SmallWorm>(Kind::SmallWorm2, {5, 5.8f});
  w.Step(2);
  EXPECT_TRUE(worm.worm2);
  EXPECT_TRUE(worm.UpsideDown());
  float y = worm.transform().position().y;
  ASSERT_TRUE(w.StepUntil([&] { return !worm.wormMove; }, 600));
  EXPECT_NEAR(worm.transform().position().y, y, 0.2f);  // it held on to the ceiling until then
  EXPECT_LT(std::fabs(worm.transform().position().x - w.player->transform().position().x),
            worm.distance + 0.1f);
  EXPECT_FALSE(worm.UpsideDown());
  ASSERT_TRUE(w.StepUntil([&] { return worm.transform().position().y < 2; }, 300));
}

TEST_F(Worms, AWormShotOnTheCeilingBurstsIntoSlidingSaliva) {
  w.Block("Ground", {0, 6.5f}, {40, 1}, game::GameLayers::Ground);
  w.player->transform().SetPosition({-12, 0});
  auto& worm = w.Spawn<game::SmallWorm>(Kind::SmallWorm2, {5, 5.8f});
  w.Step(2);
  worm.object().SendMessage("TakeDamage", 1000);
  EXPECT_TRUE(worm.die);
  ASSERT_TRUE(w.StepUntil([&] { return !worm.object().activeSelf(); }, 120));
  game::PoolSavila& pools = game::SalivaPools::Get(w.scene);
  EXPECT_EQ(Live(pools.salivaBulletMiniBelow), worm.numSaliva);
  EXPECT_EQ(Live(pools.salivaBulletMini), 0);
  // Back on the ceiling for its next life.
  EXPECT_TRUE(worm.wormMove);
  EXPECT_TRUE(worm.UpsideDown());
}

// A blob armed out of view (its worm shot beyond the view's edge) never hears
// itself leave the view: it is done once the view was looked at without it,
// while one armed in view flies or slides on.
TEST_F(Worms, SalivaArmedOutOfViewIsDoneAtOnceWhileSalivaInViewGoesOn) {
  game::PoolSavila& pools = game::SalivaPools::Get(w.scene);
  for (game::NewObjectPoolerScript* pooler : {pools.salivaBulletMini, pools.salivaBulletMiniBelow}) {
    const engine::Vec2 view = w.camera->transform().position();
    engine::Object* seen = game::SalivaPools::Show(pooler, view + engine::Vec2{0, 2});
    engine::Object* unseen = game::SalivaPools::Show(pooler, view + engine::Vec2{40, 2});
    ASSERT_TRUE(seen && unseen);
    w.Step(3);
    EXPECT_TRUE(seen->activeSelf()) << pooler->pooledObject;
    EXPECT_FALSE(unseen->activeSelf()) << pooler->pooledObject;
  }
}

TEST_F(Worms, ABigSalivaBlobHurtsThePlayerAndSplashesIntoSmallOnes) {
  engine::Object* blob = w.scene.Instantiate("SalivaBullet", {-3, 3});
  ASSERT_NE(blob, nullptr);
  auto& saliva = *blob->GetComponent<game::SalivaBullet>();
  saliva.xForce = saliva.yForce = 0;
  ASSERT_TRUE(w.StepUntil([&] { return !blob->activeSelf(); }, 600));
  ASSERT_EQ(w.hurtNotes->Damages().size(), 1u);
  EXPECT_EQ(w.hurtNotes->Damages().front(), 10);
  game::PoolSavila& pools = game::SalivaPools::Get(w.scene);
  EXPECT_EQ(Live(pools.salivaBulletMini), saliva.numberBulletMini);
  EXPECT_EQ(Live(pools.salivaEffect), 1);
}

}  // namespace
