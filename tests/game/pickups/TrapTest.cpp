// The traps and the wooden crate from their templates, against the real
// character on a small floor with real physics: what each trap costs the
// player and when, what shooting them does, the stuns the player feels, the
// laser switch and what a crate breaks into.
#include <gtest/gtest.h>

#include <vector>

#include "engine/laser/Laser.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/Palette.h"
#include "game/enemies/Enemy1.h"
#include "game/enemies/HealthBoxTrap.h"
#include "game/level/SpawEnemy.h"
#include "game/pickups/BoxWood.h"
#include "game/pickups/SetActiveLazeTrap.h"
#include "game/pickups/TrapDamage.h"
#include "game/pickups/TrapExp.h"
#include "game/pickups/TrapExpTime.h"
#include "game/pickups/TrapSlow.h"
#include "game/player/PlayerTestBed.h"
#include "game/progress/HardLevel.h"

namespace {

using game::Stun;

// Runs traps, mines, a laser and a breakable crate against the real player character and checks
// health, movement state and pooled effects. SetUp prepares the screen and camera but no player,
// so a test picks its own starting x and must call SpawnPlayer itself. Place creates a template
// and returns the component under test. Time advances only through the bed's world, and HitsOver
// turns health lost along the way into a list of hit times. Tests set mode flags or trap fields
// directly, then compare health with a value read beforehand.
struct Traps : ::testing::Test {
  testing_support::PlayerTestBed bed;

