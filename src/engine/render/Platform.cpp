/*
 * Connects SDL to the engine: it starts SDL's subsystems, turns queued events into calls on the
 * Runtime's Input and Device, and offers a clock and waits. PumpEvents passes each event to
 * Handle, which holds back the player's events while feedsGame_ is false and translates the rest
 * through the lookup functions at the top. What must outlast one event (finger ids, open pads,
 * stick axes, the pause state) lives in members. Redraw requests and desktop keys collect there
 * until the Take functions hand them over and clear them.
 */
#include "engine/render/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The share of a stick's full travel that counts as rest: 0.15 is about 4915 of 32767 raw steps.
constexpr float kStickDeadZone = 0.15f;

// Works on scancodes, which name a key's place on the keyboard, so W, A, S and D stay together on
// any layout. Left and right modifiers share one Key, as do Return and the keypad's Enter. A key
// not listed gives nothing, and Handle then sends neither a press nor a release.
std::optional<Key> KeyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_A:
      return Key::A;
    case SDL_SCANCODE_D:
      return Key::D;
    case SDL_SCANCODE_S:
      return Key::S;
    case SDL_SCANCODE_W:
      return Key::W;
    case SDL_SCANCODE_J:
      return Key::J;
    case SDL_SCANCODE_K:
      return Key::K;
    case SDL_SCANCODE_L:
      return Key::L;
    case SDL_SCANCODE_H:
      return Key::H;
    case SDL_SCANCODE_Q:
      return Key::Q;
    case SDL_SCANCODE_E:
      return Key::E;
    case SDL_SCANCODE_R:
      return Key::R;
    case SDL_SCANCODE_F:
      return Key::F;
    case SDL_SCANCODE_G:
      return Key::G;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_1:
      return Key::Num1;
    case SDL_SCANCODE_2:
      return Key::Num2;
    case SDL_SCANCODE_3:
      return Key::Num3;
    case SDL_SCANCODE_B:
      return Key::B;
    case SDL_SCANCODE_C:
      return Key::C;
    case SDL_SCANCODE_I:
      return Key::I;
    case SDL_SCANCODE_M:
      return Key::M;
    case SDL_SCANCODE_N:
      return Key::N;
    case SDL_SCANCODE_O:
      return Key::O;
    case SDL_SCANCODE_P:
      return Key::P;
    case SDL_SCANCODE_T:
      return Key::T;
    case SDL_SCANCODE_U:
      return Key::U;
    case SDL_SCANCODE_V:
      return Key::V;
    case SDL_SCANCODE_X:
      return Key::X;
    case SDL_SCANCODE_Y:
      return Key::Y;
    case SDL_SCANCODE_Z:
      return Key::Z;
    case SDL_SCANCODE_0:
      return Key::Num0;
    case SDL_SCANCODE_4:
      return Key::Num4;
    case SDL_SCANCODE_5:
      return Key::Num5;
    case SDL_SCANCODE_6:
      return Key::Num6;
    case SDL_SCANCODE_7:
      return Key::Num7;
    case SDL_SCANCODE_8:
      return Key::Num8;
    case SDL_SCANCODE_9:
      return Key::Num9;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return Key::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
      return Key::Ctrl;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
      return Key::Alt;
    case SDL_SCANCODE_COMMA:
      return Key::Comma;
    case SDL_SCANCODE_PERIOD:
      return Key::Period;
    case SDL_SCANCODE_SLASH:
      return Key::Slash;
    case SDL_SCANCODE_SEMICOLON:
      return Key::Semicolon;
    default:
      return std::nullopt;
  }
}

// Keys meant for the window rather than the game. Handle asks here before KeyOf and queues a match
// in desktopKeys_, so these presses do not reach Input.
std::optional<DesktopKey> DesktopKeyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_F3:
      return DesktopKey::Overlay;
    case SDL_SCANCODE_F11:
      return DesktopKey::Fullscreen;
    case SDL_SCANCODE_F12:
      return DesktopKey::Screenshot;
    default:
      return std::nullopt;
  }
}

// Turns SDL's lettered face buttons into compass positions: A is South, Y is North. Buttons not
// listed give nothing, on press and release alike, so Input does not see half of a pair.
std::optional<PadButton> PadButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::North;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DpadRight;
    default:
      return std::nullopt;
  }
}

/// Window points to output pixels (they differ on high-density screens).
Vec2 PointsToPixels(Uint32 windowId, float x, float y) {
  // Window id 0, an unknown window or one without a renderer leaves the point unscaled.
  SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
  SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
  if (!renderer) return {x, y};
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  // The size checks also keep the division below from dividing by zero.
  if (SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0 || ww <= 0 || wh <= 0) return {x, y};
  // In a window 800 points wide with 1600 pixels of output, x = 100 becomes 200.
  return {x * pw / ww, y * ph / wh};
}

