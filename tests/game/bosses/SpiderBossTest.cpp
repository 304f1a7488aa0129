// The giant spider as its animations, delayed calls and real physics play it
// out: hits during and after the intro, the beams and their warm-up, the
// attack choice on either side of half health, the brood, and its death
// completing the level; and its arena refused when a map gets it wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/laser/Laser.h"
#include "game/bosses/BossStage.h"
#include "game/bosses/SpiderBoss.h"
#include "game/enemies/Enemy1.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/templates/SpiderBossTemplates.h"

namespace {

using game::SpiderBoss;
using testing_support::EnemyTestWorld;

class SpiderBossTest : public ::testing::Test {
 protected:
  SpiderBossTest() {
    game::RegisterSpiderBossTemplates(w.runtime(), catalog);
    // The arena: walls just outside the view (it spans -8.9 to 8.9).
    w.Block("Ground", {-9.5f, 5}, {1, 20}, game::GameLayers::Ground);
    w.Block("Ground", {9.5f, 5}, {1, 20}, game::GameLayers::Ground);
    door = &testing_support::ExitDoorWithHud(w.scene);
    boss = &SpawnBoss({4.5f, 0});
  }

  SpiderBoss& SpawnBoss(engine::Vec2 at) {
    engine::Object* o = w.scene.Instantiate(game::SpiderBossTemplateNames::kSpiderBoss, at);
    SpiderBoss& b = *o->GetComponent<SpiderBoss>();
    b.skeAnimGeneral->state()->OnStart(
        [this](const engine::TrackEntry& e) { played.push_back(e.animationName()); });
    w.Step();
    return b;
  }
  void StartFight() {
    boss->StartActionBoss();
    ASSERT_TRUE(w.StepUntil([&] { return !boss->stRun; }, 60 * 10));
    played.clear();
  }
  void SetHealth(float share) { boss->healthEnemy = boss->healthEnemyStart * share; }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(played.begin(), played.end(), name));
  }
  std::vector<game::Enemy1*> Brood() {
    std::vector<game::Enemy1*> out;
    for (game::Enemy1* e : w.scene.FindObjectsOfType<game::Enemy1>())
      if (e->object().activeInHierarchy()) out.push_back(e);
    return out;
  }

  EnemyTestWorld w;
  game::TemplateCatalog catalog;
  engine::Object* door = nullptr;
  SpiderBoss* boss = nullptr;
  std::vector<std::string> played;  ///< animations started on the body's tracks, in order
};

TEST_F(SpiderBossTest, ShotsDoNothingDuringTheIntroGrenadesDoAndEveryHitCountsAfterIt) {
  boss->StartActionBoss();
  w.StepSeconds(1);
  ASSERT_TRUE(boss->stRun);
  const float full = boss->healthEnemy;
  struct Hit {
    const char* message;
    int amount;
    bool counts;
  };
  for (const Hit& hit :
       {Hit{"TakeDamage", 20, false}, Hit{"TakeDamage", 120, false}, Hit{"TakeDamageBoss", 100, true}}) {
    const float before = boss->healthEnemy;
    boss->object().SendMessage(hit.message, hit.amount, true);
    w.Step();
    EXPECT_EQ(boss->healthEnemy < before, hit.counts) << hit.message << " " << hit.amount << " in the intro";
  }
  EXPECT_FLOAT_EQ(boss->healthEnemy, full - 100);
  ASSERT_TRUE(w.StepUntil([&] { return !boss->stRun; }, 60 * 10));
  boss->object().SendMessage("TakeDamage", 20, true);
  EXPECT_FLOAT_EQ(boss->healthEnemy, full - 120);
}

TEST_F(SpiderBossTest, TwoHeavyHitsInOneTickCountOnceSmallShotsAreNeverGated) {
  StartFight();
  const float full = boss->healthEnemy;
  boss->object().SendMessage("TakeDamageBoss", 100, true);
  boss->object().SendMessage("TakeDamageBoss", 100, true);
  boss->object().SendMessage("TakeDamage", 10, true);
  boss->object().SendMessage("TakeDamage", 10, true);
  EXPECT_FLOAT_EQ(boss->healthEnemy, full - 120);
}

// The fight from its start: a leap across, the landing, the turn, the walk
// in, then a beam. Each beam shows first as its blinking sight, on the side
// the spider faces: the low one along the floor, the high one down from above.
TEST_F(SpiderBossTest, TheCycleLeapsTurnsWalksInAndEveryBeamWarnsBeforeItBurns) {
  StartFight();
  const float startX = boss->transform().position().x;
  struct Seen {
    bool warned = false, fired = false, firedBeforeWarning = false;
    float originY = 0, directionY = 0, directionX = 0;
  };
  std::map<std::string, Seen> beams;
  float landedX = startX;
  ASSERT_TRUE(w.StepUntil(
      [&] {
        if (Count("endJump") == 0) landedX = boss->transform().position().x;
        for (engine::Object* o : {boss->laseObjRight, boss->laseObjLeft}) {
          if (!o->activeSelf()) continue;
          const auto* laser = o->GetComponent<engine::Laser>();
          Seen& s = beams[boss->skeAnimGeneral->AnimationName() == "shotLaseUp" ? "high" : "low"];
          if (laser->state() == engine::Laser::State::WarmingUp) s.warned = true;
          if (laser->state() == engine::Laser::State::Firing) {
            s.firedBeforeWarning |= !s.warned;
            s.fired = true;
            s.originY = laser->origin().y;
            s.directionX = laser->direction().x;
            s.directionY = laser->direction().y;
          }
        }
        return beams["low"].fired && beams["high"].fired &&
               Count("attackLaseDown") + Count("shotLaseUp") >= 2;
      },
      60 * 180));
  // The first leap went left across the arena; it turned to face right and walked in.
  ASSERT_GE(played.size(), 4u);
  EXPECT_EQ((std::vector<std::string>(played.begin(), played.begin() + 3)),
            (std::vector<std::string>{"startJump", "jump", "endJump"}));
  EXPECT_LT(landedX, startX - 8) << "it leapt across the arena";
  const Seen& low = beams["low"];
  const Seen& high = beams["high"];
  EXPECT_FALSE(low.firedBeforeWarning);
  EXPECT_FALSE(high.firedBeforeWarning);
  EXPECT_LT(low.originY, 0.8f) << "the sweep runs along the floor";
  EXPECT_LT(std::abs(low.directionY), 0.1f);
  EXPECT_GT(high.originY, 4.0f) << "it fires from above";
  EXPECT_LT(high.directionY, -0.5f);
}

