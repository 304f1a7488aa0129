// SDL events become the runtime's input and device notices: the mouse is
// finger 0, touch fingers get small ids, keys and gamepad buttons map, the
// back key presses Back, and window/app events pause, resume and quit.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Platform.h"
#include "harness/TestWorld.h"

namespace {

using engine::AppEvent;
using engine::Key;
using engine::PadButton;
using engine::TouchPhase;

// Hands hand-made SDL events straight to the platform's Handle, so no test here has to open a
// window or pump SDL's queue. The 1000 x 500 screen is what the expected touch pixels are worked
// out from, so changing it breaks those numbers.
struct PlatformFixture : ::testing::Test {
  testing_support::TestWorld world;
  engine::Platform platform;
  std::vector<AppEvent> events;
  void SetUp() override {
    world.runtime().device().SetScreenSize(1000, 500);
    // Notices are kept in the order they arrive, so a test can compare the whole sequence and
    // catch a doubled or missing one.
    world.runtime().device().AddAppListener([this](AppEvent e) { events.push_back(e); });
  }
  void Send(SDL_Event e) { platform.Handle(e, world.runtime()); }
  engine::Input& input() { return world.input(); }
};

// SDL_Event is a union, so only the member matching `type` may be filled. `state` is the mask of
// held buttons and is used for motion only; button events are for the left button.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 state = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = state;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}

// `x` and `y` are shares of the screen from 0 to 1, not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// With `sym` left unknown, a key can only be recognised by its scancode. A nonzero `repeat` marks
// the auto-repeat of a key held down.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, SDL_Keycode sym = SDLK_UNKNOWN, int repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = sym;
  e.key.repeat = static_cast<Uint8>(repeat);
  return e;
}

SDL_Event Window(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

TEST_F(PlatformFixture, MouseIsFingerZeroAndTouchesGetSmallIds) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  Send(Mouse(SDL_MOUSEMOTION, 30, 40, SDL_BUTTON_LMASK));
  Send(Mouse(SDL_MOUSEMOTION, 99, 99));  // no button held: not a drag
  const auto* mouse = input().FindTouch(0);
  ASSERT_TRUE(mouse);
  EXPECT_EQ(mouse->position, (engine::Vec2{30, 40}));
  EXPECT_EQ(mouse->startPosition, (engine::Vec2{10, 20}));

  // SDL's finger ids can be any number; the small ids start at 1 because 0 is the mouse. On the
  // 1000 x 500 screen (0.1, 0.2) becomes (100, 100).
  Send(Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERDOWN, 9002, 0.1f, 0.2f));
  ASSERT_TRUE(input().FindTouch(1));
  ASSERT_TRUE(input().FindTouch(2));
  EXPECT_EQ(input().FindTouch(1)->position, (engine::Vec2{500, 250}));  // normalised → pixels
  EXPECT_EQ(input().FindTouch(2)->position, (engine::Vec2{100, 100}));
  Send(Finger(SDL_FINGERUP, 7001, 0.5f, 0.5f));
  EXPECT_EQ(input().FindTouch(1)->phase, TouchPhase::Ended);
  // An ended touch can still be found until the tick is over, so its id comes free only after this
  // step. The step also turns the unmoved second finger Stationary.
  world.Step();
  // The freed id goes to the next finger to land; the one still down keeps its id.
  Send(Finger(SDL_FINGERDOWN, 5003, 0.9f, 0.9f));
  EXPECT_EQ(input().FindTouch(1)->position, (engine::Vec2{900, 450}));
  EXPECT_EQ(input().FindTouch(2)->phase, TouchPhase::Stationary);

  // Mouse events SDL makes up from touches are not a second finger.
  SDL_Event fake = Mouse(SDL_MOUSEBUTTONUP, 1, 1);
  // The left button is still down from the first event, so if this release were taken for a real
  // one, touch 0 would end.
  fake.button.which = SDL_TOUCH_MOUSEID;
  Send(fake);
  EXPECT_NE(input().FindTouch(0)->phase, TouchPhase::Ended);
}

