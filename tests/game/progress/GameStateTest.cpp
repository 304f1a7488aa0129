// Global state: the per-level reset, the unlock texts, difficulty scaling and
// the level clock.
#include <gtest/gtest.h>

#include "game/progress/GameContext.h"
#include "game/progress/HardLevel.h"
#include "game/progress/ProgressTestBed.h"
#include "game/progress/TimeManager.h"

using game::GameContext;

namespace {

// Covers the state that a level shares: the static fields of GameContext, the difficulty scaler
// HardLevel and the level clock. GameContext is static, so a value set by one step stays until
// something resets it, and the tests write the fields they depend on before reading them.
// HardLevel and TimeManager are components added to the bed's scene; both follow GameContext, the
// first through numHard and isTryRoom, the second through isPause.
struct GameStateTest : ::testing::Test {
  testing_support::ProgressTestBed bed;
};

TEST_F(GameStateTest, ResetPutsBackOnlyTheLevelSessionFlags) {
  GameContext::isPause = GameContext::isMissionComplete = GameContext::playerDie = true;
  GameContext::isPlayAnimDie = GameContext::playerKnockBack = GameContext::isTriggerAbyss = true;
  GameContext::isShooting = GameContext::isCooldownBomb = GameContext::isCooldownSkill2 = true;
  // Every number here differs from what Reset would give, so both a missed reset and one that goes
  // too far will show.
  GameContext::totalEnemyDieInStage = 17;
  GameContext::currentGun = 9;
  GameContext::GEM_REVIVE = 40;
  GameContext::currentLevel = 7;
  GameContext::numHard = 3;
  GameContext::countPlayLevel = 4;
  GameContext::currentBulletGunS = 90;
  GameContext::isDisableShooting = false;
  GameContext::Cooldown_Skill_Player = 4;

  GameContext::Reset();
  // The flags are joined with ||, so a single one left set fails the check, though the failure
  // won't say which.
  EXPECT_FALSE(GameContext::isPause || GameContext::isMissionComplete || GameContext::playerDie ||
               GameContext::isPlayAnimDie || GameContext::playerKnockBack || GameContext::isTriggerAbyss ||
               GameContext::isShooting || GameContext::isCooldownBomb || GameContext::isCooldownSkill2);
  EXPECT_EQ(GameContext::totalEnemyDieInStage, 0);
  EXPECT_EQ(GameContext::currentGun, 1);
  EXPECT_EQ(GameContext::GEM_REVIVE, 10);
  // From here on the values must survive: they belong to the player's choice of level and to
  // running counts, not to one attempt.
  EXPECT_EQ(GameContext::currentLevel, 7);
  EXPECT_EQ(GameContext::numHard, 3);
  EXPECT_EQ(GameContext::countPlayLevel, 4);
  EXPECT_EQ(GameContext::currentBulletGunS, 90);
  EXPECT_FALSE(GameContext::isDisableShooting);
  EXPECT_EQ(GameContext::Cooldown_Skill_Player, 4);
}

TEST_F(GameStateTest, UnlockTexts) {
  const struct {
    int mode, level;
    const char* text;
  } cases[] = {
      {1, 3, "完成普通难度 1-3 "},
      {2, 10, "完成困难难度 2-5 "},
      {3, 13, "完成地狱难度 3-3 "},
      {4, 10, "完成难度 2-5 "},
      {1, 4, "完成普通难度 1-3 "},
      {1, 1, "完成普通难度 1-1 "},
      {1, 15, "完成普通难度 3-5 "},
      {1, 16, ""},
      {1, 0, ""},
      {0, 6, "完成难度 2-1 "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GameContext::GetStringUnlockGun(c.mode, c.level), c.text) << c.mode << "/" << c.level;
}

TEST_F(GameStateTest, DifficultyScaling) {
  game::HardLevel& hard = bed.world.scene().CreateObject("Hard").AddComponent<game::HardLevel>();
  // The component registers itself as the current one on being added, with no tick needed.
  EXPECT_EQ(game::HardLevel::current, &hard);
  // Results for a start of 40 health, 5 damage and speed 2. Mode 2 gives 1.5, 2 and 1.1 times as
  // much, mode 3 gives 2, 3 and 1.3 times, and the unknown mode 5 counts as mode 1. A trial room
  // overrides health and damage but leaves the speed to the mode.
  const struct {
    int mode;
    bool tryRoom;
    float health;
    int damage;
    float speed;
  } cases[] = {
      {1, false, 40, 5, 2}, {2, false, 60, 10, 2.2f}, {3, false, 80, 15, 2.6f},
      {5, false, 40, 5, 2}, {2, true, 400, 0, 2.2f},  {3, true, 400, 0, 2.6f},
  };
  for (const auto& c : cases) {
    GameContext::numHard = c.mode;
    GameContext::isTryRoom = c.tryRoom;
    EXPECT_FLOAT_EQ(hard.SetHealthStart(40), c.health) << c.mode << c.tryRoom;
    EXPECT_EQ(hard.SetDamageStart(5), c.damage) << c.mode << c.tryRoom;
    EXPECT_FLOAT_EQ(hard.SetSpeedStart(2), c.speed) << c.mode << c.tryRoom;
  }
  // The last row left the trial room on, where damage is 0 whatever the percentage.
  GameContext::isTryRoom = false;
  GameContext::numHard = 2;
  hard.percentDamageMedium = 150;
  // 150 percent of 1 is 1.5, cut to 1.
  EXPECT_EQ(hard.SetDamageStart(1), 1) << "integer arithmetic truncates";
  bed.world.scene().Destroy(hard.object());
  // The destroyed component has to clear `current`, or later callers would reach a dead object.
  bed.world.Step();
  EXPECT_EQ(game::HardLevel::current, nullptr);
}

TEST_F(GameStateTest, LevelClockRunsOnGameTimeAndStopsWhilePaused) {
  game::TimeManager& clock = bed.world.scene().CreateObject("Clock").AddComponent<game::TimeManager>();
  bed.world.Step(120);
  EXPECT_NEAR(clock.timer, 2.0f, 1e-3);
  EXPECT_EQ(clock.lblTime, "0:02");
  GameContext::isPause = true;
  // Ten seconds of ticks that must add nothing to the timer.
  bed.world.Step(600);
  EXPECT_NEAR(clock.timer, 2.0f, 1e-3);
  GameContext::isPause = false;
  bed.world.time().SetTimeScale(0.5f);
  // 121 ticks at half speed add about 1.008 s, which puts the timer just past 3.
  bed.world.Step(121);
  EXPECT_NEAR(clock.timer, 3.0f, 0.02f) << "slow motion halves the clock";
  EXPECT_EQ(clock.totalSecond, static_cast<int>(clock.timer));

  // Seconds are cut, not rounded: 59.9 stays 0:59. Minutes run on past 59 without an hours part,
  // so 6000 s is 100:00.
  const std::pair<float, const char*> formats[] = {{0, "0:00"},   {59.9f, "0:59"},    {60.0f, "1:00"},
                                                   {187, "3:07"}, {3599.5f, "59:59"}, {6000, "100:00"}};
  for (auto [seconds, text] : formats) EXPECT_EQ(game::TimeManager::FormatClock(seconds), text) << seconds;
}

}  // namespace
