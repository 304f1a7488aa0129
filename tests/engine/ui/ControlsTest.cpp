// Sliders, toggles and buttons driven by their key and pad bindings.
#include <vector>

#include "UiFixture.h"

namespace ui_test {
namespace {

class ControlsTest : public UiFixture {};

TEST_F(ControlsTest, SliderFollowsTheFingerWithinItsRange) {
  Slider& s = MakeSlider(root(), "Volume", {}, {}, {}, {40, 40});
  RectOf(s.object()).Place({0, 0}, {600, 300}, {400, 40});  // x from 400 to 800
  std::vector<float> heard;
  s.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  // Touching down already sets the value, without a move: (500 - 400) / 400 = 0.25.
  Down(1, {500, 300});
  EXPECT_NEAR(s.value(), 0.25f, 1e-4f);
  // The finger stays captured after leaving the slider, and positions beyond the ends are clamped
  // to 1 and 0.
  Move(1, {1200, 320});  // past the end
  EXPECT_FLOAT_EQ(s.value(), 1.0f);
  Move(1, {100, 320});
  EXPECT_FLOAT_EQ(s.value(), 0.0f);
  Up(1, {100, 320});
  // One notification for the touch and one for each move; lifting at the same place adds none.
  ASSERT_EQ(heard.size(), 3u);
  // The fill and the handle follow the value.
  s.SetValueWithoutNotify(0.75f);
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_FLOAT_EQ(RectOf(*s.fill.get()).anchorMax.x, 0.75f);
  // 400 + 0.75 * 400 = 700, so the handle's centre travels the slider's full width, not a width
  // shortened by its own 40 units.
  EXPECT_NEAR(RectOf(*s.handle.get()).CanvasBounds().center().x, 700, 1e-3f);
}

TEST_F(ControlsTest, SliderValuesAreClampedAndSnapped) {
  Slider& s = MakeSlider(root(), "Count", {}, {}, {}, {40, 40});
  s.minValue = 1;
  s.maxValue = 5;
  s.wholeNumbers = true;
  s.SetValue(3.4f);
  EXPECT_FLOAT_EQ(s.value(), 3);
  s.SetValue(99);
  EXPECT_FLOAT_EQ(s.value(), 5);
  // NaN compares false with everything, so it can slip through an ordinary clamp and needs its own
  // handling.
  s.SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(s.value(), 1) << "a broken value falls back to the minimum";
  EXPECT_FLOAT_EQ(s.normalizedValue(), 0);
}

TEST_F(ControlsTest, DisabledSliderIgnoresTheFinger) {
  Slider& s = MakeSlider(root(), "Volume", {}, {}, {}, {40, 40});
  RectOf(s.object()).Place({0, 0}, {600, 300}, {400, 40});
  s.interactable = false;
  // On an enabled slider this tap would give (700 - 400) / 400 = 0.75, so a value of 0 shows that
  // it was ignored.
  Tap(1, {700, 300});
  EXPECT_FLOAT_EQ(s.value(), 0);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndSlidesItsKnob) {
  Toggle& t = MakeToggle(root(), "Music", {}, {}, {40, 40}, 20);
  RectOf(t.object()).Place({0, 0}, {300, 300}, {120, 60});
  std::vector<bool> heard;
  t.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  world.Step();
  // The travel of 20 is applied to both sides of the centre: off is -20 and on is 20.
  EXPECT_FLOAT_EQ(t.knob->transform().localPosition().x, -20);
  Tap(1, {300, 300});
  EXPECT_TRUE(t.isOn());
  EXPECT_FLOAT_EQ(t.knob->transform().localPosition().x, 20);
  Tap(1, {300, 300});
  EXPECT_FALSE(t.isOn());
  // With false as the second argument the listeners are not called, so the list below holds the
  // two taps alone.
  t.SetIsOn(true, false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  t.interactable = false;
  Tap(1, {300, 300});
  // The toggle was left on by SetIsOn, and the tap on the disabled control must not flip it.
  EXPECT_TRUE(t.isOn());
}

// The code holds either a Key or a PadButton as an int, and isKey says which one to cast it back
// to. The two must agree, or the test presses some other control.
struct BindingCase {
  Action action;
  bool isKey;
  int code;
};

class ButtonBindingTest : public ControlsTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(ButtonBindingTest, BoundKeyOrPadButtonPressesAndClicks) {
  const BindingCase& c = GetParam();
  int downs = 0, clicks = 0;
  Button& b = CountingButton("B", {300, 300}, {100, 100}, clicks);
  b.binding = c.action;
  b.onDown.AddListener([&] { ++downs; });
  // Input is only queued here; the step lets the button see the change, so each call is one tick
  // with one edge.
  auto press = [&](bool down) {
    if (c.isKey)
      down ? world.input().KeyDown(Key(c.code)) : world.input().KeyUp(Key(c.code));
    else
      down ? world.input().PadButtonDown(PadButton(c.code)) : world.input().PadButtonUp(PadButton(c.code));
    world.Step();
  };
  press(true);
  EXPECT_TRUE(b.isPressed()) << ActionName(c.action);
  // Three more ticks with the key held must not add to the counts, so downs is still one after the
  // release.
  world.Step(3);  // holding is one press
  press(false);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(clicks, 1);
  b.interactable = false;
  press(true);
  press(false);
  EXPECT_EQ(clicks, 1) << "a disabled button ignores its binding";
}

// Six actions, each once by key and once by pad button. The test sets no bindings itself, so a
// changed default layout has to be changed here too.
INSTANTIATE_TEST_SUITE_P(DefaultLayout, ButtonBindingTest,
                         ::testing::Values(BindingCase{Action::Jump, true, int(Key::Space)},
                                           BindingCase{Action::Jump, false, int(PadButton::South)},
                                           BindingCase{Action::Grenade, true, int(Key::G)},
                                           BindingCase{Action::Grenade, false, int(PadButton::West)},
                                           BindingCase{Action::Skill, true, int(Key::Q)},
                                           BindingCase{Action::Skill, false, int(PadButton::North)},
                                           BindingCase{Action::Heal, true, int(Key::H)},
                                           BindingCase{Action::Heal, false, int(PadButton::LeftShoulder)},
                                           BindingCase{Action::SwitchGun, true, int(Key::Tab)},
                                           BindingCase{Action::SwitchGun, false, int(PadButton::East)},
                                           BindingCase{Action::Back, true, int(Key::Escape)},
                                           BindingCase{Action::Back, false, int(PadButton::Start)}));

TEST_F(ControlsTest, BindingsCanBeChanged) {
  ControlBindings& bindings = ControlBindings::Of(world.runtime());
  bindings.Clear(Action::Jump);
  bindings.BindKey(Action::Jump, Key::W);
  // Space stays down for the rest of the test, so what makes Jump held further on can only be W.
  world.input().KeyDown(Key::Space);
  EXPECT_FALSE(bindings.Held(Action::Jump, world.input()));
  world.input().KeyDown(Key::W);
  EXPECT_TRUE(bindings.Held(Action::Jump, world.input()));
  EXPECT_TRUE(bindings.Pressed(Action::Jump, world.input()));
  world.Step();
  // W is still down; the step ended the tick in which it went down, and with it the edge.
  EXPECT_FALSE(bindings.Pressed(Action::Jump, world.input())) << "pressed is this tick's edge only";
}

}  // namespace
}  // namespace ui_test
