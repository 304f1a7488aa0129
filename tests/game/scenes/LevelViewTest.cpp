// The shipped level's camera tells the game how wide its view is, and a
// soldier that walks in from the right takes its stance at its distance and
// fights instead of walking on into the player.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/render/Camera.h"
#include "game/enemies/EnemyShooter1.h"
#include "game/enemies/LevelPlayer.h"
#include "game/level/SpawEnemy.h"
#include "game/player/HealPlayerManager.h"
#include "game/progress/GameContext.h"
#include "game/scenes/ShippedLevel.h"
#include "game/stage/CameraManager.h"

namespace {

class LevelViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player = game::LevelPlayer::Find(scene());
    ASSERT_NE(player, nullptr);
    ASSERT_NE(game::CameraManager::current, nullptr);
    camera = game::CameraManager::current->mainCam;
    ASSERT_NE(camera, nullptr);
  }
  engine::Scene& scene() { return level.scene(); }
  float PlayerX() const { return player->transform().position().x; }

  testing_support::ShippedLevel level;
  testing_support::TestWorld& world = level.world;
  engine::Object* player = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(LevelViewTest, TheLevelPublishesTheHalfWidthOfItsView) {
  EXPECT_GT(game::GameContext::sizeBoundCam, 1.0f);
  EXPECT_NEAR(game::GameContext::sizeBoundCam, camera->ViewHalfWidth(), 1e-3f);
  EXPECT_NEAR(game::GameContext::orthorgrhicValue, camera->orthographicSize, 1e-5f);
}

TEST_F(LevelViewTest, ASoldierWalkingInStopsAtItsDistanceAndFightsInsteadOfWalkingIntoThePlayer) {
  using Kind = game::SpawEnemy::EnemySpaw::NameEnemy;
  // The player stands in the open, past the first section's markers, and the
  // camera has come to rest on it (away from the level's left limit).
  player->transform().SetPosition({38, 0.5f});
  if (auto* motor = player->GetComponent<engine::CharacterMotor>()) motor->ResetState();
  world.Step(90);
  ASSERT_NEAR(camera->transform().position().x, PlayerX(), 1.0f);
  // A soldier comes in from the right, farther away than any stance distance.
  const engine::Vec2 at{PlayerX() + 7.5f, 1.0f};
  engine::Object* soldier = scene().pools().Spawn("EnemyPool", "EnemyShooter1", at, 0.0f);
  ASSERT_NE(soldier, nullptr);
  game::SpawEnemy::PrepareSpawned(*soldier, {Kind::EnemyShooter1, false, 1.0f, true, at});
  auto* shooter = soldier->GetComponent<game::EnemyShooter1>();
  auto* health = player->GetComponentInChildren<game::HealPlayerManager>();
  ASSERT_TRUE(shooter && health);
  const float healthAtStart = health->healPlayer;

  float closest = 1e9f;
  for (int tick = 0; tick < 6 * 60; ++tick) {
    world.Step();
    closest = std::min(closest, std::fabs(soldier->transform().position().x - PlayerX()));
  }
  EXPECT_TRUE(shooter->needFire) << "in its firing stance";
  EXPECT_GE(closest, game::EnemyShooter1::kMinDistanceAttack - 0.5f)
      << "it never came closer than its stance";
  EXPECT_LT(health->healPlayer, healthAtStart) << "its bursts reached the player";
}

}  // namespace
