// A boss killed in a level finishes the kill-boss mission of the mode it was
// killed in: the gunship shot down on a small arena with the mission book.
#include <gtest/gtest.h>

#include "game/bosses/FlyBoss.h"
#include "game/bosses/FlyBossArena.h"
#include "game/missions/DailyMission.h"
#include "game/missions/DailyMissionContext.h"
#include "game/missions/DailyMissionManager.h"
#include "game/missions/MissionBook.h"
#include "game/progress/GameContext.h"

namespace {

using game::DailyMissionContext;
using testing_support::FlyBossArena;

TEST(BossKillTest, TheGunshipShotDownFinishesTheKillBossRowOfItsMode) {
  for (int mode : {1, 3}) {
    FlyBossArena arena;
    game::GameContext::numHard = mode;
    arena.LevelFlow();
    arena.Player({-6, 0});
    game::MissionBook::Managers book = game::MissionBook::Build(arena.scene());
    auto& boss = arena.Spawn<game::FlyBoss>(game::BossTemplateNames::kFlyBoss, {0, 6});
    arena.SkipIntro(boss);
    const game::DataDailyMission& killBoss =
        book.dailyMissions->Mission(DailyMissionContext::DAILY_MISSION_KILLBOSS)->data;
    EXPECT_FALSE(killBoss.RowComplete(mode - 1));
    boss.targetEnemy->SendMessage("TakeDamage", 100000);
    ASSERT_TRUE(boss.die);
    for (int row = 0; row < 3; ++row)
      EXPECT_EQ(killBoss.RowComplete(row), row == mode - 1) << "mode " << mode << ", row " << row;
  }
}

}  // namespace
