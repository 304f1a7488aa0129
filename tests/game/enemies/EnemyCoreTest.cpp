// The damage model every data-driven enemy shares: health from the records
// scaled by difficulty and the wave's share, the messages it takes and sends,
// freezing, the death with its kill report, coin and pool return, the section
// clean-up and the auto-aim hand-shake.
#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/CharacterMotor.h"
#include "game/enemies/BulletEnemyNormal.h"
#include "game/enemies/Enemy1.h"
#include "game/enemies/EnemyShooter1.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/enemies/SpineAnimationEnemy.h"
#include "game/pickups/ItemCoin.h"

namespace {

using game::GameContext;
using Kind = game::SpawEnemy::EnemySpaw::NameEnemy;
using testing_support::EnemyTestWorld;

// gtest builds a new fixture, and so a new world, for each test. The kill total is a static of
// GameContext, though, so the tests compare it with a value read beforehand instead of expecting a
// fixed number.
struct EnemyCore : ::testing::Test {
  EnemyTestWorld w;
  // Round numbers for the soldier: base health 20, contact 10, bullet 3.
  void SetUp() override { EnemyTestWorld::SetRecord(1, 20, 10, 3, 6); }

  // Spawns a soldier ready for checks. The pool may hand out one that has lived before, so a
  // returned reference can name the same object as an earlier one.
  game::EnemyShooter1& Shooter(float percentHP = 1, engine::Vec2 at = {4, 0}) {
    auto& s = w.Spawn<game::EnemyShooter1>(Kind::EnemyShooter1, at, false, percentHP);
    w.Step();  // its start loads the record
    return s;
  }
};

// With the base of 20 from SetUp, health is base times mode factor times share. Mode 2 gives 20 x
// 1.5 x 0.5 = 15 and mode 3 gives 20 x 2 x 1 = 40. The try room uses a factor of 10 in place of
// the mode's: mode 3 with half a share gives 20 x 10 x 0.5 = 100, where applying both would give
// 200.
TEST_F(EnemyCore, HealthIsTheRecordTimesTheWaveShareScaledOnceByMode) {
  struct Case {
    int mode;
    bool tryRoom;
    float percentHP;
    float health;
  };
  const Case cases[] = {{1, false, 1, 20},    {2, false, 0.5f, 15}, {3, false, 1, 40},
                        {3, false, 0.5f, 20}, {1, true, 1, 200},    {3, true, 0.5f, 100}};
  for (const Case& c : cases) {
    GameContext::numHard = c.mode;
    GameContext::isTryRoom = c.tryRoom;
    auto& s = Shooter(c.percentHP);
    EXPECT_FLOAT_EQ(s.health, c.health) << "mode " << c.mode << " share " << c.percentHP;
    EXPECT_FLOAT_EQ(s.startHealth, c.health);
    // Giving the soldier back lets the next case reuse it, so a factor left over from the previous
    // life would show up as a wrong health.
    s.DeSpawEnemy();
  }
}

TEST_F(EnemyCore, AReusedEnemyTakesTheShareOfItsNewWave) {
  GameContext::numHard = 2;
  auto& first = Shooter(1);
  EXPECT_FLOAT_EQ(first.health, 30);
  // The despawn has to come before the second spawn, as a soldier still in play cannot be handed
  // out again and the identity check below would fail.
  first.DeSpawEnemy();
  auto& again = Shooter(0.5f);
  EXPECT_EQ(&again, &first);  // the pool handed the same soldier out again
  EXPECT_FLOAT_EQ(again.health, 15);
  EXPECT_FLOAT_EQ(again.startHealth, 15);
}

TEST_F(EnemyCore, BulletsAreScaledAtTheShotAndContactDamageAtEachTouch) {
  // The soldier's bullet: base 3 → 6 in Hard, 9 in Hell, 0 in the try room.
  const std::pair<int, int> modes[] = {{2, 6}, {3, 9}};
  auto& s = Shooter(1, {40, 0});  // far off: it does not shoot in this test
  for (auto [mode, expected] : modes) {
    // The mode changes after the soldier has started, so the expected values hold only if the
    // factor is read at the shot. Bullets use x2 and x3 here, unlike the x1.5 and x2 of health.
    GameContext::numHard = mode;
    engine::Object& bullet = *w.scene.pools().Spawn("BulletEnemyPool", "Bullet enemy normal", {});
    s.CheckMoveBullet(bullet);
    EXPECT_EQ(bullet.GetComponent<game::BulletEnemyNormal>()->damage, expected);
  }
  // The spider's bite: its box holds the unscaled base and scales at each touch.
  GameContext::numHard = 1;
  auto& spider = w.Spawn<game::Enemy1>(Kind::EnemySpider, {-3, 0}, true);
  w.StepUntil([&] { return w.hurtNotes->Damages().size() == 1; });
  ASSERT_EQ(w.hurtNotes->Damages(), std::vector<int>{10});
  GameContext::numHard = 3;
  // Moving the spider away ends the contact, and bringing it back makes a new touch. That touch is
  // scaled by the mode now set, 10 x 3 = 30, although the spider was spawned in mode 1.
  spider.transform().SetPosition({6, 0});
  w.Step(2);
  spider.transform().SetPosition({-3, 0});
  w.StepUntil([&] { return w.hurtNotes->Damages().size() == 2; });
  EXPECT_EQ(w.hurtNotes->Damages(), (std::vector<int>{10, 30}));
}

TEST_F(EnemyCore, AnEnemyBulletPassesOtherEnemiesAndHurtsOnlyThePlayer) {
  auto& spider = w.Spawn<game::Enemy1>(Kind::EnemySpider, {0, 0});
  spider.isActive = true;
  w.Step();
  spider.canMove = false;  // it stays in the line of fire
  float health = spider.health;
  engine::Object& bullet = *w.scene.pools().Spawn("BulletEnemyPool", "Bullet enemy normal", {3, 0.4f});
  auto* b = bullet.GetComponent<game::BulletEnemyNormal>();
  // The flip sends the bullet towards lower x, so from x 3 it has to cross the spider at x 0
  // before it reaches the player.
  b->SetFlipBullet(true);
  b->damage = 7;
  b->speedMove = 8;
  ASSERT_TRUE(w.StepUntil([&] { return !bullet.activeSelf(); }, 120));
  EXPECT_FLOAT_EQ(spider.health, health);
  EXPECT_EQ(w.hurtNotes->Damages(), std::vector<int>{7});
  // Handed counts what is out of the pool at the moment, so zero means the bullet was returned and
  // not merely hidden.
  EXPECT_EQ(w.Handed("BulletEnemyPool", "Bullet enemy normal"), 0);
}

TEST_F(EnemyCore, DamageClampsAtZeroAndKillsOnceThenTheDeathReturnsItToThePool) {
  auto& s = Shooter();
  // A dormant enemy ignores damage, so the soldier is woken by hand before the first hit.
  s.isActive = true;
  int killsBefore = GameContext::totalEnemyDieInStage;
  s.object().SendMessage("TakeDamage", 5);
  EXPECT_FLOAT_EQ(s.health, 15);
  EXPECT_TRUE(s.healthBG->activeSelf());
  // The bar's x scale is the share of health left: 15 of 20 is 0.75.
  EXPECT_FLOAT_EQ(s.healthBar->transform().localScale().x, 0.75f);
  s.object().SendMessage("TakeDamage", 2.6f);  // a real amount from a grenade: rounded
  // 2.6 is rounded to 3, so 15 becomes 12. Cutting off the fraction would leave 13.
  EXPECT_FLOAT_EQ(s.health, 12);
  s.object().SendMessage("TakeDamage", 500);
  EXPECT_FLOAT_EQ(s.health, 0);
  EXPECT_TRUE(s.isDie);
  EXPECT_FALSE(s.positionObj->activeSelf());  // the aim no longer finds it
  EXPECT_EQ(GameContext::totalEnemyDieInStage, killsBefore + 1);
  EXPECT_EQ(w.playerNotes->Of("FindNextTargetNow").size(), 1u);
  // Neither another hit nor a direct Die on the corpse may count a second kill.
  s.object().SendMessage("TakeDamage", 5);
  s.Die();
  EXPECT_EQ(GameContext::totalEnemyDieInStage, killsBefore + 1);

  // The death animation's end returns it, re-armed, to "EnemyPool".
  ASSERT_TRUE(w.StepUntil([&] { return !s.object().activeSelf(); }, 180));
  EXPECT_EQ(w.Handed("EnemyPool", "EnemyShooter1"), 0);
  // The reset happens on the way into the pool, so the state is checked here without spawning the
  // soldier again.
  EXPECT_FALSE(s.isDie);
  EXPECT_FLOAT_EQ(s.health, 20);
  EXPECT_FALSE(s.healthBG->activeSelf());
  EXPECT_FLOAT_EQ(s.healthBar->transform().localScale().x, 1);
  EXPECT_TRUE(s.positionObj->activeSelf());
}

TEST_F(EnemyCore, AKilledEnemysPoseHoldsForAFewFramesAndItsDeathStillEndsOnTime) {
  for (Kind kind : {Kind::EnemyShooter1, Kind::EnemySpider}) {
    auto& enemy = w.Spawn<game::Enemys>(kind, {3, 0});
    enemy.isActive = true;
    w.Step(10);
    enemy.object().SendMessage("TakeDamage", 10000);
    ASSERT_TRUE(enemy.isDie);
    const double died = w.Now();
    engine::TrackEntry* die =
        enemy.spineAnimationEnemy->skeletonAnimation->state()->GetCurrent(game::SpineAnimEnemy::kActionTrack);
    ASSERT_TRUE(die && die->animationName() == enemy.spineAnimationEnemy->dieAnimation);
    // back() below is undefined on an empty list, so the animation must have at least one event.
    ASSERT_FALSE(die->animation().events.empty());
    const double endsAt = died + die->animation().events.back().time;  // the end-of-death event, unheld
    // Five ticks are about 0.083 s. The tolerance at the end is 2.5 ticks, about 0.042 s, so a
    // hold that simply pushed the whole death back by its own length would fail there.
    w.Step(5);
    EXPECT_EQ(die->animationTime(), 0.0f) << "held";
    w.StepSeconds(0.1);
    EXPECT_GT(die->animationTime(), 0.0f) << "falling";
    ASSERT_TRUE(w.StepUntil([&] { return !enemy.object().activeSelf(); }, 180));
    EXPECT_NEAR(w.Now(), endsAt, 2.5 / 60) << "back in its pool when it always was";
  }
}

TEST_F(EnemyCore, ADormantEnemyIgnoresDamage) {
  auto& s = Shooter(1, {30, 0});  // far outside the view and spawned without movement
  s.isActive = false;
  s.object().SendMessage("TakeDamage", 5);
  EXPECT_FLOAT_EQ(s.health, 20);
  EXPECT_FALSE(s.healthBG->activeSelf());
}

TEST_F(EnemyCore, FreezingHoldsTheEnemyAndItsSkeletonForItsTime) {
  auto& spider = w.Spawn<game::Enemy1>(Kind::EnemySpider, {0, 0}, true);
  w.StepSeconds(0.5);  // walking
  spider.object().SendMessage("TakeFreezing", 1.0f);
  float x = spider.transform().position().x;
  EXPECT_TRUE(spider.objFreezing->activeSelf());
  EXPECT_FLOAT_EQ(spider.spineAnimationEnemy->skeletonAnimation->timeScale, 0);
  // 0.95 s is just short of the one-second freeze, and the 0.3 s that follow carry the clock past
  // its end, leaving about 0.25 s for the spider to walk on.
  w.StepSeconds(0.95);
  EXPECT_FLOAT_EQ(spider.transform().position().x, x);
  w.StepSeconds(0.3);
  EXPECT_FALSE(spider.isFreezing);
  EXPECT_FALSE(spider.objFreezing->activeSelf());
  EXPECT_FLOAT_EQ(spider.spineAnimationEnemy->skeletonAnimation->timeScale, 1);
  EXPECT_GT(spider.transform().position().x, x);
}

TEST_F(EnemyCore, AFreezeCutShortByDeathDoesNotCarryIntoTheNextLife) {
  auto& spider = w.Spawn<game::Enemy1>(Kind::EnemySpider, {0, 0}, true);
  w.Step();
  // The freeze is far longer than the test, so it cannot run out by itself and hide a missing
  // reset.
  spider.object().SendMessage("TakeFreezing", 30.0f);
  spider.Die();
  spider.TakeDie();  // the death animation ended (held still by the freeze, so end it here)
  auto& again = w.Spawn<game::Enemy1>(Kind::EnemySpider, {0, 0}, true);
  // Without the same spider coming back, the checks below would pass on one that was never frozen.
  ASSERT_EQ(&again, &spider);
  EXPECT_FALSE(again.isFreezing);
  EXPECT_FALSE(again.objFreezing->activeSelf());
  EXPECT_FLOAT_EQ(again.spineAnimationEnemy->skeletonAnimation->timeScale, 1);
}

TEST_F(EnemyCore, ANewSectionKillsTheLiveEnemiesAndLeavesThePooledOnes) {
  w.state->ways.resize(2);
  auto& a = w.Spawn<game::Enemy1>(Kind::EnemySpider, {2, 0});
  auto& b = w.Spawn<game::EnemyShooter1>(Kind::EnemyShooter1, {5, 0});
  auto& pooled = w.Spawn<game::Enemy1>(Kind::EnemySpider, {8, 0});
  w.Step();
  // This one returns to the pool before the section changes. If it were killed too, the total
  // would rise by 3 instead of 2.
  pooled.DeSpawEnemy();
  int kills = GameContext::totalEnemyDieInStage;
  w.state->ActiveWay(2);
  EXPECT_TRUE(a.isDie);
  EXPECT_TRUE(b.isDie);
  EXPECT_FALSE(pooled.isDie);
  EXPECT_FALSE(pooled.object().activeSelf());
  EXPECT_EQ(GameContext::totalEnemyDieInStage, kills + 2);
}

TEST_F(EnemyCore, TheLastCountedKillOfAClosedSectionEndsIt) {
  auto& a = w.Spawn<game::Enemy1>(Kind::EnemySpider, {2, 0});
  auto& b = w.Spawn<game::Enemy1>(Kind::EnemySpider, {4, 0});
  w.Step();
  w.state->ways.resize(1);
  w.state->currentWay = 1;
  // The section ends only when this flag is set and the count of enemies on the scene reaches
  // zero, so the first death, from 2 to 1, must leave it open.
  w.state->isEndWay = true;  // the closing wave has been sent
  EXPECT_EQ(game::StateControl::numberEnemyOnScenes, 2);
  a.Die();
  EXPECT_EQ(game::StateControl::numberEnemyOnScenes, 1);
  EXPECT_FALSE(w.state->isEndFloor);
  b.Die();
  EXPECT_EQ(game::StateControl::numberEnemyOnScenes, 0);
  EXPECT_TRUE(w.state->isEndFloor);
}

TEST_F(EnemyCore, CoinsDropWithTheirChance) {
  auto killWithChance = [&](float rate) {
    auto& spider = w.Spawn<game::Enemy1>(Kind::EnemySpider, {2, 0});
    w.Step();
    spider.rateSpawCoin = rate;
    // The count is read right before the death with no step in between, so the difference holds
    // only this spider's coin.
    int before = w.Handed("Coin", "Coin");
    spider.Die();
    int dropped = w.Handed("Coin", "Coin") - before;
    // Ends the death at once instead of playing the animation, which returns the spider for the
    // next round.
    spider.TakeDie();
    return dropped;
  };
  EXPECT_EQ(killWithChance(100), 1);
  EXPECT_EQ(killWithChance(0), 0);
  int dropped = 0;
  for (int i = 0; i < 60; ++i) dropped += killWithChance(50);
  // Sixty tries at 50 percent average 30 coins with a standard deviation of about 3.9. The bounds
  // lie 15 away on either side, so chance alone should hardly ever break them.
  EXPECT_GT(dropped, 15);
  EXPECT_LT(dropped, 45);
}

TEST_F(EnemyCore, ACoinPopsOutHalfAUnitAboveTheEnemy) {
  auto& spider = w.Spawn<game::Enemy1>(Kind::EnemySpider, {2, 0});
  w.Step();
  spider.rateSpawCoin = 100;
  // The position is read before the death and the coin is checked before another step, so neither
  // has had time to move.
  engine::Vec2 at = spider.transform().position();
  spider.Die();
  std::vector<game::ItemCoin*> coins = w.scene.FindObjectsOfType<game::ItemCoin>();
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_NEAR(coins[0]->transform().position().x, at.x, 1e-4f);
  EXPECT_NEAR(coins[0]->transform().position().y, at.y + 0.5f, 1e-4f);
}

TEST_F(EnemyCore, TheAimIsAcceptedOnlyOnScreenAndGivenBackWhenLeavingIt) {
  auto& seen = Shooter(1, {2, 0});
  auto& unseen = Shooter(1, {40, 0});
  w.Step();
  ASSERT_TRUE(seen.isVisible);
  ASSERT_FALSE(unseen.isVisible);
  seen.object().SendMessage("TargetNow");
  EXPECT_TRUE(seen.isTargeting);
  // Accepting the aim sends the player nothing, while refusing it asks for another target. The
  // notes are not cleared, so the counts below add up: 1 after the refusal, 2 once the targeted
  // soldier leaves the view.
  EXPECT_TRUE(w.playerNotes->Of("FindNextTargetNow").empty());
  unseen.object().SendMessage("TargetNow");
  EXPECT_FALSE(unseen.isTargeting);
  EXPECT_EQ(w.playerNotes->Of("FindNextTargetNow").size(), 1u);

  w.camera->transform().SetPosition({60, 3});  // the targeted one leaves the view
  w.Step();
  EXPECT_FALSE(seen.isVisible);
  EXPECT_FALSE(seen.isTargeting);
  EXPECT_EQ(w.playerNotes->Of("FindNextTargetNow").size(), 2u);
}

TEST_F(EnemyCore, AHitFlashesTheEnemyAndItsHurtAnimationReturnsToTheDefaultOne) {
  auto& spider = w.Spawn<game::Enemy1>(Kind::EnemySpider, {2, 0});
  w.Step(5);
  spider.object().SendMessage("TakeDamage", 1);
  game::SpineAnimationEnemy& glue = *spider.spineAnimationEnemy;
  EXPECT_EQ(glue.currentAnimation, "hurt");
  engine::Color flash = glue.skeletonAnimation->flash();
  EXPECT_GT(flash.a, 0.0f) << "a red laid over the shading";
  EXPECT_GT(flash.r, flash.g);
  ASSERT_TRUE(w.StepUntil([&] { return glue.currentAnimation != "hurt"; }, 60));
  EXPECT_EQ(glue.currentAnimation, "run");  // the default the skeleton started with
  // The red lies in the separate flash colour, so the tint must be plain white and the flash's
  // alpha back at zero.
  EXPECT_EQ(glue.skeletonAnimation->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(glue.skeletonAnimation->flash().a, 0.0f);
}

TEST_F(EnemyCore, ACorpseStaysOnTheGroundThroughItsWholeDeath) {
  // The ground's top is at y 0; the soldier lies down, the spider turns over.
  for (Kind kind : {Kind::EnemyShooter1, Kind::EnemySpider}) {
    auto& enemy = w.Spawn<game::Enemys>(kind, {3, 0});
    // The soldier or spider must have landed first, or the lowest point would be measured on a
    // body still in the air.
    ASSERT_TRUE(w.StepUntil([&] { return enemy.controller()->isGrounded(); }, 60));
    w.Step(10);
    enemy.object().SendMessage("TakeDamage", 10000);
    ASSERT_TRUE(enemy.isDie);
    engine::SkeletonAnimation& skeleton = *enemy.spineAnimationEnemy->skeletonAnimation;
    float lowest = 1e9f;
    for (int tick = 0; tick < 70; ++tick) {
      w.Step();
      // Stopping here keeps the pose of the pooled enemy out of the lowest point.
      if (!enemy.object().activeInHierarchy()) break;  // back in the pool: not drawn
      lowest = std::min(lowest, skeleton.WorldBounds().min.y);
    }
    // The skeleton may dip below the ground by the slack the game allows, plus a thousandth for
    // float error.
    EXPECT_GE(lowest, -game::Enemys::kCorpseSlack - 1e-3f) << static_cast<int>(kind);
    enemy.DeSpawEnemy();
    // Any shift given to the skeleton during the death must be cleared on despawn, since the same
    // object is used for the next life.
    EXPECT_EQ(skeleton.transform().localPosition(), (engine::Vec2{})) << "the next life stands on its feet";
  }
}

}  // namespace
