#pragma once
// The application: turns the options into a runtime with its platform and
// renderer, hands it to the game and runs the main loop of fixed ticks until
// the game quits or --seconds is up. With a display it opens a window and
// paces the ticks to real time; headless it runs as fast as it can and draws
// only the screenshots it was asked for.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Options.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/FramePacer.h"
#include "engine/input/InputRecording.h"
#include "engine/render/FrameInterpolator.h"
#include "game/GameEntry.h"

namespace game {
class Pilot;
}

namespace engine {
class Runtime;
class Platform;
class Renderer;
class RumblePlayer;
enum class DesktopKey : std::uint8_t;
}  // namespace engine

namespace app {

class RunRecorder;
class RunReplayer;

class Application {
 public:
  explicit Application(Options options);
  ~Application();

  /// Runs to the end; returns the process exit code.
  int Run();
  /// Registers the game without showing anything and prints one line per
  /// scene to stdout: its list position ("-" outside the list), a tab, its
  /// name. Returns the process exit code.
  int ListScenes();
  engine::Runtime& runtime() { return *runtime_; }
  /// Ticks run so far.
  long ticks() const { return ticks_; }

 private:
  bool PrepareDirectories(std::string& error);
  /// Ends the game: the recorder and replayer, then the runtime.
  void EndRuntime();
  /// --replay: reads the recording, takes its options and clock, and makes the
  /// replay's own data folder unless --data-dir names one.
  bool OpenReplay(engine::InputRecording& recording, std::string& error);
  /// The window (or, without a display, the headless surface) and the renderer.
  bool OpenScreen(std::string& error);
  /// Headless: the local clock starts (now or at --clock) and moves on with the ticks.
  void StartClock();
  bool Finished() const;
  /// One fixed tick, then the periodic screenshot when one is due.
  void TickOnce();
  void LoopWindowed();
  void LoopHeadless();
  bool WriteScreenshot(const std::string& path, std::string& error);
  /// --audio-out: the sound file and the offline audio that fills it.
  bool OpenAudioOut(std::string& error);
  /// Mixes one tick's sound into the file.
  void MixTick();
  /// F3, F11 and F12 in a window: the overlay, full screen, a screenshot.
  void AnswerDesktopKey(engine::DesktopKey key);
  /// The frame just drawn into the player's pictures folder.
  void SavePlayerScreenshot();
  /// What the overlay shows: frame time, tick time, draw calls and objects.
  std::vector<std::string> OverlayLines() const;

  Options options_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::Platform* platform_ = nullptr;    // owned by the runtime; null when headless
  engine::Renderer* renderer_ = nullptr;    // owned by the runtime
  engine::RumblePlayer* rumble_ = nullptr;  // owned by the runtime; null when headless
  engine::FramePacer pacer_;                // the window's ticks against real time
  engine::FrameInterpolator between_;       // what moves, drawn between ticks on fast displays
  game::Pilot* pilot_ = nullptr;            // owned by the runtime; null without --autoplay
  long ticks_ = 0;
  double updateMsTotal_ = 0;  // wall time spent in ticks, for the run report
  double updateMsMax_ = 0;
  double lastTickMs_ = 0;   // wall time of the last tick, for the overlay
  double frameMsMean_ = 0;  // running mean of a window frame, for the overlay
  bool overlayShown_ = false;
  game::LaunchSettings settings_;
  long limit_ = -1;        // ticks to run; -1 until the game quits
  long shotInterval_ = 0;  // ticks between periodic screenshots; 0 for none
  int shotIndex_ = 0;
  std::string failure_;  // a periodic screenshot or sound that could not be written ends the run
  engine::WavWriter wav_;
  std::unique_ptr<RunRecorder> recorder_;    // --record
  std::unique_ptr<RunReplayer> replayer_;    // --replay
  std::pair<int, int> replayScreen_{0, 0};   // the recorded run's first screen size
  std::string scratchDataDir_;               // the replay's own data folder, removed at the end
  std::int64_t clockStart_ = 0;              // the local clock's start instant (UTC ticks)
  std::vector<std::int16_t> tickFrames_;  // one tick of interleaved stereo for --audio-out
};

/// On Android the app's folder (SDL_GetPrefPath); on the desktop
/// $XDG_DATA_HOME/salvo, or ~/.local/share/salvo.
std::string DefaultDataDir();
/// The asset tree next to an installed executable, else the one the build
/// staged from the source tree (with its index and the font); on Android the
/// APK's assets (an empty root).
std::string DefaultAssetsDir();
/// The source tree's assets/ (what the authoring tool edits).
std::string SourceAssetsDir();

}  // namespace app
