// The emplacements and the tank from their templates on a small level with
// real physics: the wall cannon turning in steps and firing its bursts, the
// pop-up turret's volleys, the tower's shells and its death, the tank parking
// inside the view and its wreck blast, and the lobbed shell's aim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/PoolGroups.h"
#include "game/enemies/BulletTowerBoss.h"
#include "game/enemies/Canon.h"
#include "game/enemies/CanonBody.h"
#include "game/enemies/Enemy1.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/enemies/SalivaPools.h"
#include "game/enemies/TankEnemy.h"
#include "game/enemies/TowerEnemy.h"
#include "game/enemies/TowerPools.h"
#include "game/enemies/Turret.h"
#include "game/enemies/TurretBullet.h"

namespace {

using Kind = game::SpawEnemy::EnemySpaw::NameEnemy;
using testing_support::EnemyTestWorld;

struct Emplacements : ::testing::Test {
  EnemyTestWorld w;
  int Live(game::NewObjectPoolerScript* pooler) {
    int n = 0;
    for (engine::Object* o : pooler->pooledObjects) n += o->activeSelf() ? 1 : 0;
    return n;
  }
  game::Canon& PlaceCanon(engine::Vec2 at) {
    engine::Object* o = w.scene.Instantiate("Canon", at);
    EXPECT_NE(o, nullptr);
    return *o->GetComponentInChildren<game::Canon>();
  }
};

TEST(CanonAngles, TheNearestAllowedAngleWinsAndTheFirstOfATie) {
  const std::vector<float> angles{-60, -30, 0, 30, 60};
  const struct {
    float angle, settles;
  } cases[] = {{-50, -60}, {44, 30}, {0, 0}, {-45, -60}, {15, 0}, {100, 60}, {-170, -60}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(game::Canon::NearestAngle(angles, c.angle), c.settles) << c.angle;
}

TEST_F(Emplacements, ACannonWokenByItsVolumeFiresTwoDoubleShotsAfterItsRestAndRestsAgain) {
  w.player->transform().SetPosition({-20, 0});  // far away: the cannon is out of view
  w.camera->transform().SetPosition({-20, 3});
  game::Canon& canon = PlaceCanon({6, 2});
  w.Step(5);
  EXPECT_FALSE(canon.isActive);
  w.Volume("ActiveEnemy", {6, 2}, {4, 4});
  ASSERT_TRUE(w.StepUntil([&] { return canon.isActive; }, 10));
  const double woke = w.Now();
  ASSERT_TRUE(w.StepUntil([&] { return w.Handed("BulletEnemyPool", "Bullet Canon 1") > 0; }, 300));
  EXPECT_NEAR(w.Now() - woke, canon.timeDelayFire, 0.1);
  EXPECT_EQ(w.Handed("BulletEnemyPool", "Bullet Canon 1"), 2);  // both muzzles at once
  // The second pair a fire step later; then the rest.
  ASSERT_TRUE(w.StepUntil([&] { return w.Handed("BulletEnemyPool", "Bullet Canon 1") >= 4; }, 60));
  w.StepSeconds(canon.timeDelayFire * 0.8);
  EXPECT_FALSE(canon.isFire);
}

TEST_F(Emplacements, ACannonInViewTurnsToTheAllowedAngleNearestThePlayerAndItsBoltsFlyAtThePlayer) {
  w.player->transform().SetPosition({-1, 0});
  game::Canon& canon = PlaceCanon({5, 4});
  w.StepSeconds(1.5);
  ASSERT_TRUE(canon.isActive);  // it came into view
  // From the player to the cannon: up and right at about 34 degrees; the barrel settles at 30.
  EXPECT_NEAR(canon.transform().localRotation(), 30, 1);
  ASSERT_TRUE(w.StepUntil([&] { return !w.hurtNotes->Damages().empty(); }, 400));
  EXPECT_EQ(w.hurtNotes->Damages().front(), 8);
}

TEST_F(Emplacements, AShotDownCannonReportsItsDeathAndTakesItsEmplacementAway) {
  game::Canon& canon = PlaceCanon({5, 3});
  ASSERT_EQ(canon.objParent, canon.object().parent());
  w.Step();
  const int died = game::GameContext::totalEnemyDieInStage;
  canon.object().SendMessage("TakeDamage", 20);
  EXPECT_TRUE(canon.healthBG->activeSelf());
  EXPECT_NEAR(canon.healthBar->transform().localScale().x, 1.0f / 3, 1e-4);
  canon.object().SendMessage("TakeDamage", 20);
  EXPECT_EQ(game::GameContext::totalEnemyDieInStage, died + 1);
  EXPECT_EQ(w.Handed("ObjectPool", "Explosion1"), 1);
  EXPECT_EQ(w.playerNotes->Of("FindNextTargetNow").size(), 1u);
  w.Step();
  EXPECT_TRUE(w.scene.FindObjectsOfType<game::Canon>().empty());
}

TEST_F(Emplacements, AFrozenCannonNeitherTurnsNorFiresUntilTheIceMelts) {
  game::Canon& canon = PlaceCanon({5, 4});
  w.Step();
  canon.object().SendMessage("TakeFreezing", 3.0f);
  EXPECT_TRUE(canon.objFreezing->activeSelf());
  w.StepSeconds(2.8);
  EXPECT_EQ(w.Handed("BulletEnemyPool", "Bullet Canon 1"), 0);
  EXPECT_FLOAT_EQ(canon.transform().localRotation(), 0);
  w.StepSeconds(0.3);
  EXPECT_FALSE(canon.isFreezing);
  EXPECT_FALSE(canon.objFreezing->activeSelf());
}

TEST_F(Emplacements, TheCannonsBodyHoldsTheAimAndGivesItUpOffScreen) {
  game::Canon& canon = PlaceCanon({5, 3});
  auto& body = *canon.object().GetComponent<game::CanonBody>();
  w.Step();
  canon.object().SendMessage("TargetNow");
  EXPECT_TRUE(body.isTargeting);
  w.camera->transform().SetPosition({-40, 3});
  w.Step(2);
  EXPECT_FALSE(body.isTargeting);
  EXPECT_EQ(w.playerNotes->Of("FindNextTargetNow").size(), 1u);
}

TEST_F(Emplacements, ATurretRisesForThePlayerFinishesItsVolleyAndSinksWhenThePlayerHasLeft) {
  w.player->transform().SetPosition({-12, 0});  // outside the zone (8 units either side)
  auto& turret = w.Place<game::Turret>("Turret", {4, 0});
  w.Step(30);
  EXPECT_TRUE(turret.stdown);
  EXPECT_FALSE(turret.box->enabled());
  EXPECT_FALSE(turret.targetEnemy->activeSelf());
  w.player->transform().SetPosition({-1, 0});
  ASSERT_TRUE(w.StepUntil([&] { return w.Handed("BulletEnemyPool", "bulletTurret") == 1; }, 120));
  EXPECT_FALSE(turret.stdown);
  EXPECT_TRUE(turret.box->enabled());
  EXPECT_TRUE(turret.targetEnemy->activeSelf());
  // The player leaves mid-volley: the volley is finished first.
  w.player->transform().SetPosition({-12, 0});
  int most = 0;
  ASSERT_TRUE(w.StepUntil(
      [&] {
        most = std::max(most, turret.numberaddshot);
        return turret.stdown;
      },
      400));
  EXPECT_EQ(most, turret.numberShot);
  EXPECT_EQ(turret.numberaddshot, 0);
  EXPECT_FALSE(turret.box->enabled());
}

TEST_F(Emplacements, ATurretsBoltsFlyLeftAtAPositiveScaleAndHurtThePlayer) {
  w.player->transform().SetPosition({-1, 0});
  auto& turret = w.Place<game::Turret>("Turret", {4, 0});
  (void)turret;
  ASSERT_TRUE(w.StepUntil([&] { return w.Handed("BulletEnemyPool", "bulletTurret") == 1; }, 120));
  game::TurretBullet* bolt = w.scene.FindObjectOfType<game::TurretBullet>();
  ASSERT_NE(bolt, nullptr);
  EXPECT_LT(bolt->speed, 0);
  ASSERT_TRUE(w.StepUntil([&] { return !w.hurtNotes->Damages().empty(); }, 200));
  EXPECT_EQ(w.hurtNotes->Damages().front(), 10);
}

TEST_F(Emplacements, ATurretShotDownWhileUpCountsAKillAndIsGone) {
  w.player->transform().SetPosition({-1, 0});
  auto& turret = w.Place<game::Turret>("Turret", {4, 0});
  ASSERT_TRUE(w.StepUntil([&] { return !turret.stdown; }, 60));
  turret.object().SendMessage("TakeDamage", 150);
  EXPECT_TRUE(turret.parentHealth->activeSelf());
  EXPECT_FLOAT_EQ(turret.healthBar->transform().localScale().x, 0.25f);
  turret.object().SendMessage("TakeDamage", 150);
  EXPECT_TRUE(turret.dead());
  EXPECT_FALSE(turret.object().activeSelf());
  EXPECT_EQ(w.Handed("ObjectPool", "Explosion1"), 1);
}

struct AimCase {
  float playerX, xPosBullet, xTower, factor;
};

TEST(LobbedShell, TheAimedThrowGrowsWithTheDistanceOnTheShootersSide) {
  const AimCase cases[] = {
      {-4, 2, 1, -6},  // facing left, player to the left: the distance
      {5, 2, 1, -1},   // facing left, player behind: a short lob back
      {2, 2, 1, 1},    // level with a left-facing muzzle
      {6, 2, -1, 4},   // facing right, player to the right
      {-1, 2, -1, 1},  // facing right, player behind
      {2, 2, -1, 1},
  };
  for (const AimCase& c : cases)
    EXPECT_FLOAT_EQ(game::BulletTowerBoss::AimFactor(c.playerX, c.xPosBullet, c.xTower), c.factor)
        << c.playerX << " " << c.xTower;
}

TEST_F(Emplacements, TheTowerWaitsUntilSeenThenLobsShellsThatComeDownOnThePlayer) {
  w.camera->transform().SetPosition({-30, 3});
  auto& tower = w.Place<game::TowerEnemy>("Tower", {6, 0});
  w.StepSeconds(3);
  EXPECT_FALSE(tower.stStart);
  EXPECT_EQ(w.hurtNotes->Damages().size(), 0u);
  w.camera->transform().SetPosition({0, 3});
  ASSERT_TRUE(w.StepUntil([&] { return tower.stStart; }, 10));
  game::PoolTowerBullet& pools = game::TowerPools::Get(w.scene);
  ASSERT_TRUE(w.StepUntil([&] { return Live(pools.bullet) > 0; }, 300));
  EXPECT_EQ(Live(pools.bomtowerLeft), 0);
  ASSERT_TRUE(w.StepUntil([&] { return Live(pools.bomtowerLeft) > 0; }, 60));
  // The aimed shell comes down on the player.
  engine::Object* shell = nullptr;
  for (engine::Object* o : pools.bullet->pooledObjects)
    if (o->activeSelf()) shell = o;
  ASSERT_NE(shell, nullptr);
  engine::Vec2 last = shell->transform().position();
  ASSERT_TRUE(w.StepUntil(
      [&] {
        if (shell->activeSelf()) last = shell->transform().position();
        return !shell->activeSelf();
      },
      300));
  EXPECT_NEAR(last.x, w.player->transform().position().x, 0.8f);
  ASSERT_FALSE(w.hurtNotes->Damages().empty());
  EXPECT_EQ(w.hurtNotes->Damages().front(), 10);
}

// A shell armed past the view's edge (a tank parked at it, the view moved on)
// is never launched and one that leaves the view sideways while rising never
// hears it leave again: both go back to their pool once they fall, while one
// falling above the view is kept, as it comes back into the view.
TEST_F(Emplacements, ShellsOutOfViewGoBackToTheirPoolOnceTheyFallUnlessAboveTheView) {
  game::PoolTowerBullet& pools = game::TowerPools::Get(w.scene);
  const engine::Vec2 outside = w.camera->transform().position() + engine::Vec2{40, 0};
  engine::Object* unseen = game::SalivaPools::Show(pools.bullet, outside);
  ASSERT_NE(unseen, nullptr);
  w.Step(3);
  EXPECT_FALSE(unseen->activeSelf());

  engine::Object* shell =
      game::SalivaPools::Show(pools.bullet, w.camera->transform().position() + engine::Vec2{0, 2});
  ASSERT_NE(shell, nullptr);
  w.Step();
  auto* rig = shell->GetComponent<engine::Rigidbody>();
  ASSERT_TRUE(shell->GetComponent<game::BulletTowerBoss>()->flag);  // seen: launched
  rig->SetVelocity({0, 6});
  w.camera->transform().Translate({40, 0});  // rising as the view moves away from it
  w.Step();
  EXPECT_TRUE(shell->activeSelf());
  EXPECT_GT(rig->velocity().y, 0.0f);
  float lastRise = 0;  // its vertical speed in the last tick it was out
  ASSERT_TRUE(w.StepUntil(
      [&] {
        if (shell->activeSelf()) lastRise = rig->velocity().y;
        return !shell->activeSelf();
      },
      120));
  EXPECT_LT(lastRise, 0.0f);

  engine::Object* high =
      game::SalivaPools::Show(pools.bullet, w.camera->transform().position() + engine::Vec2{0, 30});
  ASSERT_NE(high, nullptr);
  w.Step(5);
  EXPECT_TRUE(high->activeSelf());
  EXPECT_LT(high->GetComponent<engine::Rigidbody>()->velocity().y, 0.0f);
}

TEST_F(Emplacements, ATowerShotDownDropsItsCoinOpensTheWayAndCanEndTheStage) {
  auto& tower = w.Place<game::TowerEnemy>("Tower", {6, 0});
  tower.stWinStage = true;
  game::GameContext::countPlayLevel = 5;  // the mission's end sets it back to 0
  w.Step();
  const double full = tower.healthEnemyStart;
  tower.object().SendMessage("TakeDamage", static_cast<int>(full / 2));
  EXPECT_TRUE(tower.parenthealthBar->activeSelf());
  EXPECT_FALSE(tower.stDie);
  tower.object().SendMessage("TakeDamage", static_cast<int>(full));
  EXPECT_TRUE(tower.stDie);
  EXPECT_FALSE(tower.boudary->enabled());
  EXPECT_FALSE(tower.targetEnemy->activeSelf());
  EXPECT_EQ(w.Handed("Coin", "Coin"), 1);
  EXPECT_EQ(game::GameContext::countPlayLevel, 5);  // not before its fall is over
  ASSERT_TRUE(w.StepUntil([&] { return !tower.object().activeSelf(); }, 200));
  EXPECT_EQ(game::GameContext::countPlayLevel, 0);
}

TEST_F(Emplacements, ATankFromTheRightParksOneUnitInsideTheViewEvenWhileTheViewScrolls) {
  auto& tank = w.Spawn<game::TankEnemy>(Kind::Tank, {14, 0});
  EXPECT_TRUE(tank.FacingLeft());
  // The view drifts right while the tank drives in.
  ASSERT_TRUE(w.StepUntil(
      [&] {
        w.camera->transform().Translate({0.01f, 0});
        return tank.stStop;
      },
      900));
  const float edge = w.camera->transform().position().x + game::GameContext::sizeBoundCam;
  EXPECT_NEAR(tank.transform().position().x, edge - tank.xMove, 0.1f);
}

TEST_F(Emplacements, AParkedTankTurnsToThePlayerAndLobsAimedShells) {
  auto& tank = w.Spawn<game::TankEnemy>(Kind::Tank, {14, 0});
  ASSERT_TRUE(w.StepUntil([&] { return tank.stStop; }, 900));
  ASSERT_TRUE(w.StepUntil([&] { return !w.hurtNotes->Damages().empty(); }, 400));
  EXPECT_EQ(w.hurtNotes->Damages().front(), 10);
  w.player->transform().SetPosition({tank.transform().position().x + 4, 0});
  w.Step(2);
  EXPECT_FALSE(tank.FacingLeft());
}

TEST_F(Emplacements, TheTanksWreckHurtsTheEnemiesNearItButNotThePlayer) {
  auto& tank = w.Spawn<game::TankEnemy>(Kind::Tank, {4, 0}, false, 1, true);
  auto& near = w.Spawn<game::Enemy1>(Kind::EnemySpider, {5.5f, 0}, false, 10);
  auto& far = w.Spawn<game::Enemy1>(Kind::EnemySpider, {12, 0}, false, 10);
  w.player->transform().SetPosition({2.5f, 0});  // within the blast, out of the spiders' reach
  w.Step();
  const float nearHealth = near.health, farHealth = far.health;
  tank.object().SendMessage("TakeDamage", 10000);
  ASSERT_TRUE(w.StepUntil([&] { return near.health < nearHealth; }, 60));
  EXPECT_FLOAT_EQ(near.health, nearHealth - static_cast<float>(tank.damage));
  EXPECT_FLOAT_EQ(far.health, farHealth);
  EXPECT_TRUE(w.hurtNotes->Damages().empty());
  ASSERT_TRUE(w.StepUntil([&] { return !tank.object().activeSelf(); }, 200));
  EXPECT_EQ(w.Handed("EnemyPool", "Tank"), 0);  // back in its pool, re-armed
  EXPECT_FALSE(tank.die);
}

}  // namespace
