// The enemy side of the damage contract towards the player: contact boxes,
// the reaper's repeating hurter, boss body boxes, proxies, and the general
// bullet; each scales its base damage once, at the hit.
#include <gtest/gtest.h>

#include "game/enemies/AttackBoxEnemy.h"
#include "game/enemies/BoneHealthBox.h"
#include "game/enemies/BoneTakeDamageEnemy.h"
#include "game/enemies/BoxDameEnemyDeath.h"
#include "game/enemies/BulletGeneral.h"
#include "game/enemies/DamageEnemy.h"
#include "game/enemies/DamageEnemyBone.h"
#include "game/enemies/EnemyGeneral.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/stage/SetPositionObjectFollowSizeCamera.h"

namespace {

using game::GameContext;
using testing_support::EnemyTestWorld;
using testing_support::MessageNotes;

// Each test lays a trigger box with one hurter component over the player's hurt box and steps the
// world. The touch makes the hurter send its messages to the hurt box, whose notes hold the
// damage, the push and the time of each hit. The difficulty is shared state that is read at the
// hit, so a test sets it before the step in which the touch happens. The boss tests add an owner
// that receives what is shot at its box.
struct Hurters : ::testing::Test {
  EnemyTestWorld w;

  // A contact box of an enemy part, standing `offset` from the player.
  template <class C>
  C& Box(engine::Vec2 offset = {}) {
    engine::Object& o = w.scene.CreateObject("Hurter");
    o.SetLayer(game::GameLayers::EnemyBullet);
    o.transform().SetPosition(w.player->transform().position() + offset);
    // The box reaches from the object's origin up to 1, so with no offset it lies within the hurt
    // box, which goes from 0 to 1.6.
    o.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1}, engine::Vec2{0, 0.5f}).SetTrigger(true);
    return o.AddComponent<C>();
  }
  // Takes the box away from the player and back, for a fresh touch.
  void Retouch(engine::Component& c) {
    auto* box = c.GetComponent<engine::BoxCollider>();
    // The step with the box off ends the old touch. Without it, switching the box on again would
    // be no new contact and no hit.
    box->SetEnabled(false);
    w.Step();
    box->SetEnabled(true);
    w.Step();
  }
};

TEST_F(Hurters, AnAttackBoxScalesItsBaseByTheModeOfEachHit) {
  // No step follows here, so the first touch comes inside Retouch, after the mode of the first
  // case has been set.
  auto& box = Box<game::AttackBoxEnemy>();
  struct Case {
    int mode;
    bool tryRoom;
    int damage;
  };
  // The base of 10 is multiplied by the mode, giving 10, 20 and 30. In the try room the hit still
  // arrives, but with 0 damage.
  const Case cases[] = {{1, false, 10}, {2, false, 20}, {3, false, 30}, {3, true, 0}};
  for (const Case& c : cases) {
    GameContext::numHard = c.mode;
    GameContext::isTryRoom = c.tryRoom;
    Retouch(box);
    EXPECT_EQ(w.hurtNotes->Damages().back(), c.damage) << "mode " << c.mode;
    EXPECT_EQ(box.damagelv, c.damage);
  }
}

TEST_F(Hurters, ABoneBoxHurtsWithItsOwnBase) {
  GameContext::numHard = 2;
  auto& bone = Box<game::DamageEnemyBone>();
  w.Step();
  // 10 in mode 2, where the plain attack box deals 20, so the two do not share a base.
  EXPECT_EQ(w.hurtNotes->Damages(), std::vector<int>{10});
  EXPECT_EQ(bone.damageLv, 10);
}