  void SetUp() override {
    bed.world().runtime().device().SetScreenSize(1920, 1080);
    engine::Object& camera = bed.scene().CreateObject("Main Camera");
    camera.transform().SetPosition({0, 3});
    camera.AddComponent<engine::Camera>().orthographicSize = 5;
    // Half the view's width: the half height of 5 times the 16:9 shape of the 1920 by 1080 screen,
    // about 8.89 units.
    game::GameContext::sizeBoundCam = 5.0f * 16 / 9;
  }
  void SpawnPlayer(float x = 0) { bed.Spawn("Meii", x); }
  template <class T>
  T& Place(const char* templateName, engine::Vec2 at) {
    engine::Object* o = bed.scene().Instantiate(templateName, at);
    EXPECT_NE(o, nullptr) << templateName;
    return *o->GetComponent<T>();
  }
  float Health() { return bed.health().healPlayer; }
  int Out(const char* pool, const char* name) { return bed.scene().pools().CountSpawned(pool, name); }
  /// Steps `seconds` and notes the game time of every loss of health.
  std::vector<double> HitsOver(double seconds) {
    std::vector<double> hits;
    float last = Health();
    const int ticks = static_cast<int>(seconds * 60);
    for (int i = 0; i < ticks; ++i) {
      bed.world().Step();
      // Health is compared with the previous tick, so two losses within one tick count as one hit.
      // The last value is refreshed on each tick, so healing raises the baseline and is not
      // recorded.
      if (Health() < last) hits.push_back(bed.world().runtime().time().time());
      last = Health();
    }
    return hits;
  }
};

TEST_F(Traps, SpikesHurtAPlayerStandingInThemEveryHalfSecondOnlyWhileTheyAreUp) {
  SpawnPlayer(0);
  auto& spikes = Place<game::TrapDamage>("TrapDamage", {0, 0});
  spikes.timeoff = 2;
  spikes.timestart = 1.5f;
  const float full = Health();
  // Rising (the wind-up) costs nothing; up for 2 s, then down for 1.5 s.
  std::vector<double> hits = HitsOver(0.6);
  EXPECT_TRUE(hits.empty());
  hits = HitsOver(2.4);
  // Two seconds up with bites half a second apart allow at most five, at 0, 0.5, 1, 1.5 and 2 s.
  // Three is the lower bound, which leaves slack for the moment the spikes come up.
  ASSERT_GE(hits.size(), 3u);
  EXPECT_LE(hits.size(), 5u);
  // The small tolerance absorbs rounding in the summed game time.
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_GE(hits[i] - hits[i - 1], 0.5 - 1e-6);
  EXPECT_FLOAT_EQ(full - Health(), static_cast<float>(hits.size() * spikes.health));
  EXPECT_FALSE(spikes.sttLaze);
  EXPECT_TRUE(HitsOver(1.0).empty());  // down: harmless
  ASSERT_TRUE(bed.world().StepUntil([&] { return spikes.sttLaze; }, 120));
  EXPECT_FALSE(HitsOver(1.5).empty());  // up again
}

TEST_F(Traps, TrapsHurtOnlyThePlayerAndOnlyThroughTheirDamageBox) {
  // The player stands at x = -6, away from the traps at 3 and 4.5, while the spider starts at 6
  // and must cross both to get below 1.5. Unchanged health on both sides and a clamp still open
  // then show that enemies set nothing off.
  SpawnPlayer(-6);
  Place<game::TrapDamage>("TrapDamage", {3, 0});
  Place<game::TrapSlow>("TrapSlow", {4.5f, 0});
  engine::Object& spawner = bed.scene().CreateObject("Spawner");
  spawner.transform().SetPosition({6, 0});
  spawner.AddComponent<game::SpawEnemy>().SpawnEnemy(game::SpawEnemy::EnemySpaw::NameEnemy::EnemySpider, 1, true);
  auto& spider = *bed.scene().FindObjectOfType<game::Enemy1>();
  bed.world().Step();
  const float spiderHealth = spider.health;
  const float full = Health();
  // The spider walks over both traps towards the player, who stays away.
  ASSERT_TRUE(bed.world().StepUntil([&] { return spider.transform().position().x < 1.5f; }, 900));
  EXPECT_FLOAT_EQ(spider.health, spiderHealth);
  EXPECT_FALSE(bed.scene().FindObjectOfType<game::TrapSlow>()->shut());
  EXPECT_FLOAT_EQ(Health(), full);
}

// kind is the argument handed to SendStun, while stunType is written to the trap's own field; the
// three flags are the state expected on the player.
struct StunCase {
  Stun kind, stunType;
  bool slowed, held, hurt;
};

TEST_F(Traps, SendStunReachesThePlayerAsTheKindAndTheTrapsOwnEffectSay) {
  // Damage hurts, and Slow slows whatever the trap's own type is in these rows. Immobile needs
  // both to agree: with a trap set to Slow nothing happens, and with a trap set to Immobile the
  // player is held.
  const StunCase cases[] = {
      {Stun::Damage, Stun::Damage, false, false, true},     {Stun::Slow, Stun::Damage, true, false, false},
      {Stun::Immobile, Stun::Slow, false, false, false},    {Stun::Immobile, Stun::Immobile, false, true, false},
      {Stun::Slow, Stun::Immobile, true, false, false},
  };
  SpawnPlayer(0);
  // The mine sits at x = 20, out of the player's reach, so only the direct SendStun calls below
  // affect the player and contact cannot blow it up midway.
  auto& trap = Place<game::TrapExp>("TrapExp", {20, 0});
  for (const StunCase& c : cases) {
    bed.world().StepSeconds(trap.time + 0.6);  // the last stun and the immunity are over
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + static_cast<int>(c.stunType));
    trap.stunType = c.stunType;
    const float before = Health();
    trap.SendStun(c.kind, bed.damageBox());
    EXPECT_EQ(bed.movement().isSlowed(), c.slowed);
    EXPECT_EQ(bed.movement().isHeld(), c.held);
    EXPECT_EQ(Health() < before, c.hurt);
  }
}

