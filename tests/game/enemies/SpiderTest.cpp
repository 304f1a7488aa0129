// The spider that walks straight on, jumps or turns at the level's markers
// and bites on contact.
#include <gtest/gtest.h>

#include "engine/physics/CharacterMotor.h"
#include "game/enemies/DamageEnemy.h"
#include "game/enemies/Enemy1.h"
#include "game/enemies/EnemyTestWorld.h"

namespace {

using game::Enemy1;
using Kind = game::SpawEnemy::EnemySpaw::NameEnemy;
using testing_support::EnemyTestWorld;

struct Spider : ::testing::Test {
  EnemyTestWorld w;
};

TEST_F(Spider, ASpawnedSpiderWalksAwayFromItsSideAtItsRolledSpeed) {
  auto& fromLeft = w.Spawn<Enemy1>(Kind::EnemySpider, {-8, 0}, true);
  auto& fromRight = w.Spawn<Enemy1>(Kind::EnemySpiderCave, {8, 0}, false);
  w.StepSeconds(1.0);  // landing and speeding up
  EXPECT_TRUE(fromLeft.isActive);
  EXPECT_FALSE(fromLeft.faceIsLeft);
  EXPECT_TRUE(fromRight.faceIsLeft);
  EXPECT_GE(fromLeft.runSpeed, 2);
  EXPECT_LE(fromLeft.runSpeed, 3);
  float x = fromLeft.transform().position().x;
  w.StepSeconds(1.0);
  EXPECT_NEAR(fromLeft.transform().position().x - x, fromLeft.runSpeed, 0.05f);
  EXPECT_LT(fromRight.velocity().x, 0);
}

TEST_F(Spider, ItTurnsBackAtAWallItCannotJump) {
  w.Block("CanotJump", {3, 1}, {0.4f, 2}, game::GameLayers::Ground);
  auto& spider = w.Spawn<Enemy1>(Kind::EnemySpider, {-2, 0}, true);
  ASSERT_TRUE(w.StepUntil([&] { return spider.faceIsLeft; }, 300));
  w.StepSeconds(0.5);
  EXPECT_LT(spider.velocity().x, 0);
  EXPECT_LT(spider.transform().position().x, 2.5f);
}

TEST_F(Spider, ItJumpsAtAMarkerItCanJump) {
  w.Block("CanJump", {3, 0.3f}, {0.6f, 0.6f}, game::GameLayers::Ground);
  auto& spider = w.Spawn<Enemy1>(Kind::EnemySpider, {-2, 0}, true);
  float highest = 0;
  for (int i = 0; i < 200; ++i) {
    w.Step();
    highest = std::max(highest, spider.transform().position().y);
  }
  EXPECT_GT(highest, 1.0f);
  EXPECT_GT(spider.transform().position().x, 3.5f);  // over the marker and on
}

TEST_F(Spider, AnActiveSpiderWalksIntoAPitAndLivesAPlacedDormantOneDies) {
  w.Volume("Abyss", {1, 0.5f}, {1, 1});
  auto& walker = w.Spawn<Enemy1>(Kind::EnemySpider, {-1, 0}, true);
  auto& dormant = w.Place<Enemy1>("EnemySpider", {4, 0});
  dormant.faceIsLeft = true;
  dormant.needPool = false;  // placed by the level, not pooled: its death removes it
  engine::ObjectRef placed = &dormant.object();
  int kills = game::GameContext::totalEnemyDieInStage;
  w.StepSeconds(2.5);
  EXPECT_FALSE(walker.isDie);
  EXPECT_GT(walker.transform().position().x, 1.5f);
  EXPECT_FALSE(placed);
  EXPECT_EQ(game::GameContext::totalEnemyDieInStage, kills + 1);
}

TEST_F(Spider, OneThatFallsOutOfTheLevelDiesSoItsSectionCanEnd) {
  // Off the far end of the ground (it ends at x = 200) with nothing below, in view.
  w.camera->transform().SetPosition({200, 3});
  auto& spider = w.Spawn<Enemy1>(Kind::EnemySpider, {198, 0}, true);
  int kills = game::GameContext::totalEnemyDieInStage;
  w.StepSeconds(2.0);
  EXPECT_FALSE(spider.isDie);
  EXPECT_LT(spider.transform().position().y, -1.0f);  // falling, not yet gone
  ASSERT_TRUE(w.StepUntil([&] { return spider.isDie; }, 600));
  EXPECT_LT(spider.transform().position().y, -spider.fallOutDepth + 0.5f);
  EXPECT_EQ(game::GameContext::totalEnemyDieInStage, kills + 1);
}

TEST_F(Spider, ItsBiteCarriesTheRecordsDamageUnscaledIntoItsBox) {
  game::GameContext::numHard = 2;
  auto& spider = w.Spawn<Enemy1>(Kind::EnemySpider, {20, 0}, false);
  w.Step();
  EXPECT_EQ(spider.damageEnemy->damageStart, 10);  // the record's value; the box scales at each bite
  spider.Die();
  EXPECT_FALSE(spider.boxDame->activeSelf());
  spider.TakeDie();
  auto& again = w.Spawn<Enemy1>(Kind::EnemySpider, {20, 0}, false);
  EXPECT_TRUE(again.boxDame->activeSelf());
}

}  // namespace
