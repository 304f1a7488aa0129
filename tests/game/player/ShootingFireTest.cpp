// Firing: the fire-rate gate on the game clock, what each gun puts in the air
// and the rounds it takes, the weapon switch with its plus variants, and
// prone fire.

#include <gtest/gtest.h>

#include <vector>

#include "game/base/GunID.h"
#include "game/player/ChangeWeapons.h"
#include "game/player/PlayerMovement.h"
#include "game/progress/GameContext.h"
#include "game/projectiles/CombatTestBed.h"

namespace {

using game::GameContext;
using testing_support::CombatTestBed;
using testing_support::HitLog;

// Drives the player's gun on a simulated clock and judges it by what turns up in the scene: hits
// logged on a wall, live bullets counted by name, rounds left in the session. A fresh bed with
// character 1 standing at x = -4 is set up for each test, and teardown fails the test if the bed
// has collected problems. Guns are picked through the session or through ChangeWeapons, and both
// paths read the ownership flags in GameContext. Rates live in the static GunConfig, so the tests
// that change one write it before the gun is picked.
class ShootingFireTest : public ::testing::Test {
 protected:
  void SetUp() override { bed.Session(1, {-4, 0}); }
  void TearDown() override { EXPECT_EQ(bed.Problems(), ""); }

  /// Pulls the trigger once a tick for `ticks` ticks, as the controller does
  /// while the fire stick is held; returns the shots that reached a wall.
  int HoldTrigger(int ticks) {
    HitLog& wall = bed.Enemy({0, 1}, "Enemy", {0.5f, 4});
    // The result is a difference, so hits logged before this call can't leak into it.
    int before = wall.Count("TakeDamage");
    for (int i = 0; i < ticks; ++i) {
      // The trigger is pulled on each tick regardless of the gate; the gate alone decides which
      // pulls become shots.
      bed.gun().Fire(0);
      bed.world.Step();
    }
    bed.world.StepSeconds(1);  // the last shots arrive
    int shots = wall.Count("TakeDamage") - before;
    // A later call puts its own wall in the same spot, so this one must stop catching bullets.
    wall.object().SetActive(false);
    return shots;
  }

  CombatTestBed bed;
};

TEST_F(ShootingFireTest, AFireRateOfAFifthOfASecondAllowsFiveShotsASecondOfGameTime) {
  game::GunConfig::M_fireRate = 0.2f;
  bed.session->SetGun(game::GUN_M);
  // 60 ticks are one second: shots leave at 0, 0.2, 0.4, 0.6 and 0.8 s, which makes five.
  EXPECT_EQ(HoldTrigger(60), 5);
  bed.world.time().SetTimeScale(0.5f);
  bed.world.Step();
  // At half speed 60 ticks cover 0.5 s of game time, with shots at 0, 0.2 and 0.4 s. The 120 ticks
  // below cover a full second and give five again.
  EXPECT_EQ(HoldTrigger(60), 3) << "half a second of game time: the gate counts game time";
  EXPECT_EQ(HoldTrigger(120), 5);
}

// Shots of a held trigger land on the wall an even number of ticks apart for
// as long as the fight goes on (the flight is the same for every shot).
TEST_F(ShootingFireTest, AHeldTriggerKeepsAnEvenPaceThroughALongFight) {
  struct Case {
    float rate;
    float timeScale;
    // Expected gap in ticks: rate / timeScale * 60. For a rate of 0.2 at half speed that is 0.2 /
    // 0.5 * 60 = 24.
    int ticksApart;
  };
  const Case cases[] = {{0.2f, 1, 12}, {0.1f, 1, 6}, {0.3f, 1, 18}, {0.2f, 0.5f, 24}};
  bed.session->SetGun(game::GUN_M);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rate " << c.rate << ", time scale " << c.timeScale);
    game::GunConfig::M_fireRate = c.rate;
    // The gun is picked again after the rate changes, so that it runs at this case's rate.
    bed.session->SetGun(game::GUN_M);
    bed.world.time().SetTimeScale(c.timeScale);
    HitLog& wall = bed.Enemy({0, 1}, "Enemy", {0.5f, 4});
    std::vector<int> arrivals;
    // 90 seconds of ticks, long enough for a small rounding error per shot to add up to a gap that
    // is one tick off.
    constexpr int kTicks = 60 * 90;
    for (int tick = 0; tick < kTicks; ++tick) {
      bed.gun().Fire(0);
      int before = wall.Count("TakeDamage");
      bed.world.Step();
      // Notes the tick on which the hit count rises. With equal flight times, the gaps between
      // arrivals equal the gaps between shots.
      if (wall.Count("TakeDamage") > before) arrivals.push_back(tick);
    }
    wall.object().SetActive(false);
    // Without this check a gun that never fired would pass, since an empty list has no uneven
    // gaps. The slowest case, one shot in 24 ticks, still gives about 225 arrivals.
    ASSERT_GT(arrivals.size(), 100u);
    int uneven = 0;
    // The comparison binds looser than the minus, so each gap adds 1 when it differs from
    // ticksApart and 0 otherwise.
    for (std::size_t i = 1; i < arrivals.size(); ++i) uneven += arrivals[i] - arrivals[i - 1] != c.ticksApart;
    EXPECT_EQ(uneven, 0) << "of " << arrivals.size() - 1 << " gaps";
    bed.world.StepSeconds(1);  // the last shots are gone
  }
}

