// Steps bought in the inventory are what the next level plays with: "Stage 1-1"
// opened through the real level scene after buying fires the upgraded gun M
// and starts Meii with the upgraded health.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/SkeletonCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/base/GameLayers.h"
#include "game/data/DataJson.h"
#include "game/level/GameScreenManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerShooting.h"
#include "game/projectiles/Bullet.h"
#include "game/scenes/LevelScene.h"
#include "game/templates/TemplateCatalog.h"
#include "game/upgrades/UpgradeTestBed.h"

using namespace game;

namespace {

TEST(UpgradeInLevelTest, TheNextLevelFiresAndStandsWithTheStepsBought) {
  testing_support::UpgradeTestBed bed;
  engine::Runtime& rt = bed.world().runtime();
  GameLayers::Apply(rt);
  rt.SetService(std::make_unique<engine::SkeletonCache>(engine::AssetReader(testing_support::SourceAssets()),
                                                        rt.log()));
  RegisterAllTemplates(rt, rt.SetService(std::make_unique<TemplateCatalog>()));

  // In the inventory: two damage steps of gun M and a health step of Meii.
  UpgradeManager& m = bed.Manager();
  bed.SetCoins(100000);
  m.LoadGunUpgrade(1);
  m.UpgradeGun();
  m.UpgradeGun();
  m.LoadDataSkillCharacter(1);
  m.GetCurrentNumberUpgradeCharacter(1);
  m.UpgradeHPCharacter();
  const GunUpgrade step = UpgradeTracks::LoadGunTrack(bed.bed.resources(), 1).listGunUpgrade.at(2);
  const float health = FindPlayer(SaveDataPlayer::playerContainer, 1)->Health;
  const GunsContainer shipped = [&] {
    GunsContainer c;
    std::string error;
    ReadContainer(bed.bed.resources().LoadText("Data/guns").text, c, error);
    return c;
  }();
  ASSERT_NE(step.DamageBullet, FindGun(shipped, 1)->DamageBullet);
  ASSERT_GT(health, 100);

  GameContext::currentLevel = 1;
  LevelScene::Register(rt);
  rt.scenes().LoadScene("Stage 1-1");
  bed.world().Step(2);
  ASSERT_EQ(rt.scenes().active()->name(), "Stage 1-1");
  GameScreenManager* session = GameScreenManager::current;
  ASSERT_NE(session, nullptr);
  bed.world().StepSeconds(1.5);

  Player* player = session->playerTransform->GetComponent<Player>();
  ASSERT_NE(player, nullptr);
  EXPECT_FLOAT_EQ(player->health, health);
  ASSERT_NE(player->playerShooting, nullptr);
  EXPECT_FLOAT_EQ(player->playerShooting->fireRate, step.FireRate);

  // A thumb on the fire stick: every bullet in the air carries the new damage.
  engine::ui::RectTransform& rect = engine::ui::RectOf(session->joystickFire->object());
  const engine::Vec2 centre = rect.canvas()->CanvasToScreen(rect.CanvasBounds().center());
  auto& input = bed.world().input();
  input.TouchDown(3, centre);
  bed.world().Step();
  input.TouchMove(3, centre + engine::Vec2{200, 0});
  int seen = 0;
  for (int i = 0; i < 40; ++i) {
    bed.world().Step();
    for (Bullet* b : bed.world().scene().FindObjectsOfType<Bullet>()) {
      if (b->object().name().find("Bullet M") == std::string::npos) continue;
      ++seen;
      EXPECT_EQ(b->damage, step.DamageBullet);
      EXPECT_FLOAT_EQ(b->speedMove, step.SpeedBullet);
    }
  }
  input.TouchUp(3, centre);
  EXPECT_GT(seen, 0);
}

}  // namespace
