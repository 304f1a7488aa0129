#pragma once
/// \file Platform.h
/// The desktop and phone platform under the game: SDL2's video, event and
/// gamepad subsystems. It turns SDL events into the runtime's input and device
/// notices: the mouse is finger 0 and touch fingers get small ids from 1; keys
/// map to engine::Key; gamepads (SDL game controllers) give buttons, sticks and
/// connect/disconnect; Escape, the phone's back key and the gamepad's Back
/// button press the device back key (on Android the system's Back is trapped
/// for it, see ApplyHints); closing the window asks to quit; losing focus or
/// being minimised pauses and coming back resumes; the system running short
/// of memory notifies LowMemory and drops the renderer's caches; a reset of
/// the render device or its targets makes the renderer's textures again.
/// Game thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Runtime;

/// Keys the desktop window answers itself, outside the game's input: they
/// never reach the game's controls.
enum class DesktopKey : std::uint8_t {
  Overlay,     ///< F3: the frame-time overlay on and off
  Fullscreen,  ///< F11: full screen on and off
  Screenshot,  ///< F12: a screenshot into the pictures folder
};

class Platform {
 public:
  /// Starts SDL's video, events and game controllers. Null, with the reason,
  /// when there is no display to open (the caller then runs headless).
  static std::unique_ptr<Platform> Open(std::string& error);
  /// The SDL hints the game runs with, set before SDL starts (Open sets them):
  /// the Android Back button arrives as a key (SDLK_AC_BACK) instead of
  /// closing the activity, and the screen stays landscape.
  static void ApplyHints();
  /// A translator for events that tests or tools make themselves; starts nothing.
  Platform() = default;
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  /// True when a real screen is there to open a window on (not SDL's dummy or
  /// offscreen drivers); otherwise false with the reason.
  bool hasDisplay(std::string& why) const;

  /// Takes every pending SDL event and feeds it to `runtime`.
  void PumpEvents(Runtime& runtime);
  /// Feeds one event to `runtime` (PumpEvents calls this for each).
  void Handle(const SDL_Event& event, Runtime& runtime);

  /// Seconds on a monotonic clock (for pacing real time).
  static double Now();
  /// Lets the thread sleep about `seconds` (frame pacing when there is no vsync).
  static void Sleep(double seconds);
  /// Sleeps up to `seconds`, waking as soon as an event arrives (a touch on a
  /// menu at rest is answered at once). Leaves the event queued.
  static void WaitForEvents(double seconds);

  /// True once since the window needed drawing again whatever it shows
  /// (exposed, resized, restored, its render targets reset).
  bool TakeRedrawRequest();

  /// Whether the player's events reach the game (true at the start). A replay
  /// turns it off: touches, keys, the pad, the back key, focus and pause are
  /// dropped then; closing the window and the desktop keys still answer.
  void SetGameInput(bool feeds) { feedsGame_ = feeds; }

  /// True while the window is minimised (the loop may idle then).
  bool minimised() const { return minimised_; }

  /// The desktop keys pressed since the last call, in order (key repeats are
  /// not presses). The application answers them between frames.
  std::vector<DesktopKey> TakeDesktopKeys();

 private:
  int FingerId(std::int64_t touchFinger);
  void SetPaused(bool paused, Runtime& runtime);
  void UpdateSticks(Runtime& runtime);

  bool started_ = false;
  bool paused_ = false;
  bool minimised_ = false;
  bool feedsGame_ = true;
  bool redraw_ = true;
  std::vector<DesktopKey> desktopKeys_;
  std::unordered_map<std::int64_t, int> fingers_;
  std::unordered_map<std::int32_t, _SDL_GameController*> pads_;
  float axes_[4] = {0, 0, 0, 0};  ///< left x, left y, right x, right y (-1..1, y up)
};

}  // namespace engine
