// The L plus shot splits off two bolts 0.12 s into its flight, flying its way.

#include <gtest/gtest.h>

#include "game/base/GunID.h"
#include "game/progress/GameContext.h"
#include "game/projectiles/BulletL.h"
#include "game/projectiles/CombatTestBed.h"

namespace {

using testing_support::CombatTestBed;

// Fires the unlocked L gun once at 0 degrees and once at 180, each time in a fresh test bed, and
// counts the live bolts shortly before and shortly after the split.
TEST(SplitBulletTest, SplitsIntoThreeBoltsFlyingTheShotsWay) {
  for (float aim : {0.0f, 180.0f}) {
    CombatTestBed bed;
    // With this flag set, selecting GUN_L gives GUN_L_Plus, which the assertion below confirms.
    game::GameContext::isUnlockGunLPlus = true;
    bed.Session(1, {0, 0});
    bed.session->SetGun(game::GUN_L);
    ASSERT_EQ(game::GameContext::currentGun, game::GUN_L_Plus);
    bed.gun().Fire(aim);
    bed.world.StepSeconds(0.1);
    EXPECT_EQ(bed.Live("Bullet L Plus"), 1);
    EXPECT_EQ(bed.Live("Bullet L"), 0) << "not yet";
    // The steps add up to 0.15 s, just past the split at 0.12 s.
    bed.world.StepSeconds(0.05);
    ASSERT_EQ(bed.Live("Bullet L"), 2);
    for (const auto& o : bed.scene().objects()) {
      if (!o->activeInHierarchy() || o->name() != "Bullet L") continue;
      engine::Vec2 was = o->transform().position();
      bed.world.Step();
      float dx = o->transform().position().x - was.x;
      EXPECT_TRUE(aim == 0 ? dx > 0 : dx < 0) << "aim " << aim;
    }
    EXPECT_EQ(bed.Problems(), "");
  }
}

}  // namespace
