// Enemies against a real character from its template: the soldier's bullets
// reach the character's health, the character's auto-aim locks on and is let
// go at the death (also the reaper's, which tells nobody), and a gun's bullet
// hurts the spider.
#include <gtest/gtest.h>

#include "game/enemies/CharacterLevel.h"
#include "game/enemies/Death.h"
#include "game/enemies/Enemy1.h"
#include "game/enemies/EnemyShooter1.h"
#include "game/level/SpawEnemy.h"
#include "game/player/AutoFire.h"
#include "game/projectiles/Bullet.h"

namespace {

using Kind = game::SpawEnemy::EnemySpaw::NameEnemy;

// Enemies come from a spawner and meet the character in a stepped world, so bullets, aim and
// health affect each other as they do in play. Tests wait for a condition with a limit on the
// steps, then check the state at that moment; deaths are forced by sending "TakeDamage" with more
// than the enemy can bear.
struct AgainstCharacter : ::testing::Test {
  testing_support::CharacterLevel level;
  // A reference into `level`, so it must stay declared after it: members are initialised in the
  // order of declaration.
  testing_support::PlayerTestBed& bed = level.bed;

  template <class E>
  E& Enemy(Kind kind, engine::Vec2 at) {
    // Each call makes its own spawner for one enemy. The result is looked up by type across the
    // scene, so a test should have only one live enemy of type E when it calls this.
    engine::Object& o = bed.scene().CreateObject("Spawner");
    o.transform().SetPosition(at);
    auto& spawner = o.AddComponent<game::SpawEnemy>();
    spawner.SpawnEnemy(kind, 1, true);
    return *bed.scene().FindObjectOfType<E>();
  }
};

TEST_F(AgainstCharacter, TheSoldiersBulletsTakeTheCharactersHealth) {
  game::HealPlayerManager& health = bed.health();
  float full = health.healPlayer;
  ASSERT_GT(full, 0);
  Enemy<game::EnemyShooter1>(Kind::EnemyShooter1, {2, 0});
  // Stepping stops at the first loss of health, so the difference below is the damage of a single
  // bullet.
  ASSERT_TRUE(bed.world().StepUntil([&] { return health.healPlayer < full; }, 240));
  EXPECT_FLOAT_EQ(full - health.healPlayer, 6);  // one bullet of the record, in Normal mode
}

TEST_F(AgainstCharacter, TheAutoAimLocksOnTheSoldierAndLetsGoWhenItDies) {
  auto* aim = bed.player->GetComponent<game::AutoFire>();
  ASSERT_NE(aim, nullptr);
  auto& soldier = Enemy<game::EnemyShooter1>(Kind::EnemyShooter1, {1, 0});
  ASSERT_TRUE(bed.world().StepUntil([&] { return soldier.isTargeting; }, 60));
  // The aim holds the enemy's position object, not the enemy's root object.
  EXPECT_EQ(aim->targetAttack.get(), soldier.positionObj);
  soldier.object().SendMessage("TakeDamage", 1000);
  // No step lies between the blow and this check: the soldier's death releases the aim within the
  // message itself.
  EXPECT_EQ(aim->targetAttack.get(), nullptr);
  EXPECT_TRUE(aim->needSetNextTargetAttack);
}

TEST_F(AgainstCharacter, AfterAReapersDeathTheAimLetsItGoAndLocksOnTheNextEnemy) {
  auto& aim = *bed.player->GetComponent<game::AutoFire>();
  auto& reaper = Enemy<game::Death>(Kind::Death, {0, 0});
  ASSERT_TRUE(bed.world().StepUntil([&] { return aim.targetAttack.get() == reaper.positionObj; }, 60));
  reaper.object().SendMessage("TakeDamage", 100000);  // its death sends no "FindNextTargetNow"
  // With no message to rely on, the aim has to notice by itself that its target is gone. The check
  // therefore waits until the reaper has been switched off.
  ASSERT_TRUE(bed.world().StepUntil([&] { return !reaper.object().activeSelf(); }, 600));
  EXPECT_EQ(aim.targetAttack.get(), nullptr);
  auto& soldier = Enemy<game::EnemyShooter1>(Kind::EnemyShooter1, {1, 0});
  EXPECT_TRUE(bed.world().StepUntil([&] { return aim.targetAttack.get() == soldier.positionObj; }, 60))
      << "the aim still holds the dead reaper";
}

TEST_F(AgainstCharacter, AGunsBulletHurtsTheSpiderOnce) {
  auto& spider = Enemy<game::Enemy1>(Kind::EnemySpider, {3, 0});
  bed.world().Step();
  float before = spider.health;
  engine::Object* shot = bed.scene().pools().Spawn("ObjectPool", "Bullet M", {0, 0.4f});
  ASSERT_NE(shot, nullptr);
  auto* bullet = shot->GetComponent<game::Bullet>();
  // Unflipped, the bullet flies to the right, from x 0 towards the spider at x 3.
  bullet->SetFlipBullet(false);
  // The bullet is switched off when it is spent. Exactly one bullet's damage must be missing then,
  // so a second hit by the same bullet would show.
  ASSERT_TRUE(bed.world().StepUntil([&] { return !shot->activeSelf(); }, 120));
  EXPECT_FLOAT_EQ(spider.health, before - static_cast<float>(bullet->damage));
}

}  // namespace
