// The cave king as its animations, delayed calls and real physics play it
// out: nothing hurts it before it has risen, its fixed attack pattern on
// either side of half health, the smash's warnings and the rocks falling on
// them, a rock broken by saliva, the supply drones, and its death completing
// the level; and its arena refused when a map gets it wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "game/base/GameUtil.h"
#include "game/base/PoolGroups.h"
#include "game/bosses/BossStage.h"
#include "game/bosses/CheckStartBoss.h"
#include "game/bosses/KingOfCave.h"
#include "game/bosses/RockKing.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/enemies/SalivaBullet.h"
#include "game/pickups/DromeItem.h"
#include "game/templates/KingOfCaveTemplates.h"

namespace {

using game::KingOfCave;
using testing_support::EnemyTestWorld;
using Seq = std::vector<std::string>;

// Plays a cave king, spawned from its template, through a simulated scene and checks its health,
// the animations it starts, the pooled objects it puts out and the exit door. The constructor
// hooks the animation-start callback, which appends each name to `played`, and Attacks filters
// that list down to the attack pattern. Tests about the running fight call Rise first, which waits
// for the king to be ready and empties the list. Balls, warnings and rocks are found through their
// poolers, where an active object is one in use.
class KingOfCaveTest : public ::testing::Test {
 protected:
  // The templates are registered first because the king is instantiated by template name. The
  // animation callback is hooked before the first step, so animations started by that step are
  // recorded too.
  KingOfCaveTest() {
    game::RegisterKingOfCaveTemplates(w.runtime(), catalog);
    door = &testing_support::ExitDoorWithHud(w.scene);
    engine::Object* o = w.scene.Instantiate(game::KingOfCaveTemplateNames::kKing, {6, 0});
    king = o->GetComponent<KingOfCave>();
    king->skeAnimGeneral->state()->OnStart(
        [this](const engine::TrackEntry& e) { played.push_back(e.animationName()); });
    w.Step();
  }
  // ASSERT_TRUE returns from this helper only, which is why it must be void: if the king never
  // rises, the test is marked failed but the caller still runs on.
  void Rise() {
    king->StartKingCave();
    ASSERT_TRUE(w.StepUntil([&] { return king->startAction; }, 60 * 6));
    // Drops the names recorded up to the moment startAction turned true, so Attacks begins with
    // the first attack of the fight.
    played.clear();
  }
  /// The attacks started, in order, until `count` of them have been seen.
  Seq Attacks(std::size_t count) {
    static const std::set<std::string> kAttacks = {"normalAttack", "rageAttack", "smash", "longAttack"};
    Seq out;
    // The predicate runs again and again, so it rebuilds the list from `played` each time;
    // appending would count old attacks twice. On a timeout the shorter list is still returned,
    // and the caller's comparison shows how far the pattern got.
    EXPECT_TRUE(w.StepUntil(
        [&] {
          out.clear();
          for (const std::string& a : played)
            if (kAttacks.count(a)) out.push_back(a);
          return out.size() >= count;
        },
        60 * 40));
    // Cuts off extra attacks seen in the last step. The min keeps resize from padding with empty
    // names after a timeout: 4 seen of 6 wanted stays 4.
    out.resize(std::min(out.size(), count));
    return out;
  }
  // Returns a snapshot of the pool's active objects, so callers can deactivate them while looping
  // over the result.
  static std::vector<engine::Object*> Out(game::NewObjectPoolerScript* pooler) {
    std::vector<engine::Object*> out;
    for (engine::Object* o : pooler->pooledObjects)
      if (o->activeSelf()) out.push_back(o);
    return out;
  }
  game::PoolKingOfCave& Pools() { return *game::PoolKingOfCave::Instance(); }

