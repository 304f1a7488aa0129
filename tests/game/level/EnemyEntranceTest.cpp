// How a wave's enemies come into the fight: a spawner inside the view lets its
// walkers in from outside the view's edge on its side, or, where a wall or a
// turning marker is in the way, drops them in from above the view (or from
// under a ceiling), spread along their way, and each raises one puff of dust
// where it lands; a spawner out of sight lets them walk in from where it stands.
#include <gtest/gtest.h>

#include <vector>

#include "game/enemies/EnemyShooter1.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/level/EnemyEntrance.h"

namespace {

using Kind = game::SpawEnemy::EnemySpaw::NameEnemy;
using game::EnemyEntrance;
using testing_support::EnemyTestWorld;

// The test world's view: camera at (0, 3), half height 5, 16:9; the ground's top is y 0.
constexpr float kHalfWidth = 5.0f * 16 / 9;
constexpr float kViewTop = 8;

struct EnemyEntranceTest : ::testing::Test {
  EnemyTestWorld w;

  // A spawner at `at` sends a group of `number` soldiers; they come back in spawn order.
  std::vector<game::EnemyShooter1*> Send(engine::Vec2 at, bool fromLeft, int number) {
    engine::Object& o = w.scene.CreateObject("Spawner");
    o.transform().SetPosition(at);
    auto& spawner = o.AddComponent<game::SpawEnemy>();
    spawner.isLeft = fromLeft;
    auto before = w.scene.FindObjectsOfType<game::EnemyShooter1>();
    spawner.SpawnEnemyMultiTime(number, Kind::EnemyShooter1, 1, true);
    std::vector<game::EnemyShooter1*> sent;
    for (auto* e : w.scene.FindObjectsOfType<game::EnemyShooter1>())
      if (std::find(before.begin(), before.end(), e) == before.end()) sent.push_back(e);
    EXPECT_EQ(static_cast<int>(sent.size()), number);
    return sent;
  }
  static engine::Vec2 At(const game::EnemyShooter1* e) { return e->transform().position(); }
  int Puffs() const { return w.Handed("EffectPool", EnemyEntrance::kPuff); }
};

TEST_F(EnemyEntranceTest, EachEnemyOfAGroupEntersAtItsOwnPlaceOnItsSide) {
  const struct {
    const char* where;
    engine::Vec2 spawner;
    bool fromLeft;
    engine::Vec2 first;  ///< where the first one enters
    float step;          ///< how far along x each next one enters
  } cases[] = {
      {"inside the view, right",
       {4, 1},
       false,
       {kHalfWidth + EnemyEntrance::kOutside, 0.05f},
       EnemyEntrance::kSpacing},
      {"inside the view, left",
       {-4, 1},
       true,
       {-kHalfWidth - EnemyEntrance::kOutside, 0.05f},
       -EnemyEntrance::kSpacing},
      {"outside the view", {14, 1}, false, {14, 1}, 0},
      {"at the view's edge", {kHalfWidth - 0.2f, 1}, false, {kHalfWidth - 0.2f, 1}, 0},
  };
  for (const auto& c : cases) {
    auto sent = Send(c.spawner, c.fromLeft, 3);
    ASSERT_EQ(sent.size(), 3u) << c.where;
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(At(sent[i]).x, c.first.x + c.step * i, 1e-3f) << c.where << " #" << i;
      EXPECT_NEAR(At(sent[i]).y, c.first.y, 1e-3f) << c.where << " #" << i;
    }
    for (auto* e : sent) e->DeSpawEnemy();
  }
}

TEST_F(EnemyEntranceTest, BehindAWallOrAMarkerThatTurnsWalkersTheyDropInFromAboveTheView) {
  w.Block("Ground", {7, 1.5f}, {0.5f, 3},
          game::GameLayers::Ground);  // a wall between the spawner and the edge
  w.Volume("CanotJump", {-6, 1}, {0.3f, 2});
  w.Step();
  for (auto [spawner, fromLeft] :
       {std::pair{engine::Vec2{3, 1}, false}, std::pair{engine::Vec2{-3, 1}, true}}) {
    auto sent = Send(spawner, fromLeft, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NEAR(At(sent[0]).x, spawner.x, 1e-4f);
    EXPECT_NEAR(At(sent[0]).y, kViewTop + EnemyEntrance::kAboveView, 1e-4f);
    sent[0]->DeSpawEnemy();
  }
}

TEST_F(EnemyEntranceTest, DroppedEnemiesLandOnTheGroundWithOnePuffEach) {
  w.Block("Ground", {7, 1.5f}, {0.5f, 3}, game::GameLayers::Ground);
  w.Step();
  auto sent = Send({3, 1}, false, 2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Puffs(), 0);
  ASSERT_TRUE(w.StepUntil([&] { return Puffs() == 2; }, 3 * 60)) << "both landed";
  for (auto* e : sent) {
    EXPECT_NEAR(At(e).y, 0, 0.05f) << "on the ground";
    EXPECT_FALSE(e->isDie);
  }
  w.StepSeconds(1);
  EXPECT_EQ(Puffs(), 0) << "the puffs went back to their pool";
}

TEST_F(EnemyEntranceTest, UnderACeilingTheDropStartsBelowIt) {
  w.Block("Ground", {2, 5.5f}, {6, 1}, game::GameLayers::Ground);  // a ledge over the spawner, underside y 5
  w.Block("Ground", {7, 1.5f}, {0.5f, 3}, game::GameLayers::Ground);
  w.Step();
  auto sent = Send({2, 1}, false, 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NEAR(At(sent[0]).y, 5 - EnemyEntrance::kUnderCeiling, 1e-4f);
  ASSERT_TRUE(w.StepUntil([&] { return Puffs() == 1; }, 2 * 60));
}

TEST_F(EnemyEntranceTest, ASingleEnemyFromTheSpawnerItselfStandsWhereItIsPut) {
  engine::Object& o = w.scene.CreateObject("Spawner");
  o.transform().SetPosition({3, 1});
  o.AddComponent<game::SpawEnemy>().SpawnEnemy(Kind::EnemyShooter1, 1, true);
  auto all = w.scene.FindObjectsOfType<game::EnemyShooter1>();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_NEAR(At(all[0]).y, 1, 1e-4f);
}

}  // namespace