// Above half health the spider picks either beam; at or below half it only
// fires from above, and lays a brood of five after each such shot.
TEST_F(SpiderBossTest, BelowHalfHealthItOnlyFiresFromAboveAndLaysFiveYoungAfterEachShot) {
  StartFight();
  SetHealth(0.45f);
  std::vector<std::size_t> broodSizes;
  std::size_t alive = 0;
  ASSERT_TRUE(w.StepUntil(
      [&] {
        const std::size_t now = Brood().size();
        if (now > alive) broodSizes.push_back(now - alive);
        alive = now;
        for (game::Enemy1* young : Brood()) young->object().SetActive(false);  // out of the way
        alive = 0;
        return Count("spawEnemy") >= 2 && Count("startJump") >= 3;
      },
      60 * 120));
  EXPECT_EQ(Count("attackLaseDown"), 0);
  EXPECT_GE(Count("shotLaseUp"), 2);
  EXPECT_EQ(broodSizes, (std::vector<std::size_t>{5, 5}));
}

TEST_F(SpiderBossTest, TheYoungWalkTowardsTheSideThePlayerIsOn) {
  StartFight();
  for (float playerX : {-6.0f, 8.5f}) {
    for (game::Enemy1* young : Brood()) young->object().SetActive(false);
    w.player->transform().SetPosition({playerX, 0});
    boss->OnSpineEvent(boss->spawSpider);
    w.Step(2);
    const auto brood = Brood();
    ASSERT_EQ(brood.size(), 5u);
    for (game::Enemy1* young : brood)
      EXPECT_EQ(young->faceIsLeft, playerX < boss->transform().position().x) << "player at " << playerX;
  }
}

TEST_F(SpiderBossTest, ItsDeathReportsTheKillAndCompletesTheLevelWhenTheDeathEnds) {
  StartFight();
  const int diedBefore = game::GameContext::totalEnemyDieInStage;
  boss->object().SendMessage("TakeDamageBoss", 100000, true);
  EXPECT_TRUE(boss->die);
  EXPECT_EQ(game::GameContext::totalEnemyDieInStage, diedBefore + 1);
  EXPECT_FALSE(boss->LaserShown());
  EXPECT_FALSE(door->activeSelf()) << "the level ends with the death animation";
  ASSERT_TRUE(w.StepUntil([&] { return door->activeSelf(); }, 60 * 5));
  EXPECT_EQ(boss->skeAnimGeneral->timeScale, 0) << "the corpse stays as it fell";
  const std::size_t youngBefore = Brood().size();
  boss->OnSpineEvent(boss->spawSpider);
  EXPECT_EQ(Brood().size(), youngBefore) << "a dead spider lays nothing";
}

// ---- the arena in a map ----

std::string ArenaMap(const std::string& bossObject, const std::string& arenaProperties) {
  return R"({"width":30,"height":20,"tilewidth":32,"tileheight":32,"layers":[
      {"type":"objectgroup","name":"Boss","objects":[)" +
         bossObject + R"(,
        {"id":2,"type":"SpiderBossArena","x":0,"y":160,"width":640,"height":480,"properties":[)" +
         arenaProperties + "]}]}]}";
}

TEST_F(SpiderBossTest, AnArenaMapGotWrongIsRefusedNamingWhatIsWrong) {
  const std::string point = R"({"id":1,"type":"SpiderBoss","x":500,"y":600,"point":true})";
  const std::string linked = R"({"name":"boss","type":"object","value":1})";
  struct Case {
    std::string boss, arena, error;
  };
  const Case cases[] = {
      {point, linked, ""},
      {point, "", "needs its boss"},
      {R"({"id":1,"type":"SpiderBoss","x":500,"y":600,"width":64,"height":64})", linked, "must be a point"},
      {point, R"({"name":"boss","type":"string","value":"spider"})", "boss"},
      {R"({"id":1,"type":"SpiderBoss","x":500,"y":600,"point":true,
           "properties":[{"name":"numSpider","type":"float","value":2.5}]})",
       linked, "numSpider"},
      {R"({"id":1,"type":"SpiderBoss","x":500,"y":600,"point":true,
           "properties":[{"name":"legs","type":"int","value":8}]})",
       linked, "legs"},
  };
  for (const Case& c : cases) testing_support::ExpectArenaMap(w.scene, ArenaMap(c.boss, c.arena), c.error);
}

}  // namespace
