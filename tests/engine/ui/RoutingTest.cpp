// Multi-touch routing: each finger belongs to the control it landed on.
#include "UiFixture.h"

namespace ui_test {
namespace {

// Puts a fixed stick on the left and a button on the right, then checks which of them reacts as
// fingers land, slide and lift. Ownership is settled when a finger lands and lasts until it lifts
// or is cancelled, so later positions do not hand it to another control. The jumpDowns and jumps
// counters keep presses and clicks apart, since a press may end without a click. Tests that need
// several touch events inside one tick queue them on the input and then step once.
class RoutingTest : public UiFixture {
 protected:
  RoutingTest() {
    // A base 300 wide has a radius of 150, so the finger at x 450 is exactly at full deflection.
    stick = &MakeJoystick(root(), "Move", Joystick::Mode::Fixed, {}, {300, 300}, {}, {120, 120});
    RectOf(stick->object()).Place({0, 0}, {300, 300}, {300, 300});
    jump = &CountingButton("Jump", {1600, 300}, {200, 200}, jumps);
    jump->onDown.AddListener([this] { ++jumpDowns; });
  }
  Joystick* stick = nullptr;
  Button* jump = nullptr;
  int jumps = 0, jumpDowns = 0;
};

TEST_F(RoutingTest, TwoFingersDriveTwoControlsAtOnce) {
  Down(1, {300, 300});
  Down(2, {1600, 300});
  EXPECT_TRUE(stick->isHeld());
  EXPECT_TRUE(jump->isPressed());
  Move(1, {450, 300});
  EXPECT_NEAR(stick->vector().x, 1.0f, 1e-4f);
  EXPECT_TRUE(jump->isPressed()) << "moving the stick finger does not touch the button";
  Up(2, {1600, 300});
  EXPECT_EQ(jumps, 1);
  EXPECT_TRUE(stick->isHeld());
  Up(1, {450, 300});
  EXPECT_FALSE(stick->isHeld());
  // Lifting the finger clears its owner, so the same id starts afresh on its next touch.
  EXPECT_EQ(world.runtime().Service<EventRouter>()->OwnerOf(1), nullptr);
}

TEST_F(RoutingTest, AFingerKeepsItsControlWhereverItSlides) {
  Down(1, {1600, 300});
  Move(1, {300, 300});  // slides onto the stick
  EXPECT_FALSE(stick->isHeld());
  EXPECT_EQ(world.runtime().Service<EventRouter>()->OwnerOf(1), jump);
  Up(1, {300, 300});
  EXPECT_EQ(jumps, 0) << "released off the button";
  // And the stick's finger never presses the button it passes over.
  Down(2, {300, 300});
  Move(2, {1600, 300});
  EXPECT_FALSE(jump->isPressed());
  EXPECT_TRUE(stick->isHeld());
  Up(2, {1600, 300});
  // The one press is finger 1's; finger 2 passing over the button added none.
  EXPECT_EQ(jumpDowns, 1);
}

TEST_F(RoutingTest, ASecondFingerOnAHeldControlIsSwallowed) {
  Down(1, {1600, 300});
  Down(2, {1620, 320});
  Up(2, {1620, 320});
  // Lifting the second finger neither clicks nor ends the press that the first still holds.
  EXPECT_TRUE(jump->isPressed());
  EXPECT_EQ(jumps, 0);
  Up(1, {1600, 300});
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(jumpDowns, 1);
}

TEST_F(RoutingTest, ATapWithinOneTickStillClicks) {
  world.input().TouchDown(3, Screen({1600, 300}));
  // Both events are queued before the step, so the router must handle a press and its release in a
  // single tick.
  world.input().TouchUp(3, Screen({1600, 300}));
  world.Step();
  EXPECT_EQ(jumpDowns, 1);
  EXPECT_EQ(jumps, 1);
}

TEST_F(RoutingTest, AFingerFromTheGameSideLiftedOverAButtonIsNoTap) {
  Down(1, {1000, 700});
  // Move and lift arrive in one tick, so the touch ends over the button much as a quick tap would.
  // What tells them apart is that this finger landed elsewhere earlier.
  world.input().TouchMove(1, Screen({1600, 300}));
  world.input().TouchUp(1, Screen({1600, 300}));
  world.Step();
  EXPECT_EQ(jumpDowns, 0);
  EXPECT_EQ(jumps, 0);
}

TEST_F(RoutingTest, FingersOnTheUiAreMarkedAndOthersAreNot) {
  auto& router = *world.runtime().Service<EventRouter>();
  Down(1, {1600, 300});
  Down(2, {1000, 700});  // empty screen: the game's, not the UI's
  EXPECT_TRUE(router.IsOverUi(1));
  EXPECT_FALSE(router.IsOverUi(2));
  // Ends the press while the finger is still down, so the lift that follows finds nothing to
  // click.
  router.CancelAll();
  EXPECT_FALSE(jump->isPressed());
  Up(1, {1600, 300});
  EXPECT_EQ(jumps, 0) << "a cancelled press does not click";
}

TEST_F(RoutingTest, UpdatesSeeAUiFingerForTheWholeTickItLiftedIn) {
  // Game code that reads raw touches (a pager turning on any tap) asks the router first.
  struct TapReader : Component {
    // One entry per touch for every Update that sees it.
    std::vector<bool> overUi;
    void Update() override {
      for (const Touch& t : runtime().input().touches())
        overUi.push_back(runtime().Service<EventRouter>()->IsOverUi(t.fingerId));
    }
  };
  TapReader& reader = world.scene().CreateObject("Reader").AddComponent<TapReader>();
  world.input().TouchDown(3, Screen({1600, 300}));
  world.input().TouchUp(3, Screen({1600, 300}));
  world.Step();
  Tap(4, {1000, 700});
  // Finger 3 comes and goes in one tick and gives the single true; the tap of finger 4 on empty
  // screen is seen in two ticks and gives two falses.
  EXPECT_EQ(reader.overUi, (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(world.runtime().Service<EventRouter>()->IsOverUi(3)) << "forgotten on the next tick";
}

TEST_F(RoutingTest, TouchesRouteBeforeAnyUpdateOfTheSameTick) {
  // A component that reads the button in its Update sees the press of this very tick.
  struct Reader : Component {
    Button* button = nullptr;
    bool sawPress = false;
    // Stays true once set, so the check after the step does not depend on the button still being
    // pressed.
    void Update() override { sawPress = sawPress || button->isPressed(); }
  };
  Object& o = world.scene().CreateObject("Reader");
  Reader& reader = o.AddComponent<Reader>();
  reader.button = jump;
  world.input().TouchDown(1, Screen({1600, 300}));
  // A single step: if updates ran before routing, the reader would miss the press.
  world.Step();
  EXPECT_TRUE(reader.sawPress);
}

}  // namespace
}  // namespace ui_test