TEST_F(Traps, AClampBitesOnceSlowsThePlayerAndIsGoneSoonAfter) {
  SpawnPlayer(-8);
  auto& clamp = Place<game::TrapSlow>("TrapSlow", {-2, 0});
  const float full = Health();
  // The player runs right across it; speeds are taken once it is up to speed.
  auto runFor = [&](double s) {
    double x0 = bed.position().x;
    for (int i = 0; i < static_cast<int>(s * 60); ++i) {
      bed.movement().MoveRight();
      bed.world().Step();
    }
    return (bed.position().x - x0) / s;
  };
  // This result is thrown away: the run only lets the player get up to speed, so the next one
  // measures a steady pace. The 0.2 s runs further down do the same after the slow begins and
  // ends.
  runFor(0.3);
  const double freeSpeed = runFor(0.3);
  ASSERT_GT(freeSpeed, 1);
  ASSERT_TRUE(bed.world().StepUntil(
      [&] {
        bed.movement().MoveRight();
        return clamp.shut();
      },
      240));
  EXPECT_FLOAT_EQ(full - Health(), static_cast<float>(clamp.health));
  EXPECT_TRUE(bed.movement().isSlowed());
  runFor(0.2);
  // The slowed pace is judged as a ratio to the free pace, so the check holds whatever the
  // player's run speed is, as long as kSlowShare describes the slow.
  EXPECT_NEAR(runFor(0.4) / freeSpeed, game::PlayerMovement::kSlowShare, 0.1);
  EXPECT_FLOAT_EQ(full - Health(), static_cast<float>(clamp.health));  // once
  ASSERT_TRUE(bed.world().StepUntil([&] { return !clamp.object().activeSelf(); }, 120));
  // The clamp's object is already inactive here, so the slow has to run out on the player's side
  // and not through the trap.
  bed.world().StepSeconds(clamp.time);
  EXPECT_FALSE(bed.movement().isSlowed());
  runFor(0.2);
  EXPECT_NEAR(runFor(0.3) / freeSpeed, 1.0, 0.1);
}

TEST_F(Traps, AHeldPlayerNeitherRunsNorJumpsUntilTheHoldEnds) {
  SpawnPlayer(0);
  bed.health().TakeImmobile(1.0f);
  const float x = bed.position().x;
  // Thirty ticks are 0.5 s, well inside the 1 s hold. The 0.6 s wait afterwards brings the total
  // to 1.1 s, just past its end, so the next jump must work.
  for (int i = 0; i < 30; ++i) {
    bed.movement().MoveRight();
    bed.movement().JumpNow();
    bed.world().Step();
  }
  EXPECT_NEAR(bed.position().x, x, 0.02f);
  EXPECT_TRUE(bed.grounded());
  bed.world().StepSeconds(0.6);
  bed.movement().JumpNow();
  bed.world().Step(5);
  EXPECT_FALSE(bed.grounded());
}

TEST_F(Traps, AMineBlowsUpUnderThePlayerOnce) {
  SpawnPlayer(0);
  const float full = Health();
  auto& mine = Place<game::TrapExp>("TrapExp", {0, 0});
  bed.world().Step(3);
  EXPECT_FLOAT_EQ(full - Health(), static_cast<float>(mine.health));
  EXPECT_FALSE(mine.object().activeSelf());
  // Contact uses Explosion1 and being shot down uses Explosion3, so the effect's name tells which
  // way a mine went off.
  EXPECT_EQ(Out("ObjectPool", "Explosion1"), 1);
}

TEST_F(Traps, AShotMineShowsItsHitPointsAndBurstsHarmlesslyAtZero) {
  SpawnPlayer(-6);
  auto& mine = Place<game::TrapExp>("TrapExp", {2, 0});
  bed.world().Step();
  ASSERT_EQ(mine.startHealth, 10);
  const float full = Health();
  engine::Object* body = mine.object().Find("Body");
  ASSERT_NE(body, nullptr);
  // The shot goes to the Body child, as a bullet would meet it, yet it must lower the hit points
  // kept by the mine's component.
  body->SendMessage("TakeDamage", 4);
  EXPECT_TRUE(mine.healthBar->parent()->activeSelf());
  EXPECT_FLOAT_EQ(mine.healthBar->transform().localScale().x, 0.6f);
  body->SendMessage("TakeDamage", 4);
  EXPECT_FLOAT_EQ(mine.healthBar->transform().localScale().x, 0.2f);
  EXPECT_TRUE(mine.object().activeSelf());
  body->SendMessage("TakeDamage", 4);
  // Hits of 4 on 10 leave 6 and 2, shown as 0.6 and 0.2 on the bar. The third would give -2, so
  // the value is held at zero.
  EXPECT_EQ(mine.healthTrap, 0);
  EXPECT_FALSE(mine.object().activeSelf());
  EXPECT_EQ(Out("ObjectPool", "Explosion3"), 1);
  EXPECT_EQ(Out("ObjectPool", "Explosion1"), 0);
  EXPECT_FLOAT_EQ(Health(), full);
}

