/*
 * Starts an asynchronous scene load and polls it once a tick from a routine, turning its progress
 * into a slider value and a percentage.
 */
#include "game/scenes/LevelLoader.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

std::string LevelLoader::ProgressText(float p) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g%%", static_cast<double>(p * 100.0f));
  return buf;
}

void LevelLoader::LoadLevel(int sceneIndex) {
  Begin(runtime().scenes().LoadSceneAsync(sceneIndex), "list position " + std::to_string(sceneIndex));
}

void LevelLoader::LoadLevel(const std::string& sceneName) {
  Begin(runtime().scenes().LoadSceneAsync(sceneName), sceneName);
}

void LevelLoader::Begin(std::shared_ptr<const engine::AsyncLoad> load, const std::string& what) {
  if (loadingScreen) loadingScreen->SetActive(true);
  if (!load) {
    log().Error("LevelLoader: nothing to load at " + what);
    return;
  }
  // Clears what an earlier load left on the bar before the routine first reports.
  Show(0);
  StartRoutine("LoadAsynchronously", LoadAsynchronously(std::move(load)));
}

// Takes the pointer by value, so the routine itself keeps the load alive between ticks.
engine::Routine LevelLoader::LoadAsynchronously(std::shared_ptr<const engine::AsyncLoad> load) {
  while (!load->isDone) {
    // The platform reports 0.9 once only activation remains: the bar is full then.
    Show(engine::Clamp01(load->progress / 0.9f));
    co_await engine::NextTick{};
  }
}

void LevelLoader::Show(float p) {
  if (slider) slider->SetValueWithoutNotify(p);
  if (textProgress) textProgress->SetText(ProgressText(p));
}

}  // namespace game