TEST_F(Hurters, AKnockBackHurterLeftOfThePlayerThrowsItInsideTheRightEdge) {
  auto& edges = w.camera->AddComponent<game::SetPositionObjectFollowSizeCamera>();
  for (int i = 0; i < 2; ++i) {
    edges.arrObjectRight.push_back(&w.scene.CreateObject("Right"));
    edges.arrObjectLeft.push_back(&w.scene.CreateObject("Left"));
  }
  edges.arrPosXRight = {0, 1};
  edges.arrPosXLeft = {0, 1};
  w.Step();
  // At 0.4 to the left the box still overlaps the hurt box, but its side is clear, and the side
  // decides which edge the push aims at.
  auto& left = Box<game::DamageEnemy>({-0.4f, 0});
  left.takeKnockBack = true;
  w.Step();
  auto pushes = w.hurtNotes->Of("TakeKnockBack");
  ASSERT_EQ(pushes.size(), 1u);
  // The message carries a target x, not a force: 1.5 units inside the right edge marker.
  EXPECT_FLOAT_EQ(engine::MessageArgAs<float>(pushes[0].arg),
                  edges.arrObjectRight[1]->transform().position().x - 1.5f);
  EXPECT_EQ(w.hurtNotes->Damages(), std::vector<int>{10});

  auto& right = Box<game::DamageEnemy>({0.4f, 0});
  right.takeKnockBack = true;
  w.Step();
  pushes = w.hurtNotes->Of("TakeKnockBack");
  // The left hurter is still touching. Two pushes in total show that staying in contact does not
  // push again.
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_FLOAT_EQ(engine::MessageArgAs<float>(pushes[1].arg),
                  edges.arrObjectLeft[1]->transform().position().x + 1.5f);
}

TEST_F(Hurters, ADeadPlayerIsNotBittenAgain) {
  GameContext::playerDie = true;
  Box<game::DamageEnemy>();
  w.Step();
  EXPECT_TRUE(w.hurtNotes->Damages().empty());
}

TEST_F(Hurters, TheReapersBodyHurtsAtOnceAndEveryHalfSecondWhileThePlayerStays) {
  // The box starts out of reach and gets a step there, so the touch begins at a known moment when
  // it is moved.
  auto& reaper = Box<game::BoxDameEnemyDeath>({20, 0});
  w.Step();
  reaper.transform().SetPosition(w.player->transform().position());
  // Hits fall at 0, 0.5 and 1.0 s. The next would be due at 1.5 s, so 1.2 s gives exactly three.
  w.StepSeconds(1.2);
  std::vector<MessageNotes::Note> hits = w.hurtNotes->Of("TakeDamage");
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_NEAR(hits[1].time - hits[0].time, 0.5, 0.02);
  EXPECT_NEAR(hits[2].time - hits[0].time, 1.0, 0.02);
  EXPECT_EQ(w.hurtNotes->Damages(), std::vector<int>(3, 3));
  // Leaving must stop the repeats. A full second without contact would otherwise add two more
  // hits.
  reaper.transform().SetPosition({20, 0});
  w.StepSeconds(1.0);
  EXPECT_EQ(w.hurtNotes->Of("TakeDamage").size(), 3u);
}

// Make starts the boss and its box away from the player and moves the box onto it last, so the
// first step in a test is the first hit.
struct BossBox : Hurters {
  engine::Object* king = nullptr;
  game::EnemyGeneral* boss = nullptr;
  MessageNotes* kingNotes = nullptr;
  game::BoneHealthBox* box = nullptr;

  void Make(bool isBoss) {
    king = &w.scene.CreateObject("King");
    king->transform().SetPosition({10, 0});
    boss = &king->AddComponent<game::EnemyGeneral>();
    boss->startHealth = 100;
    kingNotes = &king->AddComponent<MessageNotes>();
    box = &Box<game::BoneHealthBox>({20, 0});
    box->king = king;
    box->stHowler = false;
    box->boss = isBoss;
    w.Step();
    box->transform().SetPosition(w.player->transform().position());
  }
  bool BoxOn() const { return box->GetComponent<engine::BoxCollider>()->enabled(); }
};

