// Touch sticks: vectors, the free stick's base, reports, and key/pad driving.
#include <string>
#include <vector>

#include "UiFixture.h"

namespace ui_test {
namespace {

// Feeds touches, keys and pad states into one joystick and checks both its current vector and the
// order of the events it raised. Stick() builds the joystick and hooks its three events to append
// to log, so a test can compare a whole gesture as one list. The key and pad tests set the input
// first, call Step() so the stick takes it in, and then read the result. StickVectorTest reuses
// the same fixture for a table of finger offsets.
class JoystickTest : public UiFixture {
 protected:
  Joystick& Stick(Joystick::Mode mode) {
    Joystick& s = MakeJoystick(root(), "Stick", mode, {}, {200, 200}, {}, {80, 80});
    RectOf(s.object()).Place({0, 0}, {400, 400}, {600, 600});
    s.onStart.AddListener([this] { log.push_back("start"); });
    s.onMove.AddListener([this](Vec2 v) {
      // The cast cuts towards zero instead of rounding, so a diagonal of 0.7071 is logged as 70.
      log.push_back("move " + std::to_string(static_cast<int>(v.x * 100)) + "," +
                    std::to_string(static_cast<int>(v.y * 100)));
    });
    s.onEnd.AddListener([this] { log.push_back("end"); });
    return s;
  }
  std::vector<std::string> log;
};

struct VectorCase {
  Vec2 offset;  // from the base's centre, canvas units (radius 100)
  float deadZone;
  Joystick::Axis axis;
  // Length at most 1, with y pointing up as on the canvas.
  Vec2 expected;
};

class StickVectorTest : public JoystickTest, public ::testing::WithParamInterface<VectorCase> {};

TEST_P(StickVectorTest, OffsetBecomesANormalisedVector) {
  const VectorCase& c = GetParam();
  Joystick& s = Stick(Joystick::Mode::Fixed);
  s.deadZone = c.deadZone;
  s.axis = c.axis;
  // The press lands on the base's centre, so the vector read after the move comes from the case's
  // offset alone.
  Down(1, {400, 400});
  Move(1, Vec2{400, 400} + c.offset);
  EXPECT_NEAR(s.vector().x, c.expected.x, 1e-4f);
  EXPECT_NEAR(s.vector().y, c.expected.y, 1e-4f);
  // Holds for every case, including the finger 500 units out; the small margin allows for float
  // rounding.
  EXPECT_LE(s.vector().Length(), 1.0f + 1e-5f);
}

// An offset is divided by the radius of 100 and cut to length 1: {300, 400} gives {3, 4}, which
// shortens to {0.6, 0.8}. {10, 10} has length 0.14, under the dead zone of 0.2, so it gives zero.
// A single-axis stick drops the other component and leaves the kept one unscaled.
INSTANTIATE_TEST_SUITE_P(
    Offsets, StickVectorTest,
    ::testing::Values(VectorCase{{50, 0}, 0, Joystick::Axis::Both, {0.5f, 0}},
                      VectorCase{{0, -100}, 0, Joystick::Axis::Both, {0, -1}},
                      VectorCase{
                          {300, 400}, 0, Joystick::Axis::Both, {0.6f, 0.8f}},  // beyond the rim: length 1
                      VectorCase{{-30, 40}, 0, Joystick::Axis::Both, {-0.3f, 0.4f}},
                      VectorCase{{10, 10}, 0.2f, Joystick::Axis::Both, {0, 0}},  // inside the dead zone
                      VectorCase{{30, 80}, 0, Joystick::Axis::Horizontal, {0.3f, 0}},
                      VectorCase{{30, 80}, 0, Joystick::Axis::Vertical, {0, 0.8f}}));

TEST_F(JoystickTest, FixedStickReportsStartMovesAndEnd) {
  Joystick& s = Stick(Joystick::Mode::Fixed);
  Down(1, {450, 400});  // off-centre: the first vector comes at once
  Move(1, {450, 400});  // no change, no report
  Move(1, {400, 300});
  Up(1, {400, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"start", "move 50,0", "move 0,-100", "end"}));
  EXPECT_EQ(s.vector(), Vec2{});
  // The knob sits at the vector times the radius and returns when released.
  EXPECT_EQ(s.handle->transform().localPosition(), Vec2{});
}

TEST_F(JoystickTest, FreeStickAppearsWhereTheThumbLands) {
  Joystick& s = Stick(Joystick::Mode::Free);
  world.Step();
  EXPECT_FALSE(s.background->activeSelf()) << "hidden between touches";
  // Inside the 600-unit touch area, which spans 100 to 700 both ways, but away from its centre at
  // (400, 400), so a base that stayed put would fail the next checks.
  Down(1, {250, 550});
  EXPECT_TRUE(s.background->activeSelf());
  EXPECT_NEAR(RectOf(*s.background.get()).CanvasBounds().center().x, 250, 1e-3f);
  EXPECT_NEAR(RectOf(*s.background.get()).CanvasBounds().center().y, 550, 1e-3f);
  EXPECT_EQ(s.vector(), Vec2{}) << "the landing point is the centre";
  Move(1, {250, 500});
  EXPECT_NEAR(s.vector().y, -0.5f, 1e-4f);
  // The vector of -0.5 times the radius of 100.
  EXPECT_NEAR(s.handle->transform().localPosition().y, -50, 1e-3f);
  Up(1, {250, 500});
  EXPECT_FALSE(s.background->activeSelf());
  // Landing logs a start but no move, because the vector is still zero there.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "move 0,-50", "end"}));
}

TEST_F(JoystickTest, ContinuousStickReportsEveryTickWhileHeld) {
  Joystick& s = Stick(Joystick::Mode::Fixed);
  s.continuous = true;
  Down(1, {500, 400});
  world.Step(2);
  Move(1, {400, 500});
  Up(1, {400, 500});
  // The first "move 100,0" comes with the press and the other two from the two ticks in which the
  // finger rests.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "move 100,0", "move 100,0", "move 100,0", "move 0,100",
                                           "end"}));
}

