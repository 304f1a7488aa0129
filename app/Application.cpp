#include "Application.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Runtime.h"
#include "game/GameEntry.h"

namespace app {

namespace fs = std::filesystem;

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "salvo").string();
  const char* home = std::getenv("HOME");
  return (fs::path(home && *home ? home : ".") / ".local/share/salvo").string();
}

std::string DefaultAssetsDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path installed = exe.parent_path().parent_path() / "share/salvo/assets";
    if (fs::is_directory(installed, ec)) return installed.string();
  }
  return SALVO_SOURCE_ASSETS;
}

Application::Application(Options options) : options_(std::move(options)) {}
Application::~Application() = default;

bool Application::PrepareDirectories(std::string& error) {
  if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
  if (options_.assetsDir.empty()) options_.assetsDir = DefaultAssetsDir();
  std::error_code ec;
  fs::create_directories(options_.dataDir, ec);
  if (ec || !fs::is_directory(options_.dataDir)) {
    error = "cannot use the data directory " + options_.dataDir + (ec ? ": " + ec.message() : "");
    return false;
  }
  if (!fs::is_directory(options_.assetsDir, ec)) {
    error = "asset folder not found: " + options_.assetsDir;
    return false;
  }
  return true;
}

int Application::Run() {
  std::string error;
  if (!PrepareDirectories(error)) {
    std::fprintf(stderr, "salvo: %s\n", error.c_str());
    return 1;
  }
  runtime_ = std::make_unique<engine::Runtime>(options_.seed);
  if (!options_.logFile.empty() && !runtime_->log().OpenFile(options_.logFile)) {
    std::fprintf(stderr, "salvo: cannot write the log file %s\n", options_.logFile.c_str());
    return 1;
  }
  game::LaunchSettings settings;
  settings.scene = options_.scene;
  settings.mode = options_.mode;
  settings.character = options_.character;
  settings.autoplay = options_.autoplay;
  settings.headless = options_.headless;
  settings.dataDir = options_.dataDir;
  settings.assetsDir = options_.assetsDir;
  settings.remoteGunsUrl = options_.remoteGunsUrl;
  error = game::Launch(*runtime_, settings);
  if (!error.empty()) {
    std::fprintf(stderr, "salvo: %s\n", error.c_str());
    return 1;
  }
  Loop();
  runtime_->device().Notify(engine::AppEvent::Quit);
  runtime_.reset();
  return 0;
}

void Application::Loop() {
  const long limit = options_.seconds > 0 ? static_cast<long>(options_.seconds * 60.0 + 0.5) : -1;
  while (!runtime_->device().quitRequested() && (limit < 0 || ticks_ < limit)) {
    runtime_->Tick();
    ++ticks_;
  }
}

}  // namespace app
