#include "Application.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "RunRecorder.h"
#include "RunReplayer.h"
#include "RunStart.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/RumblePlayer.h"
#include "engine/resources/AssetReader.h"
#include "engine/store/DataFolder.h"
#include "game/GameEntry.h"
#include "game/autoplay/Pilot.h"
#include "game/autoplay/RunReport.h"

namespace app {

namespace fs = std::filesystem;

std::string DefaultDataDir() { return engine::DefaultDataFolder("salvo"); }

std::string DefaultAssetsDir() {
#if defined(__ANDROID__)
  return {};  // the APK's assets, which SDL reads by relative path
#else
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path installed = exe.parent_path().parent_path() / "share/salvo/assets";
    if (fs::is_directory(installed, ec)) return installed.string();
  }
  return SALVO_ASSET_TREE;
#endif
}

std::string SourceAssetsDir() { return SALVO_SOURCE_ASSETS; }
namespace {
// Whether a file can be made at `path`, asked before the run so that a bad
// path is refused at once rather than after the whole run.
bool ScreenshotWritable(const std::string& path, std::string& error) {
  std::error_code ec;
  fs::path file(path);
  fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (fs::is_directory(file, ec)) return error = "it is a folder", false;
  if (!fs::is_directory(folder, ec))
    return error = "the folder " + folder.string() + " does not exist", false;
  if (::access(folder.c_str(), W_OK) != 0)
    return error = "the folder " + folder.string() + " is not writable", false;
  if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0)
    return error = "the file is not writable", false;
  return true;
}
}  // namespace

Application::Application(Options options) : options_(std::move(options)) {}
void Application::EndRuntime() {
  // The recorder and the replayer listen to the runtime: they go first.
  recorder_.reset();
  replayer_.reset();
  runtime_.reset();
}

Application::~Application() {
  // The game first: its store lives in the replay's folder.
  EndRuntime();
  if (!scratchDataDir_.empty()) {
    std::error_code ec;
    fs::remove_all(scratchDataDir_, ec);
  }
}

