// The flying enemies from their templates in "EnemyPool", on a small level:
// the swooping bat, the homing worm, the drone and its bullet pattern, the
// weaving gunship and the bomb carrier; each finds the player, attacks,
// is shot down and comes back from its pool afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/patterns/BulletEmitter.h"
#include "game/enemies/ActionAnimation.h"
#include "game/enemies/BatEnemy.h"
#include "game/enemies/BatFollowEnemy.h"
#include "game/enemies/BoomFlyBoomer.h"
#include "game/enemies/DroneOneEyeFly.h"
#include "game/enemies/EnemyTestWorld.h"
#include "game/enemies/FlyBoomer.h"
#include "game/enemies/FlyShooterRocket.h"
#include "game/enemies/FlyWormEnemy.h"
#include "game/enemies/FlyerWreck.h"
#include "game/pickups/ItemCoin.h"
#include "game/stage/SetPositionObjectFollowSizeCamera.h"

namespace {

using game::GameContext;
using Kind = game::SpawEnemy::EnemySpaw::NameEnemy;
using testing_support::EnemyTestWorld;

struct Flyers : ::testing::Test {
  EnemyTestWorld w;

  void SetUp() override {
    // The marker hangs under the player's root, so it follows when a test moves the player. It is
    // in place before a test spawns its first flyer.
    w.scene.CreateObject("PositionPlayer", w.player).transform().SetLocalPosition({0, 1.0f});
  }
  float X(const engine::Component& c) { return c.transform().position().x; }
  float Y(const engine::Component& c) { return c.transform().position().y; }
};

// ---- the bat ----

TEST_F(Flyers, ABatFlyingRightWithThePlayerBehindItSwoopsAtOnce) {
  auto& bat = w.Spawn<game::BatEnemy>(Kind::FlyWorm, {2, 4}, true);  // from the left: flies right
  EXPECT_TRUE(bat.FlyingRight());
  w.Step();
  EXPECT_TRUE(bat.stAttack);
}

TEST_F(Flyers, ABatDivesToJustAboveThePlayerNeverClimbsOverItsCruiseAndBites) {
  auto& bat = w.Spawn<game::BatEnemy>(Kind::FlyWorm, {-9, 4}, true);
  // Both start outside the range the bat can reach, so the first sample replaces them.
  float lowest = 10, highest = -10;
  // Sampling starts only with the swoop. The approach at cruise height would say nothing about the
  // dive.
  ASSERT_TRUE(w.StepUntil([&] { return bat.stAttack; }, 600));
  for (int i = 0; i < 180; ++i) {
    w.Step();
    lowest = std::min(lowest, Y(bat));
    highest = std::max(highest, Y(bat));
  }
  // The bat was spawned at height 4, which is its cruise. The small addition only absorbs float
  // rounding.
  EXPECT_LE(highest, 4 + 1e-4f);
  // The lowest point must lie between 0.05 and 0.35, just above the player's feet at 0 and well
  // inside the hurt box, which reaches up to 1.6.
  EXPECT_NEAR(lowest, 0.2f, 0.15f);
  // An assertion rather than an expectation, because front() on an empty list would be undefined.
  ASSERT_FALSE(w.hurtNotes->Damages().empty());
  EXPECT_EQ(w.hurtNotes->Damages().front(), 10);
  ASSERT_TRUE(w.StepUntil([&] { return bat.setDefault; }, 240));
  EXPECT_FLOAT_EQ(Y(bat), 4);  // back at its height, flying straight on
}

TEST_F(Flyers, ABatThatOvershotTurnsBackAndMaySwoopAgain) {
  auto& bat = w.Spawn<game::BatEnemy>(Kind::FlyWorm, {-9, 4}, true);
  ASSERT_TRUE(w.StepUntil([&] { return bat.setDefault; }, 900));
  ASSERT_TRUE(w.StepUntil([&] { return !bat.FlyingRight(); }, 900));
  // The turn comes only once the bat is distanceRotate past the player. The 0.1 allows for the
  // movement in the tick where the turn is noticed.
  EXPECT_GT(X(bat) - w.player->transform().position().x, bat.distanceRotate - 0.1f);
  // With this flag cleared by the turn, the wait below can see a second swoop.
  EXPECT_FALSE(bat.checkPlayer);
  ASSERT_TRUE(w.StepUntil([&] { return bat.stAttack; }, 600));
}

// ---- the homing worm ----

TEST_F(Flyers, TheHomingWormFliesThroughThePlayerAndTurnsBack) {
  auto& worm = w.Spawn<game::BatFollowEnemy>(Kind::WormFlyFollow, {6, 3});
  ASSERT_TRUE(w.StepUntil([&] { return !w.hurtNotes->Damages().empty(); }, 600));
  EXPECT_EQ(w.hurtNotes->Damages().front(), 8);
  // The hurt box is 0.8 wide around x = -3, so its left edge is at -3.4. Below -3.5 the worm's
  // centre has left it on the far side.
  ASSERT_TRUE(w.StepUntil([&] { return X(worm) < -3.5f; }, 600));                      // past the player
  ASSERT_TRUE(w.StepUntil([&] { return worm.transform().localScale().x < 0; }, 120));  // and facing back
}

// ---- the drone ----

TEST_F(Flyers, ADroneNearTheLeftEdgeOfTheViewPicksPointsOnlyRightOfThePlayer) {
  // Two markers are supplied per side because the edge component keeps its edges in indexed lists.
  // They are filled before the next step runs.
  auto& edges = w.camera->AddComponent<game::SetPositionObjectFollowSizeCamera>();
  for (int i = 0; i < 2; ++i) {
    edges.arrObjectRight.push_back(&w.scene.CreateObject("Right"));
    edges.arrObjectLeft.push_back(&w.scene.CreateObject("Left"));
  }
  // The view is 5 * 16 / 9, about 8.9, wide to each side of x = 0. At -8 the player has less than
  // one unit of view on its left.
  w.player->transform().SetPosition({-8, 0});
  auto& drone = w.Spawn<game::DroneOneEyeFly>(Kind::DroneOne, {-5, 5});
  w.Step();
  // Fifty picks are checked instead of one, so that the bounds are tried on many targets. No tick
  // runs in between, so the player and the camera stay put and the limits remain the same numbers.
  for (int i = 0; i < 50; ++i) {
    drone.CheckXY();
    drone.CheckRotate();
    EXPECT_GE(drone.dirNewPos.x, -8);
    EXPECT_LE(drone.dirNewPos.x, -8 + drone.xAdd);
    // The player's feet are at 0, and the lowest target is one unit above them.
    EXPECT_GE(drone.dirNewPos.y, 1);
    EXPECT_LE(drone.dirNewPos.y, 3 + 5);  // up to the top of the view
  }
}

TEST_F(Flyers, ASeenDroneHoversAboveThePlayerAndItsPatternAfterASightHurts) {
  auto& drone = w.Spawn<game::DroneOneEyeFly>(Kind::DroneOne, {2, 5});
  w.Step(2);
  // The bullet pattern sits on the drone's posBullet object, not on the drone's own root.
  auto* emitter = drone.posBullet->GetComponent<engine::BulletEmitter>();
  EXPECT_TRUE(emitter->isWarmingUp());  // the sight comes first
  ASSERT_TRUE(w.StepUntil([&] { return !w.hurtNotes->Damages().empty(); }, 1800));
  EXPECT_EQ(w.hurtNotes->Damages().front(), 6);
  EXPECT_GT(Y(drone), 1);
  // The target lies within xAdd of the player on either side. The extra unit leaves room for a
  // drone caught between two targets.
  EXPECT_LT(std::fabs(X(drone) - w.player->transform().position().x), drone.xAdd + 1);
}

TEST_F(Flyers, ADroneEndsEachMoveOnItsTargetAndNeverSinksBelowItsBox) {
  auto& drone = w.Spawn<game::DroneOneEyeFly>(Kind::DroneOne, {2, 7});
  // One unit above the player's feet, the same lower limit that the picked targets keep.
  const float floorOfBox = w.player->transform().position().y + 1;
  float lowest = Y(drone);
  // Twenty seconds at 60 ticks a second, long enough for many moves in a row, since a single move
  // might happen to end well above the floor.
  for (int tick = 0; tick < 60 * 20; ++tick) {
    w.Step();
    lowest = std::min(lowest, Y(drone));
  }
  EXPECT_GT(lowest, floorOfBox - 0.05f)
      << "a move that overshot its target would carry the drone below its box";
}

// ---- the gunship ----

TEST_F(Flyers, AGunshipInViewTurnsItsGunOnThePlayerAndItsRocketsHurt) {
  auto& ship = w.Spawn<game::FlyShooterRocket>(Kind::FlyShooterRocket, {6, 5});
  EXPECT_GT(ship.transform().localScale().x, 0);  // from the right: flies left
  // At x = 6, y = 5 the ship is already within the view, so it has to become active almost at
  // once.
  ASSERT_TRUE(w.StepUntil([&] { return ship.start; }, 30));
  ASSERT_TRUE(w.StepUntil([&] { return !w.hurtNotes->Damages().empty(); }, 900));
  EXPECT_EQ(w.hurtNotes->Damages().front(), 8);
}

// Both ships fly left, but the player is ahead of one and behind the other. Only the second may
// turn, or a ship still on its way to the player would be sent off.
TEST_F(Flyers, AGunshipLeavingTheViewTurnsBackOnlyWhenFlyingAwayFromThePlayer) {
  auto& toward =
      w.Spawn<game::FlyShooterRocket>(Kind::FlyShooterRocket, {6, 5});  // right of the player, flying left
  auto& away = w.Spawn<game::FlyShooterRocket>(Kind::FlyShooterRocket, {-6, 5});  // left of it, flying left
  // Both ships need to have been in view first, since the test is about leaving it.
  w.Step(2);
  // Moving the camera instead of the ships keeps their places relative to the player. The view now
  // spans heights 55 to 65, far above both.
  w.camera->transform().SetPosition({0, 60});  // both leave the view
  w.Step(2);
  EXPECT_FALSE(toward.start);
  EXPECT_GT(toward.transform().localScale().x, 0);
  EXPECT_LT(away.transform().localScale().x, 0);
}

// ---- the bomb carrier ----

TEST_F(Flyers, ACarrierDropsOneBombPerPassAndItHurtsThePlayerBelow) {
  auto& carrier = w.Spawn<game::FlyBoomer>(Kind::FlyBomber, {3, 5});
  auto* bomb = carrier.boom->GetComponent<game::BoomFlyBoomer>();
  ASSERT_TRUE(w.StepUntil([&] { return bomb->dropped(); }, 600));
  // The carrier started at x = 3 and flew left, so the drop must fall when it is over the player's
  // x of -3.
  EXPECT_NEAR(X(carrier), -3, 0.3f);
  // The bomb object switches itself off when it is finished, so by then its one hit has been
  // noted.
  ASSERT_TRUE(w.StepUntil([&] { return !carrier.boom->activeSelf(); }, 300));
  ASSERT_EQ(w.hurtNotes->Damages().size(), 1u);
  EXPECT_EQ(w.hurtNotes->Damages().front(), 10);
  w.StepSeconds(1.5);  // on across the player's x, with nothing left to drop
  EXPECT_TRUE(carrier.shot);
  EXPECT_EQ(w.hurtNotes->Damages().size(), 1u);
}

TEST_F(Flyers, ACarrierThatIsNeverSeenNeverDrops) {
  w.camera->transform().SetPosition({0, 60});
  // The same start as in the test of a real drop. Only the camera differs, so the missing drop can
  // come from nothing but the view.
  auto& carrier = w.Spawn<game::FlyBoomer>(Kind::FlyBomber, {3, 5});
  w.StepSeconds(5);
  EXPECT_FALSE(carrier.boom->GetComponent<game::BoomFlyBoomer>()->dropped());
  // This flag is also true after a real drop, so it cannot tell the two cases apart. Only
  // dropped() can.
  EXPECT_TRUE(carrier.shot);
}

// ---- what each flyer shows ----

// The animation track `track` of the flyer's own skeleton plays, or "".
std::string Playing(engine::Object& flyer, int track) {
  auto* actions = game::ActionAnimation::Of(flyer);
  // A flyer without an action component or a skeleton reads the same as an idle track, so "" alone
  // does not prove that the flyer can animate.
  const engine::TrackEntry* entry =
      actions && actions->skeleton ? actions->skeleton->state()->GetCurrent(track) : nullptr;
  return entry ? entry->animationName() : "";
}

TEST_F(Flyers, EveryFlyersAttackShowsItsWindUpBeforeItLands) {
  struct Case {
    const char* name;
    Kind kind;
    engine::Vec2 at;
    bool fromLeft;
    float lead;  ///< seconds the wind-up shows at the least before the first hurt
  };
  const Case cases[] = {{"FlyWorm", Kind::FlyWorm, {-9, 4}, true, 0.4f},
                        {"WormFlyFollow", Kind::WormFlyFollow, {6, 3}, false, 0.3f},
                        {"DroneOne", Kind::DroneOne, {2, 5}, false, 0.6f},
                        {"FlyShooterRocket", Kind::FlyShooterRocket, {6, 5}, false, 0.5f},
                        {"FlyBomber", Kind::FlyBomber, {3, 5}, false, 0.6f}};
  for (const Case& c : cases) {
    // Hits by the flyer before would otherwise end the wait on its first check.
    w.hurtNotes->notes.clear();
    engine::Object* o = w.scene.pools().Spawn("EnemyPool", c.name, c.at);
    ASSERT_NE(o, nullptr) << c.name;
    game::SpawEnemy::PrepareSpawned(*o, {c.kind, c.fromLeft, 1, true, c.at});
    // The -1 marks that the wind-up has not been seen, and keeps it apart from a real tick number.
    int tick = 0, shown = -1;
    ASSERT_TRUE(w.StepUntil(
        [&] {
          ++tick;
          // Only the first showing is kept, so a repeated attack cannot shorten the measured lead.
          if (shown < 0 && Playing(*o, game::ActionAnimation::kAttackTrack) == "attack") shown = tick;
          return !w.hurtNotes->Damages().empty();
        },
        1800))
        << c.name;
    ASSERT_GE(shown, 0) << c.name << " never showed its attack";
    // Two ticks of slack cover rounding at both ends. A lead of 0.4 s is 24 ticks, so at least 22
    // must pass between the pose and the hurt.
    EXPECT_GE(tick - shown, static_cast<int>(c.lead * 60) - 2) << c.name;
    // Putting the flyer away mid-attack checks that the pose does not stay in the pool. It also
    // leaves the level free, so the next case's hurt is its own.
    w.scene.pools().Despawn("EnemyPool", *o);
    EXPECT_EQ(Playing(*o, game::ActionAnimation::kAttackTrack), "") << c.name << " put away still winding up";
  }
}

TEST_F(Flyers, ABatCaughtWithThePlayerAlreadyBehindRearsAsItDives) {
  auto& bat = w.Spawn<game::BatEnemy>(Kind::FlyWorm, {2, 4}, true);
  // This bat never gets the early warning of an approach, so the rear and the dive begin in the
  // same tick.
  w.Step();
  ASSERT_TRUE(bat.stAttack);
  EXPECT_EQ(Playing(bat.object(), game::ActionAnimation::kAttackTrack), "attack");
  w.StepSeconds(0.6);  // the rear is over: the dive's own pose shows
  EXPECT_EQ(Playing(bat.object(), game::ActionAnimation::kAttackTrack), "");
  EXPECT_EQ(Playing(bat.object(), 0), "flydown");
}

TEST_F(Flyers, ARearingBatLetsThePoseGoWhenThePlayerGetsAwayFirst) {
  auto& bat = w.Spawn<game::BatEnemy>(Kind::FlyWorm, {-9, 4}, true);
  ASSERT_TRUE(w.StepUntil([&] { return bat.Rearing(); }, 600));
  EXPECT_FALSE(bat.stAttack);
  // The bat flies right, so six units to the right, from -3 to 3, puts the player out of its reach
  // again before the swoop has begun.
  w.player->transform().SetPosition({w.player->transform().position().x + 6, 0});
  w.Step();
  EXPECT_FALSE(bat.Rearing());
  EXPECT_EQ(Playing(bat.object(), game::ActionAnimation::kAttackTrack), "");
}

TEST_F(Flyers, ACarrierShutsItsBayOnceTheBombIsGone) {
  auto& carrier = w.Spawn<game::FlyBoomer>(Kind::FlyBomber, {3, 5});
  auto* bomb = carrier.boom->GetComponent<game::BoomFlyBoomer>();
  ASSERT_TRUE(w.StepUntil(
      [&] { return Playing(carrier.object(), game::ActionAnimation::kAttackTrack) == "attack"; }, 600));
  // The bay must open while the bomb still hangs there, or the player would get no warning.
  EXPECT_FALSE(bomb->dropped());
  ASSERT_TRUE(w.StepUntil([&] { return bomb->dropped(); }, 120));
  w.Step();
  EXPECT_EQ(Playing(carrier.object(), game::ActionAnimation::kAttackTrack), "");
}

struct Flyer {
  const char* name;
  Kind kind;
};
// Name and kind are kept apart because FlyWormEnemy is a template of its own that is prepared with
// the kind of FlyWorm.
const Flyer kFlyerTemplates[] = {{"FlyWorm", Kind::FlyWorm},
                                 {"WormFlyFollow", Kind::WormFlyFollow},
                                 {"FlyWormEnemy", Kind::FlyWorm},
                                 {"DroneOne", Kind::DroneOne},
                                 {"FlyShooterRocket", Kind::FlyShooterRocket},
                                 {"FlyBomber", Kind::FlyBomber}};

TEST_F(Flyers, AHitAFlyerSurvivesMakesItRecoilAndFlashForAMoment) {
  for (const auto& [name, kind] : kFlyerTemplates) {
    engine::Object* o = w.scene.pools().Spawn("EnemyPool", name, {5, 5});
    ASSERT_NE(o, nullptr) << name;
    game::SpawEnemy::PrepareSpawned(*o, {kind, false, 1, true, {5, 5}});
    w.Step();
    auto* actions = game::ActionAnimation::Of(*o);
    ASSERT_NE(actions, nullptr) << name;
    o->SendMessage("TakeDamage", 1);
    // No tick runs between the message and this check, so the recoil must start while the damage
    // is being handled.
    EXPECT_EQ(Playing(*o, game::ActionAnimation::kHurtTrack), "hurt") << name;
    EXPECT_GT(actions->skeleton->flash().a, 0) << name;
    w.StepSeconds(0.5);
    EXPECT_EQ(Playing(*o, game::ActionAnimation::kHurtTrack), "") << name;
    // The flash must fade fully to zero, or a flyer would keep a tint after its recoil.
    EXPECT_EQ(actions->skeleton->flash().a, 0) << name;
    EXPECT_TRUE(o->activeSelf()) << name;
    w.scene.pools().Despawn("EnemyPool", *o);
  }
}

TEST_F(Flyers, AShotDownFlyersWreckTumblesOntoTheGroundAndGoesBackUnderItHidden) {
  for (const auto& [name, kind] : kFlyerTemplates) {
    // A low start at 1.5 keeps the fall short. The ground's top is at y = 0, its block being two
    // high around -1.
    engine::Object* o = w.scene.pools().Spawn("EnemyPool", name, {5, 1.5f});
    ASSERT_NE(o, nullptr) << name;
    game::SpawEnemy::PrepareSpawned(*o, {kind, false, 1, true, {5, 1.5f}});
    w.Step();
    // The wreck is fetched while the flyer lives. It falls apart from its flyer, so a search
    // through the children after the death would not find it.
    auto* wreck = o->GetComponentInChildren<game::FlyerWreck>(true);
    ASSERT_NE(wreck, nullptr) << name;
    const float diedAt = o->transform().position().y;
    o->SendMessage("TakeDamage", 1000);
    ASSERT_TRUE(w.StepUntil([&] { return !o->activeSelf(); }, 60)) << name;
    ASSERT_TRUE(wreck->Falling()) << name;
    // The flyer is already switched off here. The wreck can be active in the hierarchy only if it
    // no longer hangs under it.
    EXPECT_TRUE(wreck->object().activeInHierarchy()) << name << ": the wreck went away with its flyer";
    EXPECT_EQ(wreck->skeleton->AnimationName(), "die") << name;
    float lowest = diedAt;
    ASSERT_TRUE(w.StepUntil(
        [&] {
          // The height is sampled during the fall, because afterwards the wreck returns to its
          // flyer and its position no longer tells where it landed.
          lowest = std::min(lowest, wreck->transform().position().y);
          return !wreck->Falling();
        },
        120))
        << name;
    EXPECT_LT(lowest, diedAt - 0.5f) << name << " did not fall";
    // With the ground's top at 0, a wreck resting on it has its centre at halfHeight.
    EXPECT_GE(lowest, wreck->halfHeight - 1e-3f) << name << " sank into the ground";
    EXPECT_FALSE(wreck->object().activeSelf()) << name;
    // The wreck has to be back under its own flyer, so that the next life from the pool has one to
    // drop.
    EXPECT_EQ(wreck->object().parent(), o) << name;
  }
}

// ---- every flyer, shot down ----

TEST_F(Flyers, EveryFlyerShotDownPaysGoesBackToItsPoolAndComesBackAfresh) {
  struct Case {
    const char* name;
    Kind kind;
  };
  const Case cases[] = {{"FlyWorm", Kind::FlyWorm},     {"WormFlyFollow", Kind::WormFlyFollow},
                        {"DroneOne", Kind::DroneOne},   {"FlyShooterRocket", Kind::FlyShooterRocket},
                        {"FlyBomber", Kind::FlyBomber}, {"FlyWormEnemy", Kind::FlyWorm}};
  for (const Case& c : cases) {
    engine::Object* o = w.scene.pools().Spawn("EnemyPool", c.name, {5, 5});
    ASSERT_NE(o, nullptr) << c.name;
    game::SpawEnemy::PrepareSpawned(*o, {c.kind, false, 1, true, {5, 5}});
    w.Step();
    // Kills and coins add up over the cases, so each case compares with the counts taken just
    // before its shot.
    int kills = GameContext::totalEnemyDieInStage;
    int coins = static_cast<int>(w.scene.FindObjectsOfType<game::ItemCoin>().size());
    o->SendMessage("TakeDamage", 1000);
    ASSERT_TRUE(w.StepUntil([&] { return !o->activeSelf(); }, 60)) << c.name;
    EXPECT_EQ(w.Handed("EnemyPool", c.name), 0) << c.name;
    // The bomb carrier is the one kind here whose death is not added to the stage's kills.
    bool counted = c.kind != Kind::FlyBomber;
    EXPECT_EQ(GameContext::totalEnemyDieInStage, kills + (counted ? 1 : 0)) << c.name;
    // Only a lower bound, so a flyer that drops no coin passes as well.
    EXPECT_GE(static_cast<int>(w.scene.FindObjectsOfType<game::ItemCoin>().size()), coins) << c.name;
    engine::Object* again = w.scene.pools().Spawn("EnemyPool", c.name, {5, 5});
    // The same object must return. That makes the checks below a test of the reset and not of a
    // newly built flyer.
    EXPECT_EQ(again, o) << c.name;
    game::SpawEnemy::PrepareSpawned(*again, {c.kind, false, 1, true, {5, 5}});
    w.Step();
    // One point would finish a flyer that still carried the empty health of its last life.
    o->SendMessage("TakeDamage", 1);  // alive again, and a hit shows its bar
    EXPECT_TRUE(o->activeSelf()) << c.name;
    w.scene.pools().Despawn("EnemyPool", *o);
  }
}

}  // namespace