TEST_F(JoystickTest, KeysAndPadDriveABoundStick) {
  Joystick& s = Stick(Joystick::Mode::Fixed);
  s.binding = Action::Move;
  world.input().KeyDown(Key::D);
  world.Step();
  EXPECT_TRUE(s.isHeld());
  EXPECT_EQ(s.vector(), (Vec2{1, 0}));
  // D is still down, so both keys count and the diagonal is brought back to length 1.
  world.input().KeyDown(Key::W);
  world.Step();
  EXPECT_NEAR(s.vector().x, 0.7071f, 1e-3f);
  EXPECT_NEAR(s.vector().y, 0.7071f, 1e-3f);
  world.input().KeyUp(Key::D);
  // Both keys go up before the step, so the stick ends at once without a move for a single
  // remaining key.
  world.input().KeyUp(Key::W);
  world.Step();
  EXPECT_FALSE(s.isHeld());

  // The pad's left stick, past its dead zone.
  world.input().SetPadSticks({0.1f, 0.1f}, {});
  world.Step();
  EXPECT_FALSE(s.isHeld());
  world.input().SetPadSticks({-0.6f, 0}, {});
  world.Step();
  EXPECT_NEAR(s.vector().x, -0.6f, 1e-4f);
  world.input().SetPadSticks({}, {});
  world.Step();
  // Adding W changes the vector within the same hold, so no second start is logged. The pad at 0.1
  // leaves no trace between the two holds.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "move 100,0", "move 70,70", "end", "start", "move -60,0",
                                           "end"}));
}

TEST_F(JoystickTest, TouchControlsHideWhileThePadIsInUseButStillAnswerIt) {
  // The group sits on the root, so its hiding covers the stick made below it.
  Group& hud = root().AddComponent<Group>();
  hud.hideWhilePadInUse = true;
  Joystick& s = Stick(Joystick::Mode::Fixed);
  s.binding = Action::Fire;
  world.input().PadButtonDown(PadButton::RightShoulder);
  world.Step();
  EXPECT_TRUE(s.isHeld());
  DrawList list;
  canvas->Draw(list);
  EXPECT_TRUE(list.commands().empty()) << "nothing drawn while the pad plays";
  Down(2, {400, 400});  // a touch ends pad mode again
  world.input().PadButtonUp(PadButton::RightShoulder);
  world.Step();
  // The list was empty after the first draw, so whatever it holds now comes from this one.
  canvas->Draw(list);
  EXPECT_FALSE(list.commands().empty());
}

}  // namespace
}  // namespace ui_test
