// The pilot keeps out of the shots coming at it on a flat floor: it lies
// prone under a rifle's level shots and jumps those that skim the floor. The
// same shots hurt a character that stands where it stands.
#include <gtest/gtest.h>

#include "game/autoplay/Pilot.h"
#include "game/base/GameUtil.h"
#include "game/enemies/BulletEnemyNormal.h"
#include "game/level/HudTestBed.h"
#include "game/player/HealPlayerManager.h"

namespace {

using testing_support::HudTestBed;

struct Volley {
  const char* what;
  float height;  // over the floor
};

class PilotDodgeTest : public testing::TestWithParam<Volley> {
 protected:
  // Five shots, 0.4 s apart, flying at the character from the right at the volley's height.
  static float HealthAfterVolley(HudTestBed& level, game::Pilot* pilot) {
    const game::HealPlayerManager& health = *level.player().healManager;
    for (int shot = 0; shot < 5; ++shot) {
      const engine::Vec2 from = level.player().transform().position() + engine::Vec2{6, GetParam().height};
      engine::Object* bullet =
          game::GameUtil::objectPoolSpawnBulletEnemy(level.scene(), "Bullet enemy normal", from, 0);
      if (!bullet) return -1;
      auto& b = *bullet->GetComponent<game::BulletEnemyNormal>();
      b.SetFlipBullet(true);
      b.damage = 10;
      b.speedMove = 7.8f;
      for (int tick = 0; tick < 24; ++tick) {
        if (pilot) pilot->BeforeTick();
        level.world().Step();
      }
    }
    for (int tick = 0; tick < 60; ++tick) {
      if (pilot) pilot->BeforeTick();
      level.world().Step();
    }
    return health.healPlayer;
  }
};

TEST_P(PilotDodgeTest, TheShotsHurtACharacterStandingStill) {
  HudTestBed level;
  const float full = level.player().healManager->healPlayer;
  EXPECT_LT(HealthAfterVolley(level, nullptr), full) << GetParam().what;
}

TEST_P(PilotDodgeTest, ThePilotKeepsOutOfEveryShot) {
  HudTestBed level;
  const float full = level.player().healManager->healPlayer;
  game::Pilot pilot(level.world().runtime(), {});
  EXPECT_EQ(HealthAfterVolley(level, &pilot), full) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Volleys, PilotDodgeTest,
                         testing::Values(Volley{"a rifle's level shots (lie prone)", 1.44f},
                                         Volley{"shots along the floor (jump)", 0.35f}),
                         [](const testing::TestParamInfo<Volley>& info) {
                           return info.param.height > 1 ? std::string("HeadHigh") : std::string("FloorHigh");
                         });

}  // namespace