TEST_F(ShootingFireTest, TheFirstShotAfterAPauseIsImmediateAndTheGateSurvivesASwitch) {
  // L gets a long wait of its own, so that the last check can tell whose rate the gate used.
  game::GunConfig::L_fireRate = 1;
  bed.session->SetGun(game::GUN_M);
  bed.world.StepSeconds(2);
  bed.gun().Fire(0);
  EXPECT_EQ(bed.Live("Bullet M"), 1);
  bed.session->SetGun(game::GUN_L);
  bed.gun().Fire(0);
  EXPECT_EQ(bed.Live("Bullet L"), 0) << "M's gate still runs";
  // 0.3 s is well short of L's 1 s. L can fire here because the wait was set by M's shot and not
  // by the gun now in hand.
  bed.world.StepSeconds(0.3);
  bed.gun().Fire(0);
  EXPECT_EQ(bed.Live("Bullet L"), 1);
}

// One row of the shot table: the base gun number, whether its plus variant is owned, and the
// bullet name, bullet count and ammunition cost expected from one pull. S pays a round per bullet,
// C pays one, and M, H and L pay nothing.
struct GunCase {
  int gun;
  bool plus;
  const char* shot;
  int projectiles;
  int rounds;
};

TEST_F(ShootingFireTest, EachGunsShotAndTheRoundsItTakes) {
  const GunCase cases[] = {
      {game::GUN_M, false, "Bullet M", 1, 0},     {game::GUN_H, false, "Bullet H", 1, 0},
      {game::GUN_H, true, "Bullet H Plus", 1, 0}, {game::GUN_S, false, "Bullet S", 3, 3},
      {game::GUN_S, true, "Bullet S Plus", 5, 5}, {game::GUN_L, false, "Bullet L", 1, 0},
      {game::GUN_L, true, "Bullet L Plus", 1, 0}, {game::GUN_C, false, "Bullet C", 1, 1},
      {game::GUN_C, true, "Bullet C Plus", 1, 1},
  };
  for (const GunCase& c : cases) {
    SCOPED_TRACE(c.shot);
    // All four flags are rewritten for each row, so ownership from the row before can't turn a
    // base gun into its plus variant. They are set before SetGun, which gets the base number in
    // either case.
    GameContext::isUnlockGunSPlus = GameContext::isUnlockGunHPlus = GameContext::isUnlockGunLPlus =
        GameContext::isUnlockGunCPlus = c.plus;
    bed.session->SetGun(c.gun);
    bed.world.StepSeconds(1.5);  // earlier shots are gone and the gate is open
    int rounds = bed.session->currentNumberBullet;
    bed.gun().Fire(0);
    // Counted right after Fire with no tick between, so the bullets have to exist as soon as the
    // trigger is pulled.
    EXPECT_EQ(bed.Live(c.shot), c.projectiles);
    EXPECT_EQ(rounds - bed.session->currentNumberBullet, c.rounds);
  }
}

