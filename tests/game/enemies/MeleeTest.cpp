// The melee enemies from their templates in "EnemyPool", on a small level:
// the blade soldier, the berserker, the feral girl with her wake-up volume
// and the reaper; each finds the player, attacks after its wind-up, is hurt
// and dies, and comes back from its pool afresh.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "game/enemies/ActionAnimation.h"
#include "game/enemies/BersekerEnemy.h"
#include "game/enemies/BladeEnemy.h"
#include "game/enemies/Death.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/enemies/FeralGirl.h"
#include "game/enemies/SpineAnimEnemyDeath.h"
#include "game/enemies/TestEnemy.h"
#include "game/pickups/ItemCoin.h"

namespace {

using game::GameContext;
using Kind = game::SpawEnemy::EnemySpaw::NameEnemy;
using testing_support::EnemyTestWorld;

struct Melee : ::testing::Test {
  EnemyTestWorld w;

  void SetUp() override {
    // The character's aim marker, at the height of its arms.
    w.scene.CreateObject("PositionPlayer", w.player).transform().SetLocalPosition({0, 1.0f});
  }
  const std::string& Default(game::EnemyGeneral& e) { return e.skeAnimGeneral->AnimationName(); }
  void MovePlayer(engine::Vec2 to) {
    w.player->transform().SetPosition(to);
    w.Step();
  }
  int Coins() { return static_cast<int>(w.scene.FindObjectsOfType<game::ItemCoin>().size()); }
};

// ---- the blade soldier ----

TEST_F(Melee, ABladeSoldierWalksUpWindsUpAndSlashesThePlayer) {
  auto& blade = w.Spawn<game::BladeEnemy>(Kind::BladeEnemy, {5, 0});
  EXPECT_GT(blade.transform().localScale().x, 0);  // spawned on the right: faces left
  ASSERT_TRUE(w.StepUntil([&] { return blade.sttshot; }, 600));
  EXPECT_LT(std::fabs(blade.transform().position().x - w.player->transform().position().x), blade.distance);
  EXPECT_EQ(Default(blade), "attack");
  double started = w.Now();
  ASSERT_TRUE(w.StepUntil([&] { return !w.hurtNotes->Damages().empty(); }, 120));
  EXPECT_GT(w.Now() - started, 0.4);  // the wind-up comes first
  EXPECT_EQ(w.hurtNotes->Damages().front(), 10);
  ASSERT_TRUE(w.StepUntil([&] { return !blade.sttshot; }, 60));
  EXPECT_FALSE(blade.boxAttack->enabled());  // the slash box is live only during the swing
}

TEST_F(Melee, ABladeSoldierBelowAPlayerOnALedgeStandsAndNeverSlashes) {
  w.Block("Ground", {-3, 1.9f}, {2, 0.2f}, game::GameLayers::Ground);
  MovePlayer({-3, 2.0f});
  auto& blade = w.Spawn<game::BladeEnemy>(Kind::BladeEnemy, {1, 0});
  w.StepSeconds(4);
  EXPECT_TRUE(blade.stdontmove);
  EXPECT_FALSE(blade.sttshot);
  EXPECT_EQ(Default(blade), "idle");
  EXPECT_TRUE(w.hurtNotes->Damages().empty());
}

TEST_F(Melee, AKilledBladeSoldierPaysReturnsToItsPoolAndComesBackAfresh) {
  GameContext::numHard = 2;
  auto& blade = w.Spawn<game::BladeEnemy>(Kind::BladeEnemy, {6, 0}, false, 0.5f);
  w.Step();
  EXPECT_FLOAT_EQ(blade.healthEnemyStart, 25 * 1.5f * 0.5f);
  int kills = GameContext::totalEnemyDieInStage;
  blade.object().SendMessage("TakeDamage", 5);
  EXPECT_TRUE(blade.parenthealthBar->activeSelf());
  blade.object().SendMessage("TakeDamage", 100);
  EXPECT_TRUE(blade.die);
  EXPECT_EQ(Coins(), 1);
  EXPECT_EQ(GameContext::totalEnemyDieInStage, kills + 1);
  EXPECT_EQ(w.playerNotes->Of("FindNextTargetNow").size(), 1u);
  ASSERT_TRUE(w.StepUntil([&] { return !blade.object().activeSelf(); }, 240));
  EXPECT_EQ(w.Handed("EnemyPool", "BladeEnemy"), 0);

  auto& again = w.Spawn<game::BladeEnemy>(Kind::BladeEnemy, {6, 0}, true, 1);
  EXPECT_EQ(&again, &blade);
  EXPECT_FALSE(again.die);
  EXPECT_FLOAT_EQ(again.healthEnemy, 25 * 1.5f);
  EXPECT_FALSE(again.parenthealthBar->activeSelf());
  EXPECT_TRUE(again.targetEnemy->activeSelf());
  EXPECT_TRUE(again.box->enabled());
  EXPECT_LT(again.transform().localScale().x, 0);  // from the left side: faces right
}

TEST_F(Melee, TheTestSpawnerSendsABladeSoldierAtOnceAndThenOneEveryTimeRate) {
  engine::Object& at = w.scene.CreateObject("TestEnemy");
  at.transform().SetPosition({9, 0});
  at.AddComponent<game::TestEnemy>().timeRate = 1.5f;
  struct Check {
    double until;
    int sent;
  };
  for (const Check& c : {Check{0.1, 1}, Check{1.4, 1}, Check{1.6, 2}, Check{4.6, 4}}) {
    w.StepSeconds(c.until - w.Now());
    EXPECT_EQ(w.Handed("EnemyPool", "BladeEnemy"), c.sent) << "after " << c.until << " s";
  }
  // They face the player on the left and walk in from the spawn point (all
  // but the one sent a moment ago have left it).
  int walkedIn = 0;
  for (auto* blade : w.scene.FindObjectsOfType<game::BladeEnemy>()) {
    EXPECT_GT(blade->transform().localScale().x, 0);
    if (blade->transform().position().x < 8.5f) ++walkedIn;
  }
  EXPECT_EQ(walkedIn, 3);
}

// ---- hits ----

// A hit the fighter survives makes it flinch over what it does, with a red
// flash; the blow it swings goes on (its default animation is not touched).
TEST_F(Melee, AHitMakesEachFighterFlinchOverWhatItDoesAndFlash) {
  struct Case {
    const char* name;
    Kind kind;
  };
  for (const Case& c : {Case{"BladeEnemy", Kind::BladeEnemy}, Case{"BladeEnemyHard", Kind::BladeEnemyHard},
                        Case{"Berseker", Kind::Berseker}, Case{"FeralGirl", Kind::FeralGirl}}) {
    auto& e = w.Spawn<game::EnemyGeneral>(c.kind, {4, 0});
    if (auto* feral = e.GetComponent<game::FeralGirl>()) {  // woken first: asleep she has no body to hit
      w.Step(2);
      feral->TakePlayer(true);
      MovePlayer({-3, 0});
      ASSERT_TRUE(w.StepUntil([&] { return !feral->stIdle; }, 30));
    }
    // The berserker's first hit is answered by its rage; the next ones make it flinch.
    if (c.kind == Kind::Berseker) e.object().SendMessage("TakeDamage", 1);
    w.StepSeconds(0.5);
    const std::string before = Default(e);
    e.object().SendMessage("TakeDamage", 1);
    auto* actions = e.skeAnimGeneral->object().GetComponent<game::ActionAnimation>();
    ASSERT_NE(actions, nullptr) << c.name;
    const engine::TrackEntry* hurt = e.skeAnimGeneral->state()->GetCurrent(game::ActionAnimation::kHurtTrack);
    ASSERT_NE(hurt, nullptr) << c.name;
    EXPECT_EQ(hurt->animationName(), "hurt") << c.name;
    EXPECT_GT(e.skeAnimGeneral->flash().a, 0) << c.name;
    EXPECT_EQ(Default(e), before) << c.name;
    w.StepSeconds(0.5);
    EXPECT_EQ(e.skeAnimGeneral->state()->GetCurrent(game::ActionAnimation::kHurtTrack), nullptr) << c.name;
    w.scene.pools().Despawn("EnemyPool", e.object());
    MovePlayer({0, 0});
  }
}

// A killed fighter's pose holds for a few frames over its burst; its fall
// then catches up, so it leaves for its pool when it always did.
TEST_F(Melee, AKilledFightersPoseHoldsForAFewFramesAndItsDeathStillEndsOnTime) {
  std::vector<game::EnemyGeneral*> fighters{&w.Spawn<game::BladeEnemy>(Kind::BladeEnemy, {6, 0}),
                                            &w.Spawn<game::BersekerEnemy>(Kind::Berseker, {-6, 0})};
  w.Step();
  for (game::EnemyGeneral* e : fighters) {
    e->object().SendMessage("TakeDamage", 10000);
    ASSERT_TRUE(e->die);
    const double died = w.Now();
    engine::TrackEntry* fall = e->skeAnimGeneral->state()->GetCurrent(0);
    ASSERT_TRUE(fall && fall->animationName() == e->dieSpine) << e->object().name();
    ASSERT_FALSE(fall->animation().events.empty());
    const double endsAt = died + fall->animation().events.back().time;  // the end-of-death event, unheld
    w.Step(5);
    EXPECT_EQ(fall->animationTime(), 0.0f) << e->object().name() << " held";
    w.StepSeconds(0.1);
    EXPECT_GT(fall->animationTime(), 0.0f) << e->object().name() << " falling";
    ASSERT_TRUE(w.StepUntil([&] { return !e->object().activeSelf(); }, 300)) << e->object().name();
    EXPECT_NEAR(w.Now(), endsAt, 2.5 / 60) << e->object().name() << " back in its pool when it always was";
  }
}

// ---- the berserker ----

TEST_F(Melee, AHitBerserkerRagesThenChargesAtItsMultipleAndPausesAtWalls) {
  w.Block("Ground", {1, 1.5f}, {0.4f, 3}, game::GameLayers::Ground);  // a wall on its way
  MovePlayer({-8, 0});
  auto& b = w.Spawn<game::BersekerEnemy>(Kind::Berseker, {6, 0});
  w.StepSeconds(0.5);
  float patrol = std::fabs(b.speed);
  EXPECT_GT(patrol, 0);
  b.object().SendMessage("TakeDamage", 1);
  EXPECT_TRUE(b.stReturn);
  EXPECT_FLOAT_EQ(b.speed, 0);
  EXPECT_EQ(Default(b), "angry");
  EXPECT_TRUE(b.damageObj->activeSelf());
  float x = b.transform().position().x;
  w.StepSeconds(0.6);
  EXPECT_NEAR(b.transform().position().x, x, 1e-4f);  // it stands while it rages
  ASSERT_TRUE(w.StepUntil([&] { return b.runAngry; }, 120));
  EXPECT_FLOAT_EQ(std::fabs(b.speed), patrol * b.xSpeed);
  EXPECT_EQ(Default(b), "run");
  ASSERT_TRUE(w.StepUntil([&] { return b.checkIdle; }, 900)) << "never met a wall";
  double paused = w.Now();
  float at = b.transform().position().x;
  ASSERT_TRUE(w.StepUntil([&] { return !b.checkIdle; }, 300));
  EXPECT_NEAR(w.Now() - paused, b.delayTime, 0.05);
  w.StepSeconds(0.3);
  EXPECT_GT(std::fabs(b.transform().position().x - at), 0.5f);  // and back the other way
  EXPECT_FLOAT_EQ(std::fabs(b.speed), patrol * b.xSpeed);
}

TEST_F(Melee, ADeadBerserkerComesBackFromThePoolCalmAndUnseen) {
  auto& b = w.Spawn<game::BersekerEnemy>(Kind::Berseker, {6, 0});
  w.Step();
  float patrol = b.speed;
  b.object().SendMessage("TakeDamage", 1000);
  EXPECT_TRUE(b.die);
  ASSERT_TRUE(w.StepUntil([&] { return !b.object().activeSelf(); }, 300));
  auto& again = w.Spawn<game::BersekerEnemy>(Kind::Berseker, {6, 0});
  EXPECT_EQ(&again, &b);
  EXPECT_FALSE(again.stReturn || again.runAngry || again.die);
  EXPECT_FLOAT_EQ(again.speed, patrol);
  EXPECT_FALSE(again.damageObj->activeSelf());
  EXPECT_FLOAT_EQ(again.skeAnimGeneral->color().g, 1);  // no longer red
}

// ---- the feral girl ----

TEST_F(Melee, AFeralGirlWhoseVolumeWasNeverEnteredStaysDormantAndUntargetable) {
  MovePlayer({-30, 0});
  auto& f = w.Spawn<game::FeralGirl>(Kind::FeralGirl, {0, 0});
  w.Step(2);
  MovePlayer({-0.5f, 0});  // next to her, but teleported past her volume's edge: no entry seen yet
  f.checkStartFeral = false;
  w.StepSeconds(2);
  EXPECT_TRUE(f.stIdle);
  EXPECT_FALSE(f.targetEnemy->activeSelf());
  EXPECT_FALSE(f.box->enabled());
  f.object().SendMessage("TakeDamage", 100);
  EXPECT_FLOAT_EQ(f.healthEnemy, f.healthEnemyStart);
  EXPECT_LT(f.skeAnimGeneral->color().r, 0.9f);  // grey
}

TEST_F(Melee, AFeralGirlWakesWhenThePlayerStepsInAndOffThenHuntsAndClaws) {
  MovePlayer({-30, 0});
  auto& f = w.Spawn<game::FeralGirl>(Kind::FeralGirl, {0, 0});
  w.Step(2);
  MovePlayer({-3, 0});  // into her volume, out of her reach
  ASSERT_TRUE(w.StepUntil([&] { return !f.stIdle; }, 30));
  EXPECT_TRUE(f.targetEnemy->activeSelf());
  EXPECT_TRUE(f.box->enabled());
  EXPECT_EQ(Default(f), "walk");
  ASSERT_TRUE(w.StepUntil([&] { return !w.hurtNotes->Damages().empty(); }, 600));
  EXPECT_EQ(w.hurtNotes->Damages().front(), 12);
  f.object().SendMessage("TakeDamage", 1000);
  EXPECT_TRUE(f.die);
  ASSERT_TRUE(w.StepUntil([&] { return !f.object().activeSelf(); }, 300));
  auto& again = w.Spawn<game::FeralGirl>(Kind::FeralGirl, {20, 0});
  EXPECT_EQ(&again, &f);
  EXPECT_TRUE(again.stIdle);
  EXPECT_FALSE(again.checkStartFeral);
  EXPECT_FALSE(again.box->enabled());
  EXPECT_FLOAT_EQ(again.healthEnemy, again.healthEnemyStart);
}

TEST_F(Melee, ASeenFeralGirlThatWasNeverWokenIsPutAwayWhenSheLeavesTheView) {
  MovePlayer({-30, 0});
  auto& f = w.Spawn<game::FeralGirl>(Kind::FeralGirl, {2, 0});
  w.Step(2);
  EXPECT_TRUE(f.checkOncame);
  w.camera->transform().SetPosition({60, 3});
  w.Step(2);
  EXPECT_FALSE(f.object().activeSelf());
  EXPECT_EQ(w.Handed("EnemyPool", "FeralGirl"), 0);
}

// ---- the reaper ----

struct Reaper : Melee {
  game::Death& Spawn(engine::Vec2 at) { return w.Spawn<game::Death>(Kind::Death, at); }
};

TEST_F(Reaper, ItWalksUpAndHitsWithTheRecordsDamageDoubledByItsHeavyBlow) {
  GameContext::numHard = 2;
  EnemyTestWorld::SetRecord(2, 60, 10, 0, 0);
  auto& d = Spawn({4, 0});
  w.Step();
  EXPECT_EQ(d.damage, 20);  // the body hurter's, scaled once
  // Every blow that lands, by the skill that was swung.
  std::vector<std::pair<int, int>> hits;
  for (int i = 0; i < 3000 && (hits.size() < 12); ++i) {
    std::size_t before = w.hurtNotes->Damages().size();
    bool blow = d.boxDamage->activeSelf();
    w.Step();
    if (blow && w.hurtNotes->Damages().size() > before)
      hits.push_back({d.lastSkill(), w.hurtNotes->Damages().back()});
  }
  bool sawHeavy = false, sawPlain = false;
  for (auto [skill, damage] : hits) {
    if (damage == 20 && skill == 2) sawPlain = true;
    if (damage == 40 && skill == 1) sawHeavy = true;
  }
  EXPECT_TRUE(sawPlain);
  EXPECT_TRUE(sawHeavy);
}

TEST_F(Reaper, AOneSecondFreezeHoldsItForThreeSeconds) {
  auto& d = Spawn({6, 0});
  w.StepSeconds(0.3);
  d.object().SendMessage("TakeFreezing", 1.0f);
  float x = d.transform().position().x;
  w.StepSeconds(2.9);
  EXPECT_TRUE(d.isFreezing);
  EXPECT_NEAR(d.transform().position().x, x, 1e-4f);
  w.StepSeconds(0.2);
  EXPECT_FALSE(d.isFreezing);
}

TEST_F(Reaper, ItsBodyBurnsThePlayerEveryHalfSecondWhileInside) {
  auto& d = Spawn({-3, 0});
  d.object().SendMessage("TakeFreezing", 1.0f);  // held still over the player, before any blow
  w.StepSeconds(1.2);
  EXPECT_EQ(w.hurtNotes->Damages().size(), 3u);
}

TEST_F(Reaper, ANewSectionKillsAReaperStillFightingFromTheLastOne) {
  w.state->ways.resize(2);
  auto& d = Spawn({6, 0});
  w.Step();
  int kills = GameContext::totalEnemyDieInStage;
  w.state->ActiveWay(2);
  EXPECT_TRUE(d.isDie);
  EXPECT_EQ(GameContext::totalEnemyDieInStage, kills + 1);
  ASSERT_TRUE(w.StepUntil([&] { return !d.object().activeSelf(); }, 300));
  // Back in its pool it hears the next section change and stays there, unharmed.
  w.state->ActiveWay(1);
  EXPECT_FALSE(d.isDie);
  EXPECT_FALSE(d.object().activeSelf());
  EXPECT_EQ(GameContext::totalEnemyDieInStage, kills + 1);
}

TEST_F(Reaper, ADeadReaperPaysNothingAndComesBackFromThePoolAtFullHealth) {
  auto& d = Spawn({8, 0});
  w.Step();
  float full = d.startHealth;
  EXPECT_GT(full, 0);
  int kills = GameContext::totalEnemyDieInStage;
  d.object().SendMessage("TakeDamage", 10);
  EXPECT_TRUE(d.healthBG->activeSelf());
  d.object().SendMessage("TakeDamage", 1000);
  EXPECT_TRUE(d.isDie);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(GameContext::totalEnemyDieInStage, kills + 1);  // the section's count, no kill achievement
  ASSERT_TRUE(w.StepUntil([&] { return !d.object().activeSelf(); }, 300));
  auto& again = Spawn({8, 0});
  EXPECT_EQ(&again, &d);
  EXPECT_FALSE(again.isDie);
  EXPECT_FLOAT_EQ(again.health, full);
  EXPECT_FALSE(again.healthBG->activeSelf());
  EXPECT_TRUE(again.positionObj->activeSelf());
}

}  // namespace