  // Declared first, so it is ready when the constructor uses it; `door` and `king` point to
  // objects in its scene and are not owned here.
  EnemyTestWorld w;
  game::TemplateCatalog catalog;
  engine::Object* door = nullptr;
  KingOfCave* king = nullptr;
  Seq played;
};

TEST_F(KingOfCaveTest, NothingHurtsItUntilItHasRisenThenEveryHitCounts) {
  king->StartKingCave();
  w.StepSeconds(1);
  const float full = king->healthEnemy;
  // A step follows each message, so each hit is tried in a tick of its own and cannot be hidden by
  // the gate on repeated blasts checked at the end.
  for (auto [message, amount] : {std::pair{"TakeDamage", 20}, {"TakeDamage", 150}, {"TakeDamageBoss", 100}}) {
    king->object().SendMessage(message, amount, true);
    w.Step();
  }
  EXPECT_FLOAT_EQ(king->healthEnemy, full) << "the rise is untouchable";
  ASSERT_TRUE(w.StepUntil([&] { return !king->sttStart; }, 60 * 6));
  king->object().SendMessage("TakeDamage", 20, true);
  king->object().SendMessage("TakeDamageBoss", 100, true);
  king->object().SendMessage("TakeDamageBoss", 100, true);  // the same grenade blast twice: gated
  // 20 for the shot plus 100 for a single blast; without the gate the loss would be 220.
  EXPECT_FLOAT_EQ(king->healthEnemy, full - 120);
}

TEST_F(KingOfCaveTest, AboveHalfHealthItSpitsSmashesSpitsAndSweepsOverAndOver) {
  Rise();
  // The pattern is four attacks long; asking for six shows it wrap, as entries 5 and 6 repeat
  // entries 1 and 2.
  EXPECT_EQ(Attacks(6), (Seq{"normalAttack", "smash", "normalAttack", "longAttack", "normalAttack", "smash"}));
}

TEST_F(KingOfCaveTest, AtHalfHealthTheSpitTurnsToRageAndThePatternToRageRageSmashSweep) {
  Rise();
  // Set to exactly the threshold, so the test also fixes that half health itself belongs to the
  // rage side.
  king->healthEnemy = king->health50;
  EXPECT_EQ(Attacks(6), (Seq{"rageAttack", "rageAttack", "smash", "longAttack", "rageAttack", "rageAttack"}));
}

// The volleys' balls leave the mouth with the forces of their volley: two per
// volley, two volleys in the spit, three in the rage.
TEST_F(KingOfCaveTest, EachVolleyThrowsTwoBallsWithItsForcesAndTheRageThrowsThree) {
  Rise();
  struct Volley {
    const std::string* event;
    float a, b;
  };
  for (const Volley& v : {Volley{&king->startNormalAttackSpine1, -120, -180},
                          Volley{&king->startRageAttackSpine2, -140, -200},
                          Volley{&king->startRageAttackSpine3, -160, -220}}) {
    // Puts away the previous volley's balls, so that the active ones below are the new volley's
    // only.
    for (engine::Object* o : Out(Pools().salivaBullet)) o->SetActive(false);
    // Raises the event by hand instead of waiting for the animation; no step runs before the
    // forces are read.
    king->OnSpineEvent(*v.event);
    std::vector<float> forces;
    for (engine::Object* o : Out(Pools().salivaBullet)) forces.push_back(o->GetComponent<game::SalivaBullet>()->xForce);
    // Pool order need not be throwing order, so both sides are sorted: -120 and -180 compare as
    // {-180, -120}. Comparing whole vectors also checks that there are exactly two balls.
    std::sort(forces.begin(), forces.end());
    EXPECT_EQ(forces, (std::vector<float>{std::min(v.a, v.b), std::max(v.a, v.b)})) << *v.event;
    for (engine::Object* o : Out(Pools().salivaBullet)) EXPECT_EQ(o->tag(), "Saliva");
  }
}

// Each smash warns two distinct spots of the four; a rock comes down on each
// warned spot once its warning has played, and nowhere else.
TEST_F(KingOfCaveTest, EverySmashWarnsTwoDistinctSpotsAndTheRocksFallOnThem) {
  Rise();
  king->startAction = false;  // the timer waits: only the smashes of this test
  w.player->transform().SetPosition({-30, 0});  // out from under the rocks
  // Four spots taken two at a time give 4 * 3 / 2 = 6 pairs. WarnRocks counts them from 1, while
  // kWarningPairs is indexed from 0.
  for (int pair = 1; pair <= 6; ++pair) {
    // Clears the last round's objects; landed rocks still lying active would break the check that
    // no rock is out yet.
    for (auto* pooler : {Pools().warningRock, Pools().rockKing})
      for (engine::Object* o : Out(pooler)) o->SetActive(false);
    king->WarnRocks(pair);
    std::set<float> warned;
    for (engine::Object* o : Out(Pools().warningRock)) warned.insert(o->transform().position().x);
    const int* spots = KingOfCave::kWarningPairs[pair - 1];
    EXPECT_EQ(warned, (std::set<float>{king->posWarning[spots[0]]->transform().position().x,
                                       king->posWarning[spots[1]]->transform().position().x}))
        << "pair " << pair;
    EXPECT_TRUE(Out(Pools().rockKing).empty()) << "no rock before its warning has played";
    ASSERT_TRUE(w.StepUntil(
        [&] {
          auto rocks = Out(Pools().rockKing);
          // The size is tested first because none_of is true for an empty list, which would end
          // the wait before a rock had dropped.
          return rocks.size() == 2 && std::none_of(rocks.begin(), rocks.end(), [](engine::Object* r) {
                   return r->GetComponent<game::RockKing>()->falling();
                 });
        },
        60 * 4));
    std::set<float> fell;
    for (engine::Object* r : Out(Pools().rockKing)) {
      fell.insert(r->transform().position().x);
      EXPECT_LT(r->transform().position().y, 1.0f) << "it lies on the floor";
    }
    // The x values are compared exactly, so a rock has to fall straight down from its warned spot
    // without drifting.
    EXPECT_EQ(fell, warned);
    EXPECT_TRUE(Out(Pools().warningRock).empty()) << "the warnings go as the rocks drop";
  }
}

TEST_F(KingOfCaveTest, ARockTouchedBySalivaBreaksTwoSecondsLater) {
  engine::Object* rock = w.scene.Instantiate(game::KingOfCaveTemplateNames::kRock, {0, 3});
  // Waits for the rock to land, so the ball can be placed right on its resting position.
  ASSERT_TRUE(w.StepUntil([&] { return !rock->GetComponent<game::RockKing>()->falling(); }, 60 * 2));
  engine::Object* ball = w.scene.Instantiate(game::KingOfCaveTemplateNames::kSaliva, rock->transform().position());
  ASSERT_TRUE(ball);
  w.Step(2);
  // The two checks bracket the two-second delay: still whole after 1.8 seconds, gone after 1.8 +
  // 0.4 = 2.2.
  w.StepSeconds(1.8);
  EXPECT_TRUE(rock->activeSelf());
  w.StepSeconds(0.4);
  EXPECT_FALSE(rock->activeSelf());
  EXPECT_FALSE(Out(Pools().rockBreak).empty()) << "it breaks in a burst";
}

TEST_F(KingOfCaveTest, SupplyDronesComeEveryTwoSecondsWithALetterUntilTheKingDies) {
  engine::Object& arena = w.scene.CreateObject("Arena");
  auto& trigger = arena.AddComponent<game::CheckStartBoss>();
  trigger.boss = &king->object();
  trigger.posDrome = &w.scene.CreateObject("PosDrome");
  trigger.posDrome->transform().SetPosition({10, 6});
  w.Step();
  // Calls the visibility callback directly, which stands for the arena coming into view and starts
  // the king.
  trigger.OnBecameVisible();
  EXPECT_TRUE(king->cini);
  w.StepSeconds(9);
  const int sent = w.Handed(game::GameUtil::kPickupPool, "DroneItem");
  // Nine seconds hold four whole two-second intervals; three is accepted too, leaving room for a
  // delay before the first drone.
  EXPECT_GE(sent, 3);
  EXPECT_LE(sent, 4);
  std::set<std::string> letters;
  for (auto* drone : w.scene.FindObjectsOfType<game::DromeItem>()) letters.insert(drone->itemBullet);
  for (const std::string& l : letters) EXPECT_TRUE(l == "C" || l == "S" || l == "F") << l;
  king->object().SendMessage("TakeDamageBoss", 100000, true);
  w.StepSeconds(6);
  // One more drone is tolerated around the moment of death. The six seconds waited would hold
  // three intervals, so drones that kept coming would exceed the limit.
  EXPECT_LE(w.Handed(game::GameUtil::kPickupPool, "DroneItem"), sent + 1) << "no drones after the death";
}

TEST_F(KingOfCaveTest, ItsDeathCompletesTheLevelWhenTheDeathEnds) {
  Rise();
  // The counter is static and may carry kills from earlier tests, so only the difference is
  // checked.
  const int diedBefore = game::GameContext::totalEnemyDieInStage;
  king->object().SendMessage("TakeDamage", 100000, true);
  EXPECT_TRUE(king->die);
  EXPECT_EQ(game::GameContext::totalEnemyDieInStage, diedBefore + 1);
  EXPECT_FALSE(door->activeSelf());
  ASSERT_TRUE(w.StepUntil([&] { return door->activeSelf(); }, 60 * 5));
  EXPECT_EQ(king->skeAnimGeneral->timeScale, 0);
  // Counted after the door has opened, so the death's own animation is already included and any
  // later start shows up as a difference.
  const std::size_t attacks = played.size();
  w.StepSeconds(5);
  EXPECT_EQ(played.size(), attacks) << "a dead king attacks no more";
}

TEST_F(KingOfCaveTest, AnArenaMapGotWrongIsRefusedNamingWhatIsWrong) {
  const std::string point = R"({"id":1,"type":"KingOfCave","x":500,"y":600,"point":true})";
  const std::string linked = R"({"name":"boss","type":"object","value":1})";
  struct Case {
    std::string boss, arena, error;
  };
  // The first case is the well-formed map, with an empty error; each later one changes a single
  // thing in it and gives the text its error must contain.
  const Case cases[] = {
      {point, linked, ""},
      {point, "", "needs its boss"},
      {R"({"id":1,"type":"KingOfCave","x":500,"y":600,"width":64,"height":64})", linked, "must be a point"},
      {point, linked + R"(,{"name":"timeRate","type":"float","value":0})", "timeRate"},
      {point, linked + R"(,{"name":"drome","type":"int","value":3})", "drome"},
      {R"({"id":1,"type":"KingOfCave","x":500,"y":600,"point":true,
           "properties":[{"name":"posSavila1","type":"string","value":"far"}]})",
       linked, "posSavila1"},
  };
  for (const Case& c : cases) {
    // The arena's `boss` property has value 1, the id of the boss object spliced in here. The map
    // is 30 * 32 = 960 by 20 * 32 = 640, and the arena reaches from y 160 to 640, so the boss at
    // (500, 600) stands inside it.
    const std::string map = R"({"width":30,"height":20,"tilewidth":32,"tileheight":32,"layers":[
        {"type":"objectgroup","name":"Boss","objects":[)" +
                            c.boss + R"(,
          {"id":2,"type":"KingOfCaveArena","x":0,"y":160,"width":576,"height":480,"properties":[)" +
                            c.arena + "]}]}]}";
    testing_support::ExpectArenaMap(w.scene, map, c.error);
  }
}

}  // namespace
