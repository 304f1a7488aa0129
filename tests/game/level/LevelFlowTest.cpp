// Sections, waves and markers: when sections end, warnings, groups, pits, replays.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/base/EventDispatcher.h"
#include "game/level/CheckPoint.h"
#include "game/level/LevelProps.h"
#include "game/level/SpawEnemy.h"
#include "game/level/StateControl.h"
#include "game/level/UIGameScreenManager.h"
#include "game/pickups/SpawnItemPowerUp.h"
#include "game/progress/GameContext.h"
#include "harness/TestWorld.h"

using game::SpawEnemy;
using game::StateControl;
using Kind = SpawEnemy::EnemySpaw::NameEnemy;

namespace {

// A stand-in enemy: counts its spawn set-up, dies on the section change event
// and reports its death to the level flow like the real ones.
class FakeEnemy : public engine::Component, public SpawEnemy::Spawned {
 public:
  void Start() override {
    // Nothing here removes the listener on death, so an enemy already back in the pool may still
    // hear the event. The activity check in Die makes that harmless.
    game::EventDispatcher::Instance().RegisterListener(
        game::EventID::DestroyEnemy, object(), [this](engine::Object*, const engine::MessageArg&) { Die(); });
  }
  void OnSpawned(const SpawEnemy::SpawnInfo& info) override { percentHP = info.percentHP; }
  void Die() {
    // Despawning deactivates the object, so a second call ends here. Without this check one enemy
    // could be reported dead twice and the section's count would be wrong.
    if (!object().activeSelf()) return;
    if (StateControl::current) StateControl::current->CheckEndWay();
    scene().pools().Despawn("EnemyPool", object());
  }
  float percentHP = 0;
};

class LevelFlowTest : public ::testing::Test {
 protected:
  // GameContext and the dispatcher are shared by the whole process, so both are reset first.
  // Otherwise flags and listeners from an earlier test would reach into this one, and those
  // listeners hold enemies of a world that is gone.
  void SetUp() override {
    game::GameContext::SetInitialValues();
    game::EventDispatcher::Instance().Clear();
    world.runtime().templates().Register("EnemySpider",
                                         [](engine::Object& o) { o.AddComponent<FakeEnemy>(); });
    auto& s = world.scene();
    hud = &s.CreateObject("HUD").AddComponent<game::UIGameScreenManager>();
    hud->warningLeft = &s.CreateObject("warningLeft");
    hud->warningRight = &s.CreateObject("warningRight");
    hud->objGoRight = &s.CreateObject("goRight");
    hud->objGoLeft = &s.CreateObject("goLeft");
    // All arrows and warnings begin hidden, so one found active later was switched on by the level
    // flow.
    for (auto* o : {hud->warningLeft, hud->warningRight, hud->objGoRight, hud->objGoLeft})
      o->SetActive(false);
    door = &s.CreateObject("door");
    door->SetTag("MissionComplete");
    door->SetActive(false);
    // No step is taken in the set-up. Each test can still fill in ways, spawners and counters
    // before StateControl's Start runs on its first world.Step().
    state = &s.CreateObject("StateControl").AddComponent<StateControl>();
    probe = &s.CreateObject("probe").AddComponent<game::CheckPoint>();
  }

  SpawEnemy& AddSpawner(bool isLeft, std::vector<SpawEnemy::Turn> turns) {
    auto& sp = world.scene().CreateObject("spawner").AddComponent<SpawEnemy>();
    sp.isLeft = isLeft;
    sp.Turns = std::move(turns);
    return sp;
  }
  // Builds a turn with a single group of spiders. `closing` marks the turn that lets its section
  // end, `start` delays the turn itself, and `groupWait` is the pause after the group, before the
  // next one.
  static SpawEnemy::Turn Wave(int spiders, bool closing, bool delay = false, float start = 0,
                              float groupWait = 0) {
    SpawEnemy::Turn t;
    t.delay = delay;
    t.timeStartTurn = start;
    t.isEndTurn = closing;
    SpawEnemy::EnemySpaw g;
    g.selectEnemy = Kind::EnemySpider;
    g.number = spiders;
    g.timeSpaw = groupWait;
    t.Enemy.push_back(g);
    return t;
  }
  // Enemies returned to the pool are not in this list, which the tests rely on when they expect it
  // to be empty after a kill.
  std::vector<FakeEnemy*> Alive() {
    std::vector<FakeEnemy*> out;
    for (auto* e : world.scene().FindObjectsOfType<FakeEnemy>()) out.push_back(e);
    return out;
  }
  void KillAll() {
    // Alive returns a copy, so enemies can be despawned while this loop runs.
    for (auto* e : Alive()) e->Die();
  }
  engine::Object& Marker(const char* tag) {
    auto& m = world.scene().CreateObject(tag);
    m.SetTag(tag);
    return m;
  }

