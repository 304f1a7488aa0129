// The intro figures: which one shows, and the walk that hands over to the camera.
#include <gtest/gtest.h>

#include "game/level/PlayerMoveIntro.h"
#include "game/level/SetPlayerIntro.h"
#include "harness/TestWorld.h"

namespace {

// FigureOf turns a character number counted from 1 into a figure index counted from 0, so 1 gives
// 0 and 2 gives 1. A character without a figure gives -1, which must not be used as an index.
TEST(IntroFiguresTest, TheEquippedCharacterPicksItsFigure) {
  EXPECT_EQ(game::SetPlayerIntro::FigureOf(1), 0);
  EXPECT_EQ(game::SetPlayerIntro::FigureOf(2), 1);
  EXPECT_EQ(game::SetPlayerIntro::FigureOf(3), -1) << "the third character has no figure";
}

TEST(IntroFiguresTest, TheFigureWalksPastTheAnchorThenTheCameraMoveStarts) {
  testing_support::TestWorld world;
  auto& s = world.scene();
  engine::Object& player = s.CreateObject("player");
  engine::Object& anchor = s.CreateObject("anchor");
  anchor.transform().SetPosition({3, 0});
  engine::Object& intro = s.CreateObject("camera intro");
  intro.SetActive(false);
  engine::Object& ready = s.CreateObject("ready");
  auto& walk = s.CreateObject("figure").AddComponent<game::PlayerMoveIntro>();
  walk.player = &player;
  walk.cameraAnchor = &anchor;
  walk.cameraIntro = &intro;
  walk.ready = &ready;
  // The references are set before this first step because the player is already hidden by the end
  // of it.
  world.Step();
  EXPECT_FALSE(player.activeSelf()) << "the real player waits hidden";
  world.StepSeconds(2.2);  // 4.4 units at 2 units/s: not yet 4.5
  EXPECT_TRUE(walk.walking);
  EXPECT_FALSE(intro.activeSelf());
  // In all 2.3 s at 2 units/s make 4.6 units, past the 4.5 mark, which lies 1.5 beyond the anchor
  // at x = 3.
  world.StepSeconds(0.1);
  EXPECT_FALSE(walk.walking);
  EXPECT_TRUE(intro.activeSelf());
  float stoppedAt = walk.transform().position().x;
  // A figure still walking would gain 2 units in this second.
  world.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(walk.transform().position().x, stoppedAt);
  walk.OnBecameVisible();
  EXPECT_FALSE(ready.activeSelf());
}

}  // namespace
