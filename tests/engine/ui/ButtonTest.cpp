// Button hit-testing and states: where a touch counts, what a disabled or
// non-interactable button does, and which of overlapping controls wins.
#include "UiFixture.h"

namespace ui_test {
namespace {

class ButtonTest : public UiFixture {};

TEST_F(ButtonTest, ClickNeedsTheFingerToLiftOverTheButton) {
  int clicks = 0, downs = 0, ups = 0;
  Button& b = CountingButton("B", {400, 400}, {200, 100}, clicks);
  b.onDown.AddListener([&] { ++downs; });
  b.onUp.AddListener([&] { ++ups; });

  Tap(1, {450, 420});
  EXPECT_EQ(clicks, 1);
  Tap(1, {520, 400});  // just outside the right edge (300..500)
  EXPECT_EQ(clicks, 1);

  // Pressed, dragged off: not pressed any more, and lifting there is no click.
  Down(1, {400, 400});
  EXPECT_TRUE(b.isPressed());
  EXPECT_EQ(b.state(), Button::State::Pressed);
  Move(1, {700, 400});
  EXPECT_FALSE(b.isPressed());
  Up(1, {700, 400});
  EXPECT_EQ(clicks, 1);
  // Dragging back on before lifting clicks.
  Down(1, {400, 400});
  Move(1, {700, 400});
  Move(1, {410, 410});
  Up(1, {410, 410});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(downs, 3) << "the tap beside the button pressed nothing";
  EXPECT_EQ(ups, 3);
}

TEST_F(ButtonTest, DisabledButtonsSwallowTouchesWithoutClicking) {
  int below = 0, top = 0;
  CountingButton("Below", {400, 400}, {400, 400}, below);
  Button& b = CountingButton("Top", {400, 400}, {200, 200}, top);

  b.interactable = false;
  world.Step();
  EXPECT_EQ(b.state(), Button::State::Disabled);
  Tap(1, {400, 400});
  EXPECT_EQ(top, 0);
  EXPECT_EQ(below, 0) << "a disabled button still covers what lies below it";
  EXPECT_TRUE(b.targetGraphic->stateTint == b.disabledColor);

  // A group above that is not interactable disables the button the same way.
  b.interactable = true;
  Group& g = root().AddComponent<Group>();
  g.interactable = false;
  world.Step();
  EXPECT_EQ(b.state(), Button::State::Disabled);
  Tap(1, {400, 400});
  EXPECT_EQ(top, 0);

  // A group that lets touches through sends them to the control below.
  g.interactable = true;
  Group& own = b.object().AddComponent<Group>();
  own.blocksRaycasts = false;
  Tap(1, {400, 400});
  EXPECT_EQ(top, 0);
  EXPECT_EQ(below, 1);
}

TEST_F(ButtonTest, LosingInteractabilityWhilePressedCancelsTheClick) {
  int clicks = 0;
  Button& b = CountingButton("B", {400, 400}, {200, 200}, clicks);
  Down(1, {400, 400});
  b.interactable = false;
  world.Step();
  b.interactable = true;
  Up(1, {400, 400});
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, HiddenPressedButtonForgetsItsPress) {
  int clicks = 0;
  Button& b = CountingButton("B", {400, 400}, {200, 200}, clicks);
  Down(1, {400, 400});
  b.object().SetActive(false);
  world.Step();
  b.object().SetActive(true);
  Up(1, {400, 400});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b.isPressed());
  // The finger stayed on the UI until it lifted; the next tap works.
  Tap(2, {400, 400});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AlphaHitTestingIgnoresTheCornersOfARoundButton) {
  int clicks = 0;
  Button& b = CountingButton("Round", {400, 400}, {200, 200}, clicks, Picture::Of(Shape::Oval({1, 1, 1, 1})));
  b.targetGraphic->alphaHitTestMinimumThreshold = 0.5f;
  Tap(1, {310, 310});  // inside the square, outside the disc
  EXPECT_EQ(clicks, 0);
  Tap(1, {460, 460});  // inside the disc (radius 100, distance 85)
  EXPECT_EQ(clicks, 1);

  // Transparent parts do not count either: a ring with a see-through middle.
  b.targetGraphic->picture = Picture::Of(Shape::Oval({1, 1, 1, 0}).Outlined({1, 1, 1, 1}, 20));
  Tap(1, {400, 400});
  EXPECT_EQ(clicks, 1);
  Tap(1, {400, 490});
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TopmostControlWinsAcrossSiblingsAndCanvases) {
  int first = 0, second = 0, overlay = 0;
  CountingButton("First", {400, 400}, {200, 200}, first);
  CountingButton("Second", {450, 400}, {200, 200}, second);  // later sibling: drawn on top
  Tap(1, {460, 400});
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);

