/*
 * Decides what a failed level build leads to, using a Launch record kept as a runtime service.
 * StartOn names the starting scene, Built clears that name on success, and Report compares it with
 * the failed level: a match stores the reason for Failure to return, anything else creates the
 * component whose Start leads home.
 */
#include "game/scenes/BrokenLevel.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/rewards/Notification.h"
#include "game/scenes/LoadingScene.h"
#include "game/base/ScenesIndex.h"

namespace game {

namespace {
constexpr const char* kHomeScene = "Home";
constexpr int kHomeSceneIndex = 2;  // the loading scene opens sceneIndex + 1: home
}  // namespace

void BrokenLevel::StartOn(engine::Runtime& runtime, const std::string& scene) {
  auto* launch = runtime.Service<Launch>();
  // The record is created on first use and then overwritten, which also clears any earlier
  // failure.
  if (!launch) launch = &runtime.SetService(std::make_unique<Launch>());
  *launch = Launch{scene, {}};
}

std::string BrokenLevel::Failure(engine::Runtime& runtime) {
  const auto* launch = runtime.Service<Launch>();
  return launch ? launch->failure : std::string();
}

void BrokenLevel::Built(engine::Runtime& runtime) {
  if (auto* launch = runtime.Service<Launch>()) launch->scene.clear();
}

void BrokenLevel::Report(engine::Scene& scene, const std::string& level, const std::string& why) {
  engine::Runtime& runtime = scene.runtime();
  // The name is empty after a build or a first failure; the level.empty() test keeps an unnamed
  // level from matching that.
  if (auto* launch = runtime.Service<Launch>(); launch && !level.empty() && launch->scene == level) {
    launch->scene.clear();
    launch->failure = why;  // the application prints it as the run's one line
    return;
  }
  runtime.log().Error(why);
  scene.CreateObject("BrokenLevel").AddComponent<BrokenLevel>();
}

void BrokenLevel::Start() {
  if (Notification* notice = Notification::Instance(&scene())) notice->ShowMessenger(kNotice);
  if (!runtime().scenes().Has(kHomeScene)) {
    log().Warning("BrokenLevel: no home scene to go back to; the refusal stays on screen");
    return;
  }
  StartRoutine("BackHome", BackHome());
}

engine::Routine BrokenLevel::BackHome() {
  co_await engine::WaitRealSeconds{kSecondsBeforeHome};
  // Set before the load, because the loading scene takes its target from it: 2 + 1 opens scene 3.
  ScenesIndex::sceneIndex = kHomeSceneIndex;
  runtime().scenes().LoadScene(LoadingScene::kName);
}

}  // namespace game
