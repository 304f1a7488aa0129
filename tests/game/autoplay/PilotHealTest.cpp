// The pilot reads the health left off the HUD's health bar: it keeps its
// potions while the bar is well filled and drinks one when it runs low.
#include <gtest/gtest.h>

#include "engine/store/Store.h"
#include "game/autoplay/Pilot.h"
#include "game/level/HudTestBed.h"
#include "game/player/HealPlayerManager.h"

namespace {

using testing_support::HudTestBed;

TEST(PilotHealTest, ThePilotDrinksAPotionOnceTheHealthBarRunsLow) {
  HudTestBed level;
  level.session->AddHealthPotion(2);
  game::HealPlayerManager& health = *level.player().healManager;
  const float full = level.session->totalHPPlayer;
  ASSERT_GT(full, 0);
  game::Pilot pilot(level.world().runtime(), {});
  const auto fly = [&](double seconds) {
    for (int tick = 0; tick < static_cast<int>(seconds * 60); ++tick) {
      pilot.BeforeTick();
      level.world().Step();
    }
  };
  const auto hit = [&](float share) {
    health.object().SendMessage("TakeDamage", static_cast<int>(full * share));
    level.world().StepSeconds(0.6);  // past the blink of the hit
  };

  hit(0.3f);
  fly(4);
  EXPECT_EQ(level.session->numberHP, 2) << "seven tenths of the bar left: no potion";
  const float before = health.healPlayer;
  hit(0.4f);
  ASSERT_LT(health.healPlayer, before);
  fly(4);
  EXPECT_EQ(level.session->numberHP, 1);
  EXPECT_EQ(level.store().GetInt(game::ProgressKeys::TotalHP), 1);
  EXPECT_GT(health.healPlayer, full * 0.5f) << "half the full health came back";
}

}  // namespace
