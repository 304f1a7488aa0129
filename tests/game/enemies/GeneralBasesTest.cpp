// The general enemy bases: health bars (plain and a boss's segments), the
// death with its coins and report, facing by the sign of the scale, the wall
// probe's blocked directions, and the sine path of the weaving flyers.
#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/EnemyFlyGeneral.h"
#include "game/enemies/EnemyGeneral.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/enemies/FlyFrameGeneral.h"
#include "game/pickups/ItemCoin.h"

namespace {

using game::GameContext;
using Kind = game::SpawEnemy::EnemySpaw::NameEnemy;
using testing_support::EnemyTestWorld;

// These tests build bare enemies in code, without templates or a spawner, so each rule of the base
// classes is seen alone. The order matters: make the enemy, set its fields and the difficulty,
// then step once so that its start reads them, and only then hit or move it. Results are read from
// the enemy's fields, the stage's kill count, the coins in the scene and the messages noted on the
// player's root.
struct GeneralBases : ::testing::Test {
  EnemyTestWorld w;

  // The component is returned before any tick has run, so the caller can still set fields that its
  // start will read.
  template <class E>
  E& Make(engine::Vec2 at, float startHealth) {
    engine::Object& o = w.scene.CreateObject("General");
    o.transform().SetPosition(at);
    auto& e = o.AddComponent<E>();
    e.startHealth = startHealth;
    return e;
  }
  int Coins() { return static_cast<int>(w.scene.FindObjectsOfType<game::ItemCoin>().size()); }
};

TEST_F(GeneralBases, ASegmentedBossBarHidesTheSegmentsAboveTheHealthLeft) {
  auto& boss = Make<game::EnemyGeneral>({5, 0}, 100);
  boss.boss = true;
  // Ten segments share 100 health, so each one stands for 10.
  for (int i = 0; i < 10; ++i)
    boss.listHealthBoss.push_back(&w.scene.CreateObject("Segment", &boss.object()));
  w.Step();
  // The argument is the damage, not the new health: 100 - 55 leaves 45. Segments 0 to 4 stay lit,
  // the last of them standing for the part from 40 to 50.
  boss.SetHealthBar(55);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(boss.listHealthBoss[i]->activeSelf(), i <= 4) << "segment " << i;
  boss.SetHealthBar(-20);  // no healing through damage
  EXPECT_FLOAT_EQ(boss.healthEnemy, 45);
}

TEST_F(GeneralBases, DeathDropsItsCoinsReportsOnceAndGivesTheAimBack) {
  // The difficulty is set before the step because the starting health is scaled there: 40 at 150 %
  // gives 60.
  GameContext::numHard = 2;
  auto& e = Make<game::EnemyGeneral>({5, 0}, 40);
  e.stSpawCoin = true;
  e.numberCoin = 3;
  e.targetEnemy = &w.scene.CreateObject("Target", &e.object());
  w.Step();
  EXPECT_FLOAT_EQ(e.healthEnemy, 60);
  int kills = GameContext::totalEnemyDieInStage;
  // The hit exceeds the 60 left, and the health must stop at 0 instead of going to -40.
  e.object().SendMessage("TakeDamage", 100);
  EXPECT_TRUE(e.die);
  EXPECT_FLOAT_EQ(e.healthEnemy, 0);
  EXPECT_FALSE(e.targetEnemy->activeSelf());
  EXPECT_EQ(Coins(), 3);
  EXPECT_EQ(GameContext::totalEnemyDieInStage, kills + 1);
  // Exactly one message frees the player's aim, matching the target that was just switched off.
  EXPECT_EQ(w.playerNotes->Of("FindNextTargetNow").size(), 1u);
  // Both ways into death are tried again, a late hit and a direct call. Neither may pay or report
  // twice.
  e.object().SendMessage("TakeDamage", 5);
  e.Die();
  EXPECT_EQ(Coins(), 3);
  EXPECT_EQ(GameContext::totalEnemyDieInStage, kills + 1);
}

TEST_F(GeneralBases, CoinsGoLeftAndRightWhenTheTemplateSaysSo) {
  auto& e = Make<game::EnemyGeneral>({5, 0}, 10);
  e.stSpawCoin = true;
  e.insCoinLeft = e.insCoinRight = true;
  w.Step();
  e.Die();
  EXPECT_EQ(w.Handed("Coin", "CoinLeft"), 1);
  EXPECT_EQ(w.Handed("Coin", "CoinRight"), 1);
  // The sided coins replace the plain one and do not come on top of it.
  EXPECT_EQ(w.Handed("Coin", "Coin"), 0);
}

TEST_F(GeneralBases, AWaveSpawnSetsDirectionAndScaledShareOfHealth) {
  GameContext::numHard = 3;
  auto& e = Make<game::EnemyGeneral>({5, 0}, 30);
  e.speed = 2;
  game::SpawEnemy::SpawnInfo info;
  info.kind = Kind::BladeEnemy;
  info.isLeft = true;
  info.percentHP = 0.5f;
  e.OnSpawned(info);  // before its start, as a freshly made pool instance
  // The start runs after the spawn data has arrived and must not put the full health back over the
  // wave's share.
  w.Step();
  EXPECT_FLOAT_EQ(e.healthEnemy, 30);  // 30 × 200 % × 0.5
  EXPECT_FLOAT_EQ(e.healthEnemyStart, 30);
  EXPECT_LT(e.transform().localScale().x, 0);  // faces right: away from the left side
  EXPECT_FLOAT_EQ(e.speed, 2);
  info.isLeft = false;
  // A second call, now after the start, must set the side anew. The speed keeps its size of 2 and
  // only changes sign.
  e.OnSpawned(info);
  EXPECT_GT(e.transform().localScale().x, 0);
  EXPECT_FLOAT_EQ(e.speed, -2);
}

TEST_F(GeneralBases, FacingTurnsTowardsThePlayerAndSpeedTakesItsSign) {
  auto& e = Make<game::EnemyGeneral>({5, 0}, 10);  // right of the player at -3
  e.speed = 3;
  w.Step();
  // Turned the wrong way on purpose, so SetDir has something to correct.
  e.transform().SetLocalScale({-1, 1});
  e.SetDir();
  EXPECT_GT(e.transform().localScale().x, 0);  // positive: facing left
  e.SetSpeed();
  EXPECT_FLOAT_EQ(e.speed, -3);
  // Now left of the player at -3, so both signs must flip. The speed goes from -3 to 3 with its
  // size unchanged.
  e.transform().SetPosition({-6, 0});
  e.SetDir();
  e.SetSpeed();
  EXPECT_LT(e.transform().localScale().x, 0);
  EXPECT_FLOAT_EQ(e.speed, 3);
}

TEST_F(GeneralBases, AWallItCannotJumpForbidsWalkingThatWay) {
  auto& e = Make<game::EnemyGeneral>({5, 0}, 10);
  e.layerWall = game::GameLayers::kTerrain;
  e.posCheckWall = &w.scene.CreateObject("Probe", &e.object());
  // The probe stands at (4, 0.5) in the world. The wall covers x from 4.2 to 4.4, between the
  // probe and the enemy at 5.
  e.posCheckWall->transform().SetLocalPosition({-1, 0.5f});
  w.Block("CanotJump", {4.3f, 0.5f}, {0.2f, 1}, game::GameLayers::Ground);
  w.Step(2);
  e.CheckJump();
  EXPECT_FALSE(e.stmoveleft);
  EXPECT_TRUE(e.stmoveright);
  e.SetMove();  // the player is to the left: it stands
  EXPECT_NEAR(e.transform().position().x, 5, 1e-5f);
}

TEST_F(GeneralBases, AFlyerOnTheSinePathWeavesAtItsSpeedAndHeight) {
  auto& f = Make<game::FlyFrameGeneral>({10, 4}, 10);
  w.Step();  // start: remembers where the path begins
  for (int i = 0; i < 30; ++i) {
    f.MoveSin();
    w.Step();
  }
  // The distance along the path is the counted time multiplied by its rate. Both coordinates
  // follow from it, so at t = 2 the flyer would be at x = 8.
  float t = f.fTime * f.dxfTime;
  EXPECT_NEAR(f.transform().position().x, 10 - t, 1e-3f);  // positive scale flies left
  EXPECT_NEAR(f.transform().position().y, 4 + f.dySin * std::sin(t * f.sinDx), 1e-3f);
}

TEST_F(GeneralBases, FlyersReportTheirDeathOnceAndOnlyWhenCounted) {
  auto& counted = Make<game::EnemyFlyGeneral>({6, 4}, 10);
  auto& uncounted = Make<game::EnemyFlyGeneral>({7, 4}, 10);
  // With this off, the flyer dies like the other but leaves the kill count alone.
  uncounted.checkEndWay = false;
  counted.SetWaveHealth(1);
  uncounted.SetWaveHealth(1);
  w.Step();
  int kills = GameContext::totalEnemyDieInStage;
  counted.object().SendMessage("TakeDamage", 50);
  uncounted.object().SendMessage("TakeDamage", 50);
  // A second hit on the dead flyer, which must not count again.
  counted.object().SendMessage("TakeDamage", 50);
  EXPECT_TRUE(counted.die);
  EXPECT_TRUE(uncounted.die);
  EXPECT_EQ(GameContext::totalEnemyDieInStage, kills + 1);

  auto& weaver = Make<game::FlyFrameGeneral>({8, 4}, 10);
  w.Step();
  weaver.object().SendMessage("TakeDamage", 4);
  EXPECT_FLOAT_EQ(weaver.healthEnemy, 6);
  weaver.object().SendMessage("TakeDamage", 40);
  weaver.object().SendMessage("TakeDamage", 40);
  EXPECT_TRUE(weaver.die);
  // One kill from the counted flyer and one from the weaver. The uncounted flyer and the repeated
  // hits add nothing.
  EXPECT_EQ(GameContext::totalEnemyDieInStage, kills + 2);
}

}  // namespace