bool Application::OpenReplay(engine::InputRecording& recording, std::string& error) {
  if (!engine::InputRecording::Read(options_.replay, recording, error) ||
      !RunStart::Adopt(recording, options_, clockStart_, error))
    return error = "cannot replay " + options_.replay + ": " + error, false;
  for (const auto& e : recording.events)
    if (e.kind == engine::InputEvent::Kind::ScreenSize) {
      replayScreen_ = {static_cast<int>(e.x), static_cast<int>(e.y)};
      break;
    }
  if (!options_.dataDir.empty()) return true;
  // The recorded store goes into a folder of the replay's own, never the player's.
  std::string pattern = (fs::temp_directory_path() / "salvo-replay-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return error = "cannot make a folder for the replay's store", false;
  options_.dataDir = scratchDataDir_ = pattern;
  return true;
}

bool Application::PrepareDirectories(std::string& error) {
  if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
  if (options_.assetsDir.empty()) options_.assetsDir = DefaultAssetsDir();
  std::error_code ec;
  fs::create_directories(options_.dataDir, ec);
  if (ec || !fs::is_directory(options_.dataDir)) {
    error = "cannot use the data directory " + options_.dataDir + (ec ? ": " + ec.message() : "");
    return false;
  }
  // An empty asset root is the platform's own store (an APK's assets): no folder to look for.
  if (!options_.assetsDir.empty() && !fs::is_directory(options_.assetsDir, ec)) {
    error = "asset folder not found: " + options_.assetsDir;
    return false;
  }
  // The game learns from the index which maps and skeletons there are: a tree without one is no tree.
  if (engine::AssetReader assets(options_.assetsDir); !assets.index()) {
    error = assets.indexFault() + " (the build writes it: point --assets at a built or installed tree)";
    return false;
  }
  return true;
}

namespace {
void PrintLine(const std::string& line) {
  std::fprintf(stderr, "salvo: %s\n", engine::Printable(line).c_str());
}
}  // namespace

int Application::ListScenes() {
  std::string error;
  if (!PrepareDirectories(error)) {
    PrintLine(error);
    return 1;
  }
  runtime_ = std::make_unique<engine::Runtime>(options_.seed);
  settings_.headless = true;
  settings_.dataDir = options_.dataDir;
  settings_.assetsDir = options_.assetsDir;
  error = game::Launch(*runtime_, settings_);
  if (!error.empty()) {
    PrintLine(error);
    return 1;
  }
  for (const engine::SceneManager::Listed& scene : runtime_->scenes().List()) {
    std::string position = scene.buildIndex >= 0 ? std::to_string(scene.buildIndex) : "-";
    std::printf("%s\t%s\n", position.c_str(), scene.name.c_str());
  }
  runtime_.reset();
  return 0;
}

int Application::Run() {
  std::string error;
  engine::InputRecording replayed, recorded;
  if (!options_.replay.empty() && !OpenReplay(replayed, error)) {
    PrintLine(error);
    return 1;
  }
  if (!PrepareDirectories(error)) {
    PrintLine(error);
    return 1;
  }
  if (!options_.replay.empty() && (!RunStart::SameBuild(replayed, options_.assetsDir, error) ||
                                   !RunStart::PutStore(replayed, options_.dataDir, error))) {
    PrintLine("cannot replay " + options_.replay + ": " + error);
    return 1;
  }
  if (!options_.record.empty() && !RunStart::TakeStore(options_.dataDir, recorded, error)) {
    PrintLine(error);
    return 1;
  }
  if (!options_.screenshot.empty() && !ScreenshotWritable(options_.screenshot, error)) {
    PrintLine("cannot write the screenshot " + options_.screenshot + ": " + error);
    return 1;
  }
  runtime_ = std::make_unique<engine::Runtime>(options_.seed);
  if (!options_.logFile.empty() && !runtime_->log().OpenFile(options_.logFile)) {
    PrintLine("cannot write the log file " + options_.logFile);
    return 1;
  }
  if (!OpenScreen(error)) {
    PrintLine(error);
    return 1;
  }
  if (!options_.screenshotDir.empty()) {
    std::error_code ec;
    fs::create_directories(options_.screenshotDir, ec);
    if (ec) {
      PrintLine("cannot make the screenshot folder " + options_.screenshotDir + ": " + ec.message());
      return 1;
    }
    shotInterval_ = std::max(1L, std::lround(options_.screenshotEvery * 60.0));
  }
  if (!options_.audioOut.empty() && !OpenAudioOut(error)) {
    PrintLine(error);
    return 1;
  }
  StartClock();
  if (!options_.record.empty()) RunStart::Describe(options_, clockStart_, recorded);
  game::LaunchSettings& settings = settings_;
  settings.scene = options_.scene;
  settings.mode = options_.mode;
  settings.character = options_.character;
  settings.autoplay = options_.autoplay;
  settings.headless = platform_ == nullptr;
  settings.dataDir = options_.dataDir;
  settings.assetsDir = options_.assetsDir;
  settings.remoteGunsUrl = options_.remoteGunsUrl;
  settings.replay = !options_.replay.empty();
  int launchCode = 1;
  error = game::Launch(*runtime_, settings, &launchCode);
  if (!error.empty()) {
    PrintLine(error);
    return launchCode;
  }
  pilot_ = runtime_->Service<game::Pilot>();
  limit_ = options_.seconds > 0 ? std::lround(options_.seconds * 60.0) : -1;
  if (!options_.record.empty()) recorder_ = std::make_unique<RunRecorder>(*runtime_, std::move(recorded));
  if (!options_.replay.empty()) {
    limit_ = replayed.endTick;
    replayer_ = std::make_unique<RunReplayer>(*runtime_, std::move(replayed));
    if (platform_) platform_->SetGameInput(false);
  }
  if (platform_)
    LoopWindowed();
  else
    LoopHeadless();
  int code = 0;
  if (std::string broken = game::RunFailure(*runtime_); !broken.empty()) {
    // The scene asked for could not be built: its one line, and nothing else.
    PrintLine(broken);
    EndRuntime();
    return 1;
  }
  if (!failure_.empty()) {
    PrintLine(failure_);
    code = 1;
  } else if (!options_.screenshot.empty() && !WriteScreenshot(options_.screenshot, error)) {
    PrintLine("cannot write the screenshot " + options_.screenshot + ": " + error);
    code = 1;
  }
  if (wav_.isOpen() && !wav_.Close(error)) {
    PrintLine(error);
    code = 1;
  }
  if (!options_.report.empty()) {
    game::RunReport::Timing timing{ticks_, ticks_ > 0 ? updateMsTotal_ / static_cast<double>(ticks_) : 0.0,
                                   updateMsMax_};
    if (std::string why = game::RunReport::Write(*runtime_, settings_, timing, options_.report);
        !why.empty()) {
      PrintLine(why);
      code = 1;
    }
  }
  if (replayer_) {
    replayer_->Ended(ticks_);
    if (replayer_->diverged()) {
      PrintLine(replayer_->divergence());
      code = 1;
    }
  }
  if (recorder_ && !recorder_->Finish(ticks_, options_.record, error)) {
    PrintLine(error);
    code = 1;
  }
  if (!runtime_->device().quitRequested()) runtime_->device().Notify(engine::AppEvent::Quit);
  EndRuntime();
  return code;
}

bool Application::OpenScreen(std::string& error) {
  engine::RendererSettings settings;
  settings.assetTree = options_.assetsDir;
#if defined(__ANDROID__)
  settings.fullscreen = true;  // immersive: the game owns the whole screen
#endif
  if (replayScreen_.first > 0) {
    // A replay's canvas and camera see the screen the recorded run had.
    settings.width = replayScreen_.first;
    settings.height = replayScreen_.second;
  }
  if (!options_.headless) {
    std::string why;
    auto platform = engine::Platform::Open(why);
    if (platform && platform->hasDisplay(why)) {
      settings.headless = false;
      // A renderer that cannot open falls back to headless below (where a
      // missing font is reported as the error it is).
      if (auto renderer = engine::Renderer::Create(settings, why)) {
        platform_ = &runtime_->SetService(std::move(platform));
        renderer_ = &runtime_->SetService(std::move(renderer));
        rumble_ = &runtime_->SetService(std::make_unique<engine::RumblePlayer>(runtime_->log()));
      }
    }
    if (!renderer_) std::fprintf(stderr, "salvo: no display (%s); running headless\n", why.c_str());
  }
  if (!renderer_) {
    settings.headless = true;
    auto renderer = engine::Renderer::Create(settings, error);
    if (!renderer) return false;
    renderer_ = &runtime_->SetService(std::move(renderer));
  }
  renderer_->SetLog(&runtime_->log());
  renderer_->SyncScreenSize(runtime_->device());
  return true;
}

void Application::StartClock() {
  // A window lives in real time and keeps the machine's clock. A headless run
  // races through its ticks, so its clock moves with the simulated time
  // instead, from now or from --clock: a run of hours of play crosses the
  // hours (and days) a player's would. A recorded run (in a window too) and
  // its replay move with the ticks from the recorded start, so that the replay
  // reads the same times.
  engine::LocalClock& clock = runtime_->clock();
  if (options_.replay.empty())
    clockStart_ = options_.clock ? engine::LocalClock::ToUtc(*options_.clock) : clock.NowUtcTicks();
  if (platform_ && options_.record.empty() && options_.replay.empty()) return;
  clock.SetUtc(clockStart_, true);
}

bool Application::Finished() const {
  // An autoplay level run ends once its result dialog has credited the coins;
  // a run started on a level whose map cannot be built ends at once.
  return runtime_->device().quitRequested() || !failure_.empty() || (limit_ >= 0 && ticks_ >= limit_) ||
         (pilot_ && pilot_->finished()) || (replayer_ && replayer_->diverged()) ||
         !game::RunFailure(*runtime_).empty();
}

void Application::TickOnce() {
  // The pilot's thumbs go down before the tick, as a player's touches arrive before it.
  if (replayer_) replayer_->BeforeTick(ticks_);
  if (pilot_) pilot_->BeforeTick();
  if (recorder_) recorder_->BeforeTick(ticks_);
  auto start = std::chrono::steady_clock::now();
  runtime_->Tick();
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  lastTickMs_ = ms;
  updateMsTotal_ += ms;
  updateMsMax_ = std::max(updateMsMax_, ms);
  ++ticks_;
  if (recorder_) recorder_->AfterTick(ticks_);
  if (replayer_) replayer_->AfterTick(ticks_);
  if (wav_.isOpen()) MixTick();
  if (shotInterval_ > 0 && ticks_ % shotInterval_ == 0) {
    char name[32];
    std::snprintf(name, sizeof name, "shot-%04d.png", ++shotIndex_);
    std::string error;
    std::string path = (fs::path(options_.screenshotDir) / name).string();
    if (!WriteScreenshot(path, error)) failure_ = "cannot write the screenshot " + path + ": " + error;
  }
}

bool Application::OpenAudioOut(std::string& error) {
  if (!wav_.Open(options_.audioOut, engine::Audio::kSampleRate, 2, error)) return false;
  // Set before the game opens its audio, so that the game plays into this one.
  runtime_->SetService(engine::Audio::OpenOffline(runtime_->log()));
  constexpr int kFramesPerTick = static_cast<int>(engine::Audio::kSampleRate * engine::Time::kTick + 0.5);
  tickFrames_.assign(2 * kFramesPerTick, 0);
  return true;
}

void Application::MixTick() {
  const int frames = static_cast<int>(tickFrames_.size() / 2);
  runtime_->Service<engine::Audio>()->Mix(tickFrames_.data(), frames);
  if (!wav_.Append(tickFrames_.data(), static_cast<std::size_t>(frames)))
    failure_ = "cannot write the sound file " + options_.audioOut;
}

bool Application::WriteScreenshot(const std::string& path, std::string& error) {
  renderer_->RenderFrame(*runtime_);
  return renderer_->SaveScreenshot(path, error);
}

void Application::LoopHeadless() {
  while (!Finished()) TickOnce();
}

void Application::LoopWindowed() {
  // Fixed ticks against real time (FramePacer): a slow frame runs a few ticks
  // at most and drops the rest of its backlog rather than falling behind. On
  // a display faster than the frame rate the game asks for (90, 120, 144 Hz),
  // the loop follows the display while something moves, and the frames
  // between two ticks draw what moves between its last two places; the ticks
  // themselves, and so a recording and its replay, stay the same.
  pacer_.Start(engine::Platform::Now());
  while (!Finished()) {
    double frameStart = engine::Platform::Now();
    platform_->PumpEvents(*runtime_);
    // A replay keeps the recorded screen size, whatever the window does.
    if (!replayer_) renderer_->SyncScreenSize(runtime_->device());
    const int target = runtime_->device().targetFrameRate();
    const int refresh = renderer_->displayRefreshRate();
    const bool fastDisplay = refresh > target;
    const int due = pacer_.TicksDue(frameStart);
    for (int i = 0; i < due && !Finished(); ++i) {
      TickOnce();
      if (fastDisplay) between_.Capture(*runtime_);
    }
    if (rumble_) rumble_->Play(runtime_->device().haptics());
    // A frame is drawn only when it changed, so a menu or the pause dialog at
    // rest draws nothing; the window asking for it again, the overlay and the
    // desktop keys (a screenshot needs the picture) draw it whatever it shows.
    const std::vector<engine::DesktopKey> keys = platform_->TakeDesktopKeys();
    const bool force = platform_->TakeRedrawRequest() || overlayShown_ || !keys.empty();
    if (fastDisplay) between_.Apply(*runtime_, pacer_.alpha());
    const bool drew = renderer_->RenderFrameIfChanged(*runtime_, force);
    between_.Restore();
    if (drew && overlayShown_) renderer_->DrawOverlay(OverlayLines());
    // After the overlay, so that a screenshot taken with it on shows it (for reports).
    for (engine::DesktopKey key : keys) AnswerDesktopKey(key);
    if (drew) renderer_->Present();
    // Frame time as a running mean, so the overlay's figure can be read.
    double frameMs = (engine::Platform::Now() - frameStart) * 1000.0;
    frameMsMean_ = frameMsMean_ == 0 ? frameMs : frameMsMean_ * 0.9 + frameMs * 0.1;
    // Keep to the display while something moves on a fast one, else to the
    // frame rate the game asks for (vsync may already have waited).
    const int rate = fastDisplay && drew ? refresh : target;
    double frame = platform_->minimised() ? 0.1 : 1.0 / rate;
    double left = frame - (engine::Platform::Now() - frameStart);
    if (left > 0.001) engine::Platform::WaitForEvents(left);
  }
}

void Application::AnswerDesktopKey(engine::DesktopKey key) {
  switch (key) {
    case engine::DesktopKey::Overlay:
      overlayShown_ = !overlayShown_;
      break;
    case engine::DesktopKey::Fullscreen:
      renderer_->SetFullscreen(!renderer_->fullscreen());
      break;
    case engine::DesktopKey::Screenshot:
      SavePlayerScreenshot();
      break;
  }
}

void Application::SavePlayerScreenshot() {
  fs::path folder = engine::DefaultPicturesFolder("Salvo");
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::time_t now = std::time(nullptr);
  char name[48];
  std::strftime(name, sizeof name, "salvo-%Y%m%d-%H%M%S.png", std::localtime(&now));
  std::string path = (folder / name).string(), error;
  if (renderer_->SaveScreenshot(path, error))
    runtime_->log().Info("Screenshot saved: " + path);
  else
    runtime_->log().Warning("Cannot save the screenshot " + path + ": " + error);
}

std::vector<std::string> Application::OverlayLines() const {
  char frame[64], tick[64], calls[64], objects[64];
  std::snprintf(frame, sizeof frame, "frame %.2f ms", frameMsMean_);
  std::snprintf(tick, sizeof tick, "tick %.2f ms", lastTickMs_);
  std::snprintf(calls, sizeof calls, "draw calls %d", renderer_->drawCalls());
  engine::Scene* scene = runtime_->scenes().active();
  std::snprintf(objects, sizeof objects, "objects %zu", scene ? scene->objects().size() : std::size_t{0});
  return {frame, tick, calls, objects};
}

}  // namespace app