TEST_F(PlatformFixture, KeysMapAndTheBackKeyPressesBack) {
  struct Case {
    SDL_Scancode code;
    Key key;
  };
  const Case cases[] = {{SDL_SCANCODE_LEFT, Key::Left},
                        {SDL_SCANCODE_SPACE, Key::Space},
                        {SDL_SCANCODE_J, Key::J},
                        {SDL_SCANCODE_KP_ENTER, Key::Enter},
                        {SDL_SCANCODE_2, Key::Num2}};
  // Press and release fall in the same tick, so GetKeyDown has to be read before the release is
  // sent.
  for (const auto& c : cases) {
    Send(KeyEvent(SDL_KEYDOWN, c.code));
    EXPECT_TRUE(input().GetKeyDown(c.key));
    Send(KeyEvent(SDL_KEYUP, c.code));
    EXPECT_FALSE(input().GetKey(c.key));
  }
  EXPECT_FALSE(world.runtime().device().backPressed());
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
  EXPECT_TRUE(world.runtime().device().backPressed());
  EXPECT_TRUE(input().GetKey(Key::Escape));
  // The step clears the back press; without it the check after the repeat would still see the
  // first one.
  world.Step();
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 1));  // held down: no second press
  EXPECT_FALSE(world.runtime().device().backPressed());
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK));  // the phone's back key
  EXPECT_TRUE(world.runtime().device().backPressed());
}

TEST_F(PlatformFixture, DesktopKeysAreTakenByTheWindowAndNeverReachTheGame) {
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11));
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11, SDLK_UNKNOWN, 1));  // held: not a second press
  Send(KeyEvent(SDL_KEYUP, SDL_SCANCODE_F11));
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F12));
  Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F3));
  // Five events leave three entries, in the order pressed: the repeat and the release of F11 add
  // none.
  std::vector<engine::DesktopKey> expected = {engine::DesktopKey::Fullscreen, engine::DesktopKey::Screenshot,
                                              engine::DesktopKey::Overlay};
  EXPECT_EQ(platform.TakeDesktopKeys(), expected);
  EXPECT_TRUE(platform.TakeDesktopKeys().empty()) << "each press is answered once";
  // No step has run since the presses, so a key that had leaked through would still read as down
  // here.
  for (int k = 0; k < static_cast<int>(Key::Count); ++k)
    EXPECT_FALSE(input().GetKeyDown(static_cast<Key>(k))) << "key " << k;
}

TEST_F(PlatformFixture, GamepadButtonsSticksAndBack) {
  SDL_Event b{};
  b.type = SDL_CONTROLLERBUTTONDOWN;
  b.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  Send(b);
  EXPECT_TRUE(input().GetPadButtonDown(PadButton::South));
  EXPECT_TRUE(input().padInUse());
  b.cbutton.button = SDL_CONTROLLER_BUTTON_BACK;
  Send(b);
  EXPECT_TRUE(world.runtime().device().backPressed());

  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // SDL's vertical stick axis grows downwards, so a full push up is negative; it is flipped and
  // scaled to +1.
  axis.caxis.value = -32767;  // pushed up
  Send(axis);
  EXPECT_FLOAT_EQ(input().padLeftStick().y, 1.0f);
  axis.caxis.axis = SDL_CONTROLLER_AXIS_RIGHTX;
  // About 0.09 of full travel, which must read as exactly 0.
  axis.caxis.value = 3000;  // inside the dead zone
  Send(axis);
  EXPECT_FLOAT_EQ(input().padRightStick().x, 0.0f);

  // A pad that cannot be opened does not count as connected.
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  // For an added device `which` is a device index, and no pad is expected at 99, so opening it
  // fails.
  added.cdevice.which = 99;
  Send(added);
  EXPECT_FALSE(input().padConnected());
}

TEST_F(PlatformFixture, WindowAndAppEventsPauseResumeAndQuit) {
  Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  // Losing focus has already paused the app, so minimising only sets the minimised flag. In the
  // same way the restore and the regained focus below give one Resume between them.
  Send(Window(SDL_WINDOWEVENT_MINIMIZED));  // already paused: no second notice
  EXPECT_TRUE(platform.minimised());
  Send(Window(SDL_WINDOWEVENT_RESTORED));
  Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  SDL_Event bg{};
  bg.type = SDL_APP_WILLENTERBACKGROUND;
  Send(bg);
  bg.type = SDL_APP_DIDENTERFOREGROUND;
  Send(bg);
  EXPECT_FALSE(world.runtime().device().quitRequested());
  Send(Window(SDL_WINDOWEVENT_CLOSE));
  // Seven events make five notices, since each pair of window events counts once.
  EXPECT_EQ(events, (std::vector<AppEvent>{AppEvent::Pause, AppEvent::Resume, AppEvent::Pause,
                                           AppEvent::Resume, AppEvent::Quit}));
  EXPECT_TRUE(world.runtime().device().quitRequested());
}

}  // namespace