float Axis(Sint16 raw) {
  // A Sint16 goes down to -32768, which would come out just below -1.
  float v = std::max(raw / 32767.0f, -1.0f);
  if (std::fabs(v) < kStickDeadZone) return 0.0f;
  // Rescale past the dead zone so a stick starts from 0 smoothly.
  float sign = v < 0 ? -1.0f : 1.0f;
  // A raw value of 16384 is about 0.5 and gives (0.5 - 0.15) / 0.85, about 0.41; full deflection
  // still gives 1.
  return sign * (std::fabs(v) - kStickDeadZone) / (1.0f - kStickDeadZone);
}

// The events that are the player's: input, and the focus and background
// changes that pause the game.
bool ForTheGame(const SDL_Event& e) {
  switch (e.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      return true;
    case SDL_WINDOWEVENT:
      // A close request is not held back, so the window can be shut even while the game gets no
      // input.
      return e.window.event != SDL_WINDOWEVENT_CLOSE;
    default:
      return false;
  }
}

}  // namespace

void Platform::ApplyHints() {
  // Android then delivers its back button as a key event, which Handle turns into PressBack,
  // instead of acting on it itself.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

// Sets the hints before the video subsystem starts. On failure no Platform exists, and `error`
// holds SDL's reason.
std::unique_ptr<Platform> Platform::Open(std::string& error) {
  ApplyHints();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  auto p = std::make_unique<Platform>();
  // Set only once SDL has started, so the destructor quits just what was really begun.
  p->started_ = true;
  return p;
}

// Open can succeed without a screen: SDL's dummy and offscreen drivers start normally but show
// nothing. `why` is written only when the answer is false.
bool Platform::hasDisplay(std::string& why) const {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) {
    why = "no video driver";
    return false;
  }
  if (SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "offscreen") == 0) {
    why = std::string("video driver ") + driver;
    return false;
  }
  if (SDL_GetNumVideoDisplays() < 1) {
    why = "no screen attached";
    return false;
  }
  return true;
}