TEST_F(Traps, ATimedMineBurnsItsFuseThenBlowsUpUnderAPlayerWhoStays) {
  SpawnPlayer(0);
  auto& mine = Place<game::TrapExpTime>("TrapExpTime", {0.3f, 0});
  const float full = Health();
  ASSERT_TRUE(bed.world().StepUntil([&] { return mine.startexp; }, 10));
  // The trigger box is off once the fuse burns, so the damage at the end cannot depend on a new
  // contact with it.
  EXPECT_FALSE(mine.box->enabled());
  bed.world().StepSeconds(0.8);
  EXPECT_FLOAT_EQ(Health(), full);  // the fuse burns: nothing yet
  // With the 0.8 s already waited, the blast must come within another 60 ticks, so the fuse ends
  // between about 0.8 and 1.8 s.
  ASSERT_TRUE(bed.world().StepUntil([&] { return !mine.object().activeSelf(); }, 60));
  EXPECT_FLOAT_EQ(full - Health(), static_cast<float>(mine.health));
  EXPECT_EQ(Out("ObjectPool", "Explosion1"), 1);
}

TEST_F(Traps, APlayerWhoRunsFromATimedMineIsNotHurt) {
  SpawnPlayer(0);
  auto& mine = Place<game::TrapExpTime>("TrapExpTime", {0.3f, 0});
  const float full = Health();
  ASSERT_TRUE(bed.world().StepUntil([&] { return mine.startexp; }, 10));
  // The player starts inside the trigger and runs left on each tick until the mine is gone. The
  // blast still happens, as the effect count shows, but harm depends on where the player is at
  // that moment and not on having lit the fuse.
  ASSERT_TRUE(bed.world().StepUntil(
      [&] {
        bed.movement().MoveLeft();
        return !mine.object().activeSelf();
      },
      120));
  EXPECT_FLOAT_EQ(Health(), full);
  EXPECT_EQ(Out("ObjectPool", "Explosion1"), 1);
}

struct ModeCase {
  int numHard;
  bool tryRoom;
  int damage;
};

TEST_F(Traps, ADamageBoxHurtsByTheModesRuleAndRestsBeforeItHurtsAgain) {
  // Damage grows with the difficulty, 10, 20 and 30 for levels 1 to 3, and a trial room brings it
  // to 0 even at level 1.
  const ModeCase cases[] = {{1, false, 10}, {2, false, 20}, {3, false, 30}, {1, true, 0}};
  bed.scene().CreateObject("HardLevel").AddComponent<game::HardLevel>();
  SpawnPlayer(0);
  engine::Object& o = bed.scene().CreateObject("DamageBox");
  o.SetLayer(game::GameLayers::EnemyBullet);
  o.transform().SetPosition({20, 0.8f});
  o.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1}).SetTrigger(true);
  auto& box = o.AddComponent<game::HealthBoxTrap>();
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.numHard * 10 + c.tryRoom);
    game::GameContext::numHard = c.numHard;
    game::GameContext::isTryRoom = c.tryRoom;
    // The box switched itself off in the previous row, so this wait lets it come back before it is
    // moved onto the player again. The health refill that follows keeps the bites from adding up
    // across rows.
    bed.world().StepSeconds(box.timeBox + 0.2);
    bed.health().SetHeal(bed.health().totalHeal);
    o.transform().SetPosition({bed.position().x, 0.8f});
    const float before = Health();
    bed.world().Step(2);
    EXPECT_FLOAT_EQ(before - Health(), static_cast<float>(c.damage));
    // The box rests after a touch even in the trial room row, where the touch cost nothing.
    EXPECT_FALSE(box.Shape()->enabled());
    // The player stays in it: the next bite comes when the box is back, not before.
    bed.world().StepSeconds(box.timeBox * 0.8);
    EXPECT_FLOAT_EQ(before - Health(), static_cast<float>(c.damage));
    // Together the two waits make 1.1 times timeBox: at 0.8 the loss is still one bite, and just
    // after the full rest it is two, for example 20 and then 40 at level 2.
    bed.world().StepSeconds(box.timeBox * 0.3);
    EXPECT_FLOAT_EQ(before - Health(), static_cast<float>(2 * c.damage));
    o.transform().SetPosition({20, 0.8f});
  }
}

