#pragma once
// The whole game launched in process as the executable launches it: a
// runtime, the headless software renderer at 1280 × 720, then game::Launch
// with every data file, skeleton, synthesized sound and template, its
// progress store in a fresh temporary folder. The level benchmarks build on
// it; each one makes its own and every process-wide value of the game starts
// fresh.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/store/TempDir.h"  // the tests' temporary folder (bench/ sees tests/)
#include "game/GameEntry.h"
#include "game/data/ProgressSetup.h"

namespace bench_support {

class LaunchedGame {
 public:
  /// Launches the game and asks for `scene` ("" for the normal start-up road),
  /// reading the built asset tree or the one at `assets`.
  /// `error()` tells what went wrong; the benchmark then skips.
  explicit LaunchedGame(const std::string& scene = "", const std::string& assets = SALVO_ASSET_TREE) {
    game::ProgressSetup::ResetProcessState();
    runtime_ = std::make_unique<engine::Runtime>(1);
    runtime_->log().SetConsoleEnabled(false);
    engine::RendererSettings screen;
    screen.headless = true;
    screen.assetTree = assets;
    auto renderer = engine::Renderer::Create(screen, error_);
    if (!renderer) return;
    renderer_ = &runtime_->SetService(std::move(renderer));
    renderer_->SetLog(&runtime_->log());
    renderer_->SyncScreenSize(runtime_->device());
    game::LaunchSettings settings;
    settings.scene = scene;
    settings.headless = true;
    settings.dataDir = data_.path();
    settings.assetsDir = assets;
    error_ = game::Launch(*runtime_, settings);
  }
  ~LaunchedGame() {
    runtime_.reset();  // scenes go first, while the statics they report to are still bound
    game::ProgressSetup::ResetProcessState();
  }
  LaunchedGame(const LaunchedGame&) = delete;
  LaunchedGame& operator=(const LaunchedGame&) = delete;

  const std::string& error() const { return error_; }
  engine::Runtime& runtime() { return *runtime_; }
  engine::Renderer& renderer() { return *renderer_; }
  engine::Scene* scene() { return runtime_->scenes().active(); }

  /// Ticks until the active scene is `name`, at most `maxTicks`; true when it is.
  bool TickUntilScene(const std::string& name, int maxTicks = 600) {
    for (int i = 0; i < maxTicks; ++i) {
      if (scene() && scene()->name() == name) return true;
      runtime_->Tick();
    }
    return scene() && scene()->name() == name;
  }
  /// Ticks until `done` holds, at most `maxTicks`; true when it held.
  bool TickUntil(const std::function<bool()>& done, int maxTicks) {
    for (int i = 0; i < maxTicks; ++i) {
      if (done()) return true;
      runtime_->Tick();
    }
    return done();
  }

 private:
  testing_support::TempDir data_;
  std::string error_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::Renderer* renderer_ = nullptr;
};

}  // namespace bench_support
