// The level's on-screen controls as the session manager builds them, driven
// through the keys bound to them: moving, the jump, the fire stick, the
// grenade, the skill and the potion, in both move schemes.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GameScreenControls.h"
#include "game/level/GameScreenManager.h"
#include "game/player/HealthBarManager.h"
#include "game/player/PlayerTestBed.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"

using game::GameContext;
using game::ProgressKeys;

namespace {

// Drives a real character through the level's controls by pressing keys in the test bed's world,
// so input, session manager, player and screen pictures are checked together. The constructor
// seeds the store first, then builds the controls and steps until the player has landed. The tests
// press keys, step the world, and read the result from the player, the shared GameContext flags
// and the manager's widgets.
class GameScreenControlsTest : public ::testing::Test {
 protected:
  GameScreenControlsTest() {
    bed.store().SetInt(ProgressKeys::TotalGrenade, 2);
    bed.store().SetInt(ProgressKeys::TotalHP, 1);
    bed.store().SetInt(ProgressKeys::TutorialLevel1, 1);  // level 1's tutorial is done: every control shows
    manager = &game::GameScreenControls::Build(bed.scene(), nullptr);
    // The first tick must come before playerTransform is read, and the bed needs that transform
    // before it can answer grounded().
    bed.world().Step();
    bed.player = manager->playerTransform;
    bed.world().StepUntil([this] { return bed.grounded() && !bed.movement().needUpdate; }, 120);
  }
  // The extra tick after the release lets the game see the key go up before a test checks
  // anything.
  void Hold(engine::Key key, int ticks) {
    bed.world().input().KeyDown(key);
    bed.world().Step(ticks);
    bed.world().input().KeyUp(key);
    bed.world().Step();
  }

  testing_support::PlayerTestBed bed;
  // Points at the component that Build put in the scene; the fixture does not own it.
  game::GameScreenManager* manager = nullptr;
};

TEST_F(GameScreenControlsTest, TheCharacterStandsWithItsCountersAndHealthBarShown) {
  ASSERT_TRUE(bed.player);
  EXPECT_EQ(manager->character, "Meii");
  EXPECT_EQ(manager->textNumberBomb->text, "2");
  EXPECT_EQ(manager->textNumberHP->text, "1");
  ASSERT_TRUE(game::HealthBarManager::current);
  EXPECT_EQ(game::HealthBarManager::current->maxIndex, 10);
  EXPECT_TRUE(manager->iconInfinity->activeSelf()) << "gun M in hand";
}

TEST_F(GameScreenControlsTest, TheMoveKeysRunAndLettingGoStops) {
  bed.world().input().KeyDown(engine::Key::D);
  bed.world().Step(30);
  EXPECT_GT(bed.position().x, 0.8f);
  EXPECT_TRUE(manager->imgRight->activeSelf());
  bed.world().input().KeyUp(engine::Key::D);
  bed.world().Step(2);
  EXPECT_EQ(bed.movement().normalizedHorizontalSpeed, 0.0f);
  EXPECT_FALSE(manager->imgRight->activeSelf());

  // Switches the same running session from the stick to the buttons, so the second half reads
  // imgBtnLeft instead of imgRight.
  manager->ActiveButtonMove();
  bed.world().input().KeyDown(engine::Key::A);
  bed.world().Step(2);
  EXPECT_EQ(bed.movement().normalizedHorizontalSpeed, -1.0f) << "the button scheme answers the same keys";
  EXPECT_EQ(manager->imgBtnLeft->picture.shapes.front().fill, manager->sprBtnLeftClick.shapes.front().fill);
  bed.world().input().KeyUp(engine::Key::A);
  bed.world().Step(2);
  EXPECT_EQ(bed.movement().normalizedHorizontalSpeed, 0.0f);
}

TEST_F(GameScreenControlsTest, SpaceJumpsOnceThoughBothTheButtonAndTheBodyHearIt) {
  const float start = bed.position().y;
  float top = start;
  bed.world().input().KeyDown(engine::Key::Space);
  // The peak is sampled on each tick because the character may be down again when the loop ends.
  // The key stays down throughout, so a second jump from the held key would lift the peak beyond
  // the tolerance.
  for (int i = 0; i < 90; ++i) {
    bed.world().Step();
    top = std::max(top, bed.position().y);
  }
  bed.world().input().KeyUp(engine::Key::Space);
  EXPECT_NEAR(top - start, 3.0f, 0.15f) << "one jump, no air jump from the same press";
}

TEST_F(GameScreenControlsTest, TheFireKeyHoldsTheFireStickAndTheGrenadeKeyThrows) {
  bed.world().input().KeyDown(engine::Key::J);
  bed.world().Step(3);
  EXPECT_TRUE(GameContext::isShooting);
  EXPECT_TRUE(bed.controller().isAutoFire);
  bed.world().input().KeyUp(engine::Key::J);
  bed.world().Step();
  EXPECT_FALSE(GameContext::isShooting);
  bed.world().StepSeconds(0.6);

  Hold(engine::Key::G, 1);
  bed.world().StepSeconds(0.5);
  EXPECT_EQ(bed.grenadesOut(), 1);
  // The constructor stocked two grenades, and one throw leaves one.
  EXPECT_EQ(manager->textNumberBomb->text, "1");
}

TEST_F(GameScreenControlsTest, LevelOnesTutorialHidesTheHealAndGrenadeButtonsUntilItsMarkers) {
  // Undoes the constructor's finished tutorial before building again. The fixture's manager still
  // points at the first set of controls, so the checks below go through level1.
  bed.store().SetInt(ProgressKeys::TutorialLevel1, 0);
  auto& level1 = game::GameScreenControls::Build(bed.scene(), nullptr);
  bed.world().Step();
  EXPECT_FALSE(level1.imgBtnHealing->object().activeSelf());
  EXPECT_FALSE(level1.imgBtnBomb->object().activeSelf());
  EXPECT_FALSE(level1.imgBtnSkill->object().activeSelf())
      << "level 2's tutorial unseen: no skill in levels 1 and 2";
  EXPECT_TRUE(level1.btnJump->object().activeSelf());
  level1.ActiveButton(game::GameScreenManager::ButtonControl::Heal);
  EXPECT_TRUE(level1.imgBtnHealing->object().activeSelf());
}

TEST_F(GameScreenControlsTest, TheHealKeyUsesAPotion) {
  // Of 100 health the hit leaves 40, and the potion gives back half of the full health: 40 + 50 =
  // 90. It was the one potion in stock, so the counter falls to 0.
  bed.damageBox().SendMessage("TakeDamage", 60);
  Hold(engine::Key::H, 1);
  EXPECT_EQ(bed.health().healPlayer, 90);
  EXPECT_EQ(manager->textNumberHP->text, "0");
  EXPECT_TRUE(manager->effectHeal->activeSelf());
}

}  // namespace
