// The pilot's fingers on real controls: a held stick reads the push asked
// for (whatever the screen's scale and the stick's reach), a free stick's base
// comes to where the thumb landed, a tap presses and clicks a button once,
// and a finger that landed while its stick was hidden is put down again.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiFactory.h"
#include "game/autoplay/PilotThumbs.h"
#include "harness/TestWorld.h"

namespace {

using engine::Vec2;
using game::PilotThumbs;
namespace ui = engine::ui;

struct Thumbs : ::testing::Test {
  Thumbs() {
    world.runtime().device().SetScreenSize(1280, 720);  // the canvas is scaled by 2/3
    canvas = &ui::MakeCanvas(world.scene(), "Canvas");
  }
  ui::Joystick& Stick(ui::Joystick::Mode mode, float handleRange = 1) {
    ui::Joystick& s = ui::MakeJoystick(canvas->object(), "Stick", mode, {}, {200, 200}, {}, {80, 80});
    ui::RectOf(s.object()).Place({0, 0}, {500, 400}, {600, 600});
    s.handleRange = handleRange;
    return s;
  }
  // One tick with the thumbs' touches of this tick.
  void Tick() {
    world.Step();
    thumbs.BeginTick();
  }
  testing_support::TestWorld world;
  ui::Canvas* canvas = nullptr;
  PilotThumbs thumbs{world.input()};
};

struct PushCase {
  Vec2 push;
  float handleRange;
};

class HeldStick : public Thumbs, public ::testing::WithParamInterface<PushCase> {};

TEST_P(HeldStick, ReadsThePushAskedFor) {
  const PushCase c = GetParam();
  ui::Joystick& stick = Stick(ui::Joystick::Mode::Fixed, c.handleRange);
  Tick();
  ASSERT_TRUE(thumbs.Hold(PilotThumbs::kFireFinger, stick, c.push));  // lands on the centre
  Tick();
  EXPECT_TRUE(stick.isHeld());
  EXPECT_LT(stick.vector().Length(), 0.02f);
  thumbs.Hold(PilotThumbs::kFireFinger, stick, c.push);
  Tick();
  EXPECT_NEAR(stick.vector().x, c.push.x, 0.02f);
  EXPECT_NEAR(stick.vector().y, c.push.y, 0.02f);
  thumbs.Release(PilotThumbs::kFireFinger);
  Tick();
  EXPECT_FALSE(stick.isHeld());
}

INSTANTIATE_TEST_SUITE_P(Pushes, HeldStick,
                         ::testing::Values(PushCase{{1, 0}, 1}, PushCase{{0, -1}, 1}, PushCase{{-0.6f, 0.8f}, 1},
                                           PushCase{{0.5f, 0}, 0.5f}, PushCase{{0, 0.7f}, 2}));

TEST_F(Thumbs, AFreeStickPushesFromWhereTheThumbLanded) {
  ui::Joystick& stick = Stick(ui::Joystick::Mode::Free);
  Tick();
  thumbs.Hold(PilotThumbs::kMoveFinger, stick, {-1, 0});
  Tick();
  for (int i = 0; i < 3; ++i) {
    thumbs.Hold(PilotThumbs::kMoveFinger, stick, {-1, 0});
    Tick();
  }
  EXPECT_NEAR(stick.vector().x, -1, 0.02f);
  EXPECT_NEAR(stick.vector().y, 0, 0.02f);
}

TEST_F(Thumbs, ATapPressesAndClicksOnceAndNeedsTheControlOnScreen) {
  ui::Button& button = ui::MakeButton(canvas->object(), "Jump", {});
  ui::RectOf(button.object()).Place({1, 0}, {-200, 200}, {160, 160});
  int downs = 0, clicks = 0;
  button.onDown.AddListener([&downs] { ++downs; });
  button.onClick.AddListener([&clicks] { ++clicks; });
  Tick();
  EXPECT_TRUE(thumbs.Tap(button.object()));
  EXPECT_FALSE(thumbs.Tap(button.object()));  // the tap finger is down for this tick
  Tick();
  EXPECT_EQ(downs, 1);
  Tick();
  EXPECT_EQ(clicks, 1);
  button.object().SetActive(false);
  EXPECT_FALSE(thumbs.Tap(button.object()));
}

TEST_F(Thumbs, AFingerThatLandedOnAHiddenStickIsPutDownAgain) {
  ui::Joystick& stick = Stick(ui::Joystick::Mode::Fixed);
  Tick();
  thumbs.Hold(PilotThumbs::kFireFinger, stick, {});
  stick.object().SetActive(false);  // the HUD slid away under the thumb
  Tick();
  stick.object().SetActive(true);
  for (int i = 0; i < 3; ++i) {
    thumbs.Hold(PilotThumbs::kFireFinger, stick, {1, 0});
    Tick();
  }
  EXPECT_TRUE(stick.isHeld());
  EXPECT_NEAR(stick.vector().x, 1, 0.02f);
}

}  // namespace