  Canvas& top = MakeCanvas(world.scene(), "Overlay", 5);
  Button& o = MakeButton(top.object(), "Over", {});
  RectOf(o.object()).Place({0, 0}, {400, 400}, {100, 100});
  o.onClick.AddListener([&] { ++overlay; });
  Tap(1, {420, 400});
  EXPECT_EQ(overlay, 1);
  EXPECT_EQ(second, 1) << "the covered button heard nothing";
  // Outside the overlay's button the lower canvas still answers.
  Tap(1, {540, 400});
  EXPECT_EQ(second, 2);
}

TEST_F(ButtonTest, LabelsAndMaskedPartsDoNotTakeTouches) {
  int clicks = 0;
  CountingButton("Under", {400, 400}, {400, 400}, clicks);
  // A text over the button lets the touch through.
  Text& label = MakeText(root(), "Caption", "Press", 40);
  RectOf(label.object()).Place({0, 0}, {400, 400}, {300, 100});
  Tap(1, {400, 400});
  EXPECT_EQ(clicks, 1);

  // A button inside a mask only counts within the mask.
  int masked = 0;
  RectTransform& view = MakeElement(root(), "View");
  view.Place({0, 0}, {1000, 400}, {200, 200});
  view.object().AddComponent<RectMask>();
  Button& inside = MakeButton(view.object(), "Wide", {});
  RectOf(inside.object()).Place({0.5f, 0.5f}, {0, 0}, {600, 100});
  inside.onClick.AddListener([&] { ++masked; });
  Tap(1, {1050, 400});
  EXPECT_EQ(masked, 1);
  Tap(1, {1250, 400});  // on the button, outside the mask
  EXPECT_EQ(masked, 1);
}

TEST_F(ButtonTest, PictureSwapShowsTheStatePictures) {
  int clicks = 0;
  Picture normal = Picture::Of(Shape::Box(Color::Hex(0x336699)));
  Button& b = CountingButton("B", {400, 400}, {200, 200}, clicks, normal);
  b.transition = Button::Transition::PictureSwap;
  b.pressedPicture = Picture::Of(Shape::Box(Color::Hex(0x112233)));
  b.disabledPicture = Picture::Of(Shape::Box(Color::Hex(0x777777)));
  world.Step();
  EXPECT_EQ(&b.targetGraphic->shownPicture(), &b.targetGraphic->picture);
  Down(1, {400, 400});
  EXPECT_EQ(&b.targetGraphic->shownPicture(), &*b.pressedPicture);
  Up(1, {400, 400});
  b.interactable = false;
  world.Step();
  EXPECT_EQ(&b.targetGraphic->shownPicture(), &*b.disabledPicture);
  // The game may change the image's own picture at any time; it shows when normal.
  b.interactable = true;
  b.targetGraphic->picture = Picture::Of(Shape::Box(Color::Hex(0xff0000)));
  world.Step();
  EXPECT_EQ(b.targetGraphic->shownPicture().shapes[0].fill, Color::Hex(0xff0000));
}

}  // namespace
}  // namespace ui_test