  testing_support::TestWorld world;
  game::UIGameScreenManager* hud = nullptr;
  StateControl* state = nullptr;
  game::CheckPoint* probe = nullptr;
  engine::Object* door = nullptr;
};

TEST_F(LevelFlowTest, SectionEndsOnlyAfterTheLaterClosingWaveAndTheLastKill) {
  SpawEnemy& early = AddSpawner(false, {Wave(2, false)});
  SpawEnemy& late = AddSpawner(true, {Wave(1, false), Wave(1, true, false, 3.0f)});
  state->ways.push_back({{&early, &late}, {}, nullptr, false, StateControl::Way::Direction::Right});
  // An empty second way is enough to keep the first from being the last, so clearing it lights the
  // arrow but leaves the door shut.
  state->ways.push_back({});
  world.Step();  // Start of the level flow

  ASSERT_TRUE(probe->MeetMarker(Marker("CheckSpawEnemy")));
  EXPECT_EQ(probe->countTrigger, 1);
  world.StepSeconds(0.1);
  // Two spiders from the early spawner and one from the late one. The closing wave is still
  // waiting for its 3 s.
  EXPECT_EQ(StateControl::numberEnemyOnScenes, 3);
  KillAll();
  EXPECT_FALSE(hud->objGoRight->activeSelf()) << "the late spawner's closing wave is not out yet";
  EXPECT_EQ(game::GameContext::totalEnemyDieInStage, 3);

  // With the 0.1 s before, 3.2 s have passed, so the closing wave is out. isEndWay is set as soon
  // as it has spawned, while its enemy still lives; the arrow and isEndFloor wait for the kill.
  world.StepSeconds(3.1);
  ASSERT_EQ(Alive().size(), 1u);
  EXPECT_TRUE(state->isEndWay);
  Alive()[0]->Die();
  EXPECT_TRUE(hud->objGoRight->activeSelf()) << "cleared: the Go arrow points on";
  EXPECT_TRUE(state->isEndFloor);
  EXPECT_FALSE(door->activeSelf()) << "not the last way";
}

TEST_F(LevelFlowTest, WarningWaitsForTheTurnDelayAndLastsTwoSeconds) {
  // Waves of zero spiders bring up the warnings without any enemies. isLeft decides which of the
  // two warnings a spawner uses.
  SpawEnemy& quick = AddSpawner(true, {Wave(0, false, /*delay=*/false)});
  SpawEnemy& slow = AddSpawner(false, {Wave(0, false, /*delay=*/true)});
  quick.StartSpawnEnemy();
  slow.StartSpawnEnemy();
  EXPECT_TRUE(hud->warningLeft->activeSelf()) << "no delay: the warning shows at once";
  EXPECT_FALSE(hud->warningRight->activeSelf());
  world.StepSeconds(1.0);
  EXPECT_TRUE(hud->warningRight->activeSelf()) << "delay: after 1 second";
  // At 2 s the left warning, shown at 0 s, has run its time. The right one was shown at 1 s and
  // has another second to go.
  world.StepSeconds(1.0);
  EXPECT_FALSE(hud->warningLeft->activeSelf()) << "2 seconds later it hides";
  EXPECT_TRUE(hud->warningRight->activeSelf());
}

TEST_F(LevelFlowTest, EmptyGroupSpawnsNothingButItsWaitStillPasses) {
  SpawEnemy::Turn turn = Wave(0, false, false, 0, 1.0f);
  SpawEnemy::EnemySpaw second;
  // The enemy kind is left at its default. The enemies found below are FakeEnemy objects, which
  // only the EnemySpider template makes, so the default is the spider.
  second.number = 2;
  second.percentHP = 0.5f;
  turn.Enemy.push_back(second);
  AddSpawner(false, {turn}).StartSpawnEnemy();
  // The empty first group has a wait of 1 s, so nothing may appear at 0.9 s and both spiders must
  // be there at 1.1 s.
  world.StepSeconds(0.9);
  EXPECT_TRUE(Alive().empty());
  world.StepSeconds(0.2);
  ASSERT_EQ(Alive().size(), 2u);
  EXPECT_FLOAT_EQ(Alive()[0]->percentHP, 0.5f) << "the group's health share reaches the enemy";
}

TEST_F(LevelFlowTest, LastWayCompletesTheMissionAndSectionChangeKillsLeftovers) {
  SpawEnemy& first = AddSpawner(false, {Wave(1, false)});
  SpawEnemy& last = AddSpawner(false, {Wave(1, true)});
  state->ways.push_back({{&first}, {}, nullptr, false, StateControl::Way::Direction::Right});
  state->ways.push_back({{&last}, {}, nullptr, true, StateControl::Way::Direction::Left});
  // A count above zero is needed to show that completing the mission sets it back to 0.
  game::GameContext::countPlayLevel = 3;
  world.Step();
  probe->MeetMarker(Marker("CheckSpawEnemy"));
  world.StepSeconds(0.1);
  ASSERT_EQ(Alive().size(), 1u);
  probe->MeetMarker(Marker("CheckSpawEnemy"));  // the leftover dies with the section change
  // There is no step between the marker and this check: the event reaches the enemy within the
  // MeetMarker call.
  EXPECT_TRUE(Alive().empty());
  world.StepSeconds(0.1);
  // Two markers have been met, so currentWay is one past the index of the last way and must not be
  // used to index `ways` here. The last enemy is still alive, and the door opens only with its
  // death.
  EXPECT_EQ(state->currentWay, 2);
  EXPECT_TRUE(state->isLastWay);
  EXPECT_TRUE(state->isEndState);
  KillAll();
  EXPECT_TRUE(door->activeSelf());
  EXPECT_TRUE(hud->objGoLeft->activeSelf());
  EXPECT_EQ(game::GameContext::countPlayLevel, 0);
}

TEST_F(LevelFlowTest, TheGoArrowGoesOutWhenTheExitDoorComesIntoView) {
  engine::Object& camera = world.scene().CreateObject("Main Camera");
  // With an orthographic size of 5 the camera sees 5 units up and down from its centre, so a door
  // at the origin is far outside the view from x = 100.
  camera.transform().SetPosition({100, 0});
  camera.AddComponent<engine::Camera>().orthographicSize = 5;
  door->AddComponent<game::ExitDoor>();
  world.Step();
  // Argument 0 lights the right arrow. It is lit by hand because no section is played here.
  hud->ActiveObjGo(0);
  door->SetActive(true);
  world.Step(2);
  EXPECT_TRUE(hud->objGoRight->activeSelf()) << "the door is still out of view";
  camera.transform().SetPosition({0, 0});
  world.Step(2);
  EXPECT_FALSE(hud->objGoRight->activeSelf());
}

TEST_F(LevelFlowTest, ReplayRaisesPowerUpChanceAndWinningResetsIt) {
  auto& spawner = world.scene().CreateObject("power").AddComponent<game::SpawnItemPowerUp>();
  state->spawnItemPowerUps.push_back(&spawner);
  // The count must be set before the step, since the start of the level flow reads it. One start
  // without a win lifts the chance to 80, and the win brings it back to 70.
  game::GameContext::countPlayLevel = 1;  // a start without a win before
  world.Step();
  EXPECT_FLOAT_EQ(spawner.percent, 80);
  state->MissionComplete();
  EXPECT_FLOAT_EQ(spawner.percent, 70);
}

TEST_F(LevelFlowTest, PitReentryTakesTheNearestPointAfterHalfASecond) {
  engine::Object& player = world.scene().CreateObject("player");
  state->player = &player;
  for (float x : {2.0f, 10.0f, 14.0f}) {
    auto& p = world.scene().CreateObject("reborn");
    p.transform().SetPosition({x, 1});
    state->arrPositionPlayerCanReborn.push_back(&p);
  }
  // The point at x = 2 is 10 units away sideways, the other two are 2 units away each. All three
  // share the same height, so only x decides.
  state->positionPlayerTriggerBoxAbyss = {12, -3};  // 10 and 14 are as near: the earlier wins
  game::GameContext::isTriggerAbyss = true;
  state->RebornPlayer();
  // The flag stays up until the character has been put back, so the checks at 0.45 and 0.55 s
  // enclose the half-second wait.
  world.StepSeconds(0.45);
  EXPECT_TRUE(game::GameContext::isTriggerAbyss);
  world.StepSeconds(0.1);
  EXPECT_FALSE(game::GameContext::isTriggerAbyss);
  EXPECT_FLOAT_EQ(player.transform().position().x, 10);
}

}  // namespace