TEST_F(Traps, ALaserTrapShowsItsBeamTwoSecondsAfterItIsSeenAndTheBeamHurts) {
  // Mounted low on a post at the right, pointing left along the floor.
  engine::Object* o = bed.scene().Instantiate("LaserTrap", {4, 0.6f}, 180);
  ASSERT_NE(o, nullptr);
  auto& sw = *o->GetComponent<game::SetActiveLazeTrap>();
  SpawnPlayer(0);  // the player's health manager switches the scene's lasers on
  const float full = Health();
  ASSERT_FALSE(sw.laze->activeSelf());
  // Stops 0.3 s short of the delay, and the next wait ends 0.1 s past it, so the beam has to
  // appear in that narrow window.
  bed.world().StepSeconds(sw.timeActiveLaze - 0.3);
  EXPECT_FALSE(sw.laze->activeSelf());
  bed.world().StepSeconds(0.4);
  ASSERT_TRUE(sw.laze->activeSelf());
  auto* laser = sw.laze->GetComponent<engine::Laser>();
  // The beam is drawn before it can hurt: while it warms up health stays full, and the loss of 10
  // comes only later.
  EXPECT_EQ(laser->state(), engine::Laser::State::WarmingUp);
  EXPECT_FLOAT_EQ(Health(), full);  // the sight line first
  ASSERT_TRUE(bed.world().StepUntil([&] { return Health() < full; }, 120));
  EXPECT_FLOAT_EQ(full - Health(), 10);
}

struct DropCase {
  int nbPercent;
  bool dropsItem;
};

TEST_F(Traps, ACrateFlashesRedAtEachHitAndBreaksIntoCoinsAndMaybeAnItem) {
  // Chances of 100 and 0 make the item drop certain either way, so the test never depends on a
  // random draw.
  for (const DropCase c : {DropCase{100, true}, DropCase{0, false}}) {
    SCOPED_TRACE(c.nbPercent);
    auto& crate = Place<game::BoxWood>("BoxWood", {3, 0});
    crate.numberCoin = 2;
    crate.stSpawItem = true;
    crate.nbPercent = c.nbPercent;
    crate.listItem = {"ItemHealth"};
    // Coins and items from the first crate may still be out when the second is tested, so the
    // counts are read first and only the differences are checked.
    const int coins = Out("Coin", "Coin"), items = Out("PickupPool", "ItemHealth");
    auto* picture = crate.box->GetComponent<engine::SpriteRenderer>();
    bed.world().Step();
    // The crate outlives two hits of 4 and breaks at the third. Waiting slightly longer than the
    // flash lets the picture return to white before the next hit, so each red flash is a new one.
    for (int hit = 1; hit <= 2; ++hit) {
      crate.object().SendMessage("TakeDamage", 4);
      EXPECT_EQ(picture->color, game::Palette::hurtFlash);
      bed.world().StepSeconds(game::BoxWood::kFlashSeconds + 0.05);
      EXPECT_EQ(picture->color, (engine::Color{1, 1, 1, 1}));
      EXPECT_TRUE(crate.object().activeSelf());
    }
    crate.object().SendMessage("TakeDamage", 4);
    EXPECT_TRUE(crate.broken());
    EXPECT_FALSE(crate.object().activeSelf());
    EXPECT_EQ(Out("Coin", "Coin") - coins, 2);
    EXPECT_EQ(Out("PickupPool", "ItemHealth") - items, c.dropsItem ? 1 : 0);
    EXPECT_EQ(Out("EffectPool", "BoxWoodBreak") > 0, true);
    crate.object().SendMessage("TakeDamage", 4);  // broken once
    EXPECT_EQ(Out("Coin", "Coin") - coins, 2);
  }
}

}  // namespace