Platform::~Platform() {
  // Pads are closed first, while the controller subsystem they belong to is still running.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

// Seconds from an arbitrary start, so only differences between two calls mean anything. The
// counter's frequency is fixed while the system runs and is asked for once.
double Platform::Now() {
  static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

// Cut to whole milliseconds: 0.0169 s asks for 16 ms. The system may wake the thread later than
// asked.
void Platform::Sleep(double seconds) {
  if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

void Platform::WaitForEvents(double seconds) {
  // With a null event SDL leaves the one that ended the wait in the queue, so the next PumpEvents
  // still handles it.
  if (seconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0));
}

// Reading clears the request, so several since the last call lead to one redraw.
bool Platform::TakeRedrawRequest() {
  const bool asked = redraw_;
  redraw_ = false;
  return asked;
}

// Handles everything waiting in the queue. An opener already set on the device is kept.
void Platform::PumpEvents(Runtime& runtime) {
  // Pages open in the system's browser; the address was checked by the device.
  if (!runtime.device().hasUrlOpener())
    runtime.device().SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e, runtime);
}

// SDL's finger ids can be any 64-bit number, so each touch gets a small id that it keeps until it
// is lifted. With 1 and 2 down, lifting 1 frees it: the next new finger becomes 1 while the other
// stays 2.
int Platform::FingerId(std::int64_t touchFinger) {
  if (auto it = fingers_.find(touchFinger); it != fingers_.end()) return it->second;
  // The smallest free id from 1 (0 is the mouse).
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
  fingers_[touchFinger] = id;
  return id;
}

void Platform::SetPaused(bool paused, Runtime& runtime) {
  // One change can arrive as several events (minimising usually takes the focus too), so the
  // device is told only when the state really flips.
  if (paused == paused_) return;
  paused_ = paused;
  runtime.device().Notify(paused ? AppEvent::Pause : AppEvent::Resume);
}

void Platform::UpdateSticks(Runtime& runtime) {
  // SDL reports one axis per event while Input takes both sticks at once, hence the stored values:
  // left x and y in slots 0 and 1, right x and y in 2 and 3.
  runtime.input().SetPadSticks({axes_[0], axes_[1]}, {axes_[2], axes_[3]});
}

void Platform::Handle(const SDL_Event& e, Runtime& runtime) {
  // Events ForTheGame does not claim, such as quitting, low memory and render resets, go on to the
  // switch below even when the game is not being fed.
  if (!feedsGame_ && ForTheGame(e)) {
    // Still the desktop's own keys: a replay can be watched full screen and shot.
    if (e.type == SDL_KEYDOWN && !e.key.repeat)
      if (auto desktop = DesktopKeyOf(e.key.keysym.scancode)) desktopKeys_.push_back(*desktop);
    return;
  }
  Input& input = runtime.input();
  Device& device = runtime.device();
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      device.Notify(AppEvent::Quit);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true, runtime);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false, runtime);
      break;
    case SDL_APP_LOWMEMORY:
      // The renderer frees its caches before the game hears of the shortage; a runtime without a
      // renderer skips that step.
      if (auto* renderer = runtime.Service<Renderer>()) renderer->DropCaches();
      device.Notify(AppEvent::LowMemory);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // After a reset the contents of render targets, or whole textures, are lost, so the renderer
      // resets its own and the frame must be drawn again.
      if (auto* renderer = runtime.Service<Renderer>()) renderer->ResetTextures();
      redraw_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          redraw_ = true;
          break;
        case SDL_WINDOWEVENT_CLOSE:
          device.Notify(AppEvent::Quit);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // Kept apart from the pause state, because a window that only lost the focus is paused
          // too but may still be visible.
          minimised_ = true;
          SetPaused(true, runtime);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetPaused(true, runtime);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          minimised_ = false;
          redraw_ = true;
          SetPaused(false, runtime);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetPaused(false, runtime);
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      // Repeats the system sends for a held key are dropped, so each KeyDown stands for a real
      // press.
      if (e.key.repeat) break;
      if (auto desktop = DesktopKeyOf(e.key.keysym.scancode)) {
        desktopKeys_.push_back(*desktop);
        break;
      }
      // Escape does double duty: it counts as a back press here and still reaches Input as
      // Key::Escape below. Android's back key has no entry in KeyOf and is only a back press.
      if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
        device.PressBack();
      if (auto key = KeyOf(e.key.keysym.scancode)) input.KeyDown(*key);
      break;
    case SDL_KEYUP:
      if (auto key = KeyOf(e.key.keysym.scancode)) input.KeyUp(*key);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report touches as mouse events, marked SDL_TOUCH_MOUSEID. Without this test
      // one finger would count twice, under its own id and as the mouse's 0.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        input.TouchDown(0, PointsToPixels(e.button.windowID, static_cast<float>(e.button.x),
                                          static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      // Only a drag with the left button held counts as a touch moving; plain hovering is ignored.
      if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
        input.TouchMove(0, PointsToPixels(e.motion.windowID, static_cast<float>(e.motion.x),
                                          static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        input.TouchUp(0, PointsToPixels(e.button.windowID, static_cast<float>(e.button.x),
                                        static_cast<float>(e.button.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions come as fractions of the window, not in points, so they scale by the
      // screen size: 0.5 across a 1920-pixel screen is 960.
      Vec2 at{e.tfinger.x * device.screenWidth(), e.tfinger.y * device.screenHeight()};
      int id = FingerId(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN)
        input.TouchDown(id, at);
      else if (e.type == SDL_FINGERMOTION)
        input.TouchMove(id, at);
      else {
        input.TouchUp(id, at);
        // Frees the small id for the next finger, once the release has gone out under it.
        fingers_.erase(e.tfinger.fingerId);
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // For an added pad `which` is a device index, but for a removed one it is the instance id.
      // pads_ is therefore keyed by instance id, so the removal below finds the right pad.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      input.SetPadConnected(!pads_.empty());
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
      }
      input.SetPadConnected(!pads_.empty());
      if (pads_.empty()) {
        // With no pad left, no axis event will come to centre a stick that was tilted when it was
        // unplugged.
        std::fill(std::begin(axes_), std::end(axes_), 0.0f);
        UpdateSticks(runtime);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto button = PadButtonOf(e.cbutton.button)) {
        if (e.type == SDL_CONTROLLERBUTTONDOWN) {
          input.PadButtonDown(*button);
          // The pad's Back button reaches the game both as a button and as a back press.
          if (*button == PadButton::Back) device.PressBack();
        } else {
          input.PadButtonUp(*button);
        }
      }
      break;
    case SDL_CONTROLLERAXISMOTION: {
      // The index into axes_; -1 stands for axes not used here, such as the triggers.
      int slot = -1;
      bool flip = false;  // SDL's y grows downwards; ours up
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
          slot = 0;
          break;
        case SDL_CONTROLLER_AXIS_LEFTY:
          slot = 1;
          flip = true;
          break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
          slot = 2;
          break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
          slot = 3;
          flip = true;
          break;
        default:
          break;
      }
      if (slot < 0) break;
      // A stick pushed fully up reads -32768, which Axis turns into -1 and the flip into 1.
      axes_[slot] = flip ? -Axis(e.caxis.value) : Axis(e.caxis.value);
      UpdateSticks(runtime);
      break;
    }
    default:
      break;
  }
}

// Swapping with an empty list hands the keys over in the order pressed and clears the queue, so
// each press is reported once.
std::vector<DesktopKey> Platform::TakeDesktopKeys() {
  std::vector<DesktopKey> keys;
  keys.swap(desktopKeys_);
  return keys;
}

}  // namespace engine