TEST_F(BossBox, AfterAHitItStaysOffForTheBosssWindow) {
  Make(true);
  // Set after Make, whose step has already started the boss, so the mode changes the hit and not
  // the boss's starting health.
  GameContext::numHard = 3;
  w.Step();
  EXPECT_EQ(w.hurtNotes->Damages(), std::vector<int>{30});
  EXPECT_TRUE(boss->damagePlayer);
  EXPECT_FALSE(BoxOn());
  // Still off after 0.9 s and on again by 1.1 s, which puts the boss's window at about one second.
  w.StepSeconds(0.9);
  EXPECT_FALSE(BoxOn());
  box->transform().SetPosition({30, 0});  // away, so that coming back on is not a new hit
  w.StepSeconds(0.2);
  EXPECT_FALSE(boss->damagePlayer);
  EXPECT_TRUE(BoxOn());
}

TEST_F(BossBox, WithoutTheBossWindowItIsBackAfterHalfASecond) {
  Make(false);
  w.Step();
  EXPECT_EQ(w.hurtNotes->Damages().size(), 1u);
  EXPECT_FALSE(boss->damagePlayer);
  box->transform().SetPosition({30, 0});
  // The two checks, at 0.45 s and 0.55 s, enclose the half second.
  w.StepSeconds(0.45);
  EXPECT_FALSE(BoxOn());
  w.StepSeconds(0.1);
  EXPECT_TRUE(BoxOn());
}

TEST_F(BossBox, ShotsOnTheBoxGoToTheBoss) {
  Make(true);
  // Out of reach of the player, so only the messages sent by hand take part.
  box->transform().SetPosition({30, 0});
  w.Step();
  box->object().SendMessage("TakeDamage", 7);
  box->object().SendMessage("TakeDamageBoss", 2.5f);
  // 100 - 7 leaves 93. The 2.5 sent as TakeDamageBoss must not lower this health as well.
  EXPECT_FLOAT_EQ(boss->healthEnemy, 93);
  ASSERT_EQ(kingNotes->Of("TakeDamage").size(), 1u);
  engine::Object& part = w.scene.CreateObject("Claw");
  part.AddComponent<game::BoneTakeDamageEnemy>().parentObj = king;
  part.SendMessage("TakeDamage", 3);
  // Another part passes its damage on to the same owner, so the hits add up: 93 - 3 = 90.
  EXPECT_FLOAT_EQ(boss->healthEnemy, 90);
}

TEST_F(Hurters, AGeneralBulletDealsItsBaseScaledOnceWhereverItFlew) {
  GameContext::numHard = 2;
  engine::Object* shot = nullptr;
  w.runtime().templates().Register("Test bullet", [](engine::Object& o) {
    o.SetLayer(game::GameLayers::EnemyBullet);
    o.AddComponent<engine::BoxCollider>(engine::Vec2{0.3f, 0.3f}).SetTrigger(true);
    auto& b = o.AddComponent<game::BulletGeneral>();
    b.speed = 6;
    b.damage = 2;
  });
  // An enemy body on the way does not stop it.
  engine::Object& enemy = w.scene.CreateObject("Enemy");
  enemy.SetTag("Enemy");
  enemy.transform().SetPosition({0, 0.8f});
  enemy.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1}).SetTrigger(true);
  // Turned by 180 degrees, the shot flies left at 0.8, half the height of the hurt box. On its way
  // it crosses the enemy, which covers x from -0.5 to 0.5.
  shot = w.scene.pools().Spawn("BulletEnemyPool", "Test bullet", {2, 0.8f}, 180);
  ASSERT_TRUE(w.StepUntil([&] { return !shot->activeSelf(); }, 120));
  // The base of 2 doubled once in mode 2. A second scaling on the way would give 8.
  EXPECT_EQ(w.hurtNotes->Damages(), std::vector<int>{4});
  // The shot ended beyond the enemy and near the player's hurt box, whose right edge is at -2.6.
  EXPECT_LT(shot->transform().position().x, -2);
}

}  // namespace
