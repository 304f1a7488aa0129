#pragma once
/// \file Device.h
/// What the phone tells the game and what the game asks of it: the back key,
/// the application being paused, resumed or quit, the target frame rate, the
/// screen's size and safe area, and the vibrations the game asks for.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Haptics.h"

namespace engine {

/// Pause: the game goes to the background (save now: the system may end it
/// there); Resume: back in front; Quit: ending; LowMemory: the system is
/// short of memory (drop what can be rebuilt).
enum class AppEvent { Pause, Resume, Quit, LowMemory };

/// A rectangle in screen pixels (origin top-left).
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
};

class Device {
 public:
  /// Listeners run on the game thread when the platform reports the event.
  using AppListener = std::function<void(AppEvent)>;
  int AddAppListener(AppListener listener);
  void RemoveAppListener(int id);
  /// Delivers an application event to every listener (platform layer or tests).
  void Notify(AppEvent event);
  /// True after a Quit was notified or asked for.
  bool quitRequested() const { return quitRequested_; }
  /// Asks the application to end after this tick (the game's "leave" button).
  void RequestQuit();

  /// The back key: pressed during this tick. Set by the platform layer; read by
  /// the screens; cleared at the end of each tick.
  bool backPressed() const { return backPressed_; }
  void PressBack() { backPressed_ = true; }
  void EndTick() { backPressed_ = false; }

  /// Frames per second the game asks for (the window paces to it; headless runs
  /// ignore it and run as fast as they can).
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

  /// Opens a web page in the phone's browser through the platform, never
  /// through a shell. Only an address that IsSafeUrl accepts is passed on;
  /// false for any other, and when nothing can open pages (headless runs).
  bool OpenUrl(std::string_view url);
  /// An https:// address with a host, of printable ASCII without spaces,
  /// quotes, angle brackets or backslashes, at most 2048 characters.
  static bool IsSafeUrl(std::string_view url);
  /// What opens pages; set by the platform layer (tests may set their own).
  using UrlOpener = std::function<bool(const std::string& url)>;
  void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
  bool hasUrlOpener() const { return static_cast<bool>(urlOpener_); }

  /// Screen size in pixels and the safe area inside it.
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  void SetScreenSize(int width, int height);
  ScreenRect safeArea() const { return safeArea_; }
  void SetSafeArea(ScreenRect area) { safeArea_ = area; }

  /// The vibrations the game asks for; the platform layer plays them.
  Haptics& haptics() { return haptics_; }

 private:
  std::vector<std::pair<int, AppListener>> listeners_;
  int nextListener_ = 1;
  bool quitRequested_ = false;
  bool backPressed_ = false;
  int targetFrameRate_ = 60;
  int width_ = 1920, height_ = 1080;
  ScreenRect safeArea_{0, 0, 1920, 1080};
  Haptics haptics_;
  UrlOpener urlOpener_;
};

}  // namespace engine