TEST_F(ShootingFireTest, PlusVariantsWhenOwnedAndEveryOneInATrialRoom) {
  auto* weapons = bed.gun().changeWeapons;
  GameContext::isUnlockGunSPlus = true;
  weapons->ChangeGunS();
  EXPECT_EQ(GameContext::currentGun, game::GUN_S_Plus);
  EXPECT_FLOAT_EQ(bed.gun().fireRate, game::GunConfig::SPlus_fireRate);
  GameContext::isUnlockGunFPlus = true;
  weapons->ChangeGunF();
  EXPECT_EQ(GameContext::currentGun, game::GUN_F) << "F plus keeps gun number 4";
  // With the number unchanged, the picture is what tells F plus from plain F.
  EXPECT_EQ(bed.GunPicture(), weapons->arrSprGuns[game::ChangeWeapons::kF].sprGunPlus.get());

  // Ownership is taken away first, so the plus numbers below can come from the trial room alone. M
  // is in the list as the gun that stays GUN_M there.
  GameContext::isUnlockGunSPlus = GameContext::isUnlockGunFPlus = false;
  GameContext::isTryRoom = true;
  const std::pair<void (game::ChangeWeapons::*)(), int> guns[] = {
      {&game::ChangeWeapons::ChangeGunS, game::GUN_S_Plus},
      {&game::ChangeWeapons::ChangeGunC, game::GUN_C_PLUS},
      {&game::ChangeWeapons::ChangeGunL, game::GUN_L_Plus},
      {&game::ChangeWeapons::ChangeGunH, game::GUN_H_Plus},
      {&game::ChangeWeapons::ChangeGunM, game::GUN_M}};
  for (auto [change, number] : guns) {
    (weapons->*change)();
    EXPECT_EQ(GameContext::currentGun, number);
  }
}

TEST_F(ShootingFireTest, TheSkillGunKeepsTheGunNumberAndItsRate) {
  bed.session->SetGun(game::GUN_H);
  float rate = bed.gun().fireRate;
  bed.gun().changeWeapons->ChangeSuperGun();
  EXPECT_EQ(bed.GunPicture(), bed.gun().changeWeapons->sprSuperGun.get());
  EXPECT_EQ(GameContext::currentGun, game::GUN_H);
  EXPECT_FLOAT_EQ(bed.gun().fireRate, rate);
  // The skill gun borrows L's muzzle offset, although the gun number still says H.
  EXPECT_FLOAT_EQ(bed.gun().posBullet->transform().localPosition().x,
                  bed.gun().changeWeapons->posBulletGunL.x);
}

TEST_F(ShootingFireTest, ProneShotsGoStraightAheadFromTheProneMuzzle) {
  bed.session->SetGun(game::GUN_M);
  // An angled shot first: if prone fire reused the last aim, the bullet below would be turned by
  // 45 degrees.
  bed.gun().Fire(45);
  // Gives the angled bullet time to leave and the gate time to reopen; otherwise the count at the
  // end could be wrong.
  bed.world.StepSeconds(1);
  bed.player().playerMovement->Lay();
  bed.gun().LayFire();
  for (const auto& o : bed.scene().objects())
    if (o->activeInHierarchy() && o->name() == "Bullet M") {
      EXPECT_FLOAT_EQ(o->transform().rotation(), 0);
      float feet = bed.player().object().transform().position().y;
      EXPECT_NEAR(o->transform().position().y - feet, bed.gun().posBulletGunM.y, 0.1f);
    }
  // The loop checks whatever bullets it finds and would pass with none, so this makes sure that
  // exactly one was there.
  EXPECT_EQ(bed.Live("Bullet M"), 1);
}

}  // namespace
