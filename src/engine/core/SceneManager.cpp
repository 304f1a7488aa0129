/*
 * Keeps a list of scene builders and swaps the active scene, beside a persistent scene that lives
 * until Shutdown. A load request only creates the new scene, runs its builder and stores the
 * pending load; Tick then runs the load's steps and makes the switch. The scenes tick before the
 * load advances, so the switch does not free a scene in the middle of its tick, and a request made
 * during that tick takes its first step at the end of it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Runtime& runtime)
    : runtime_(runtime), persistent_(std::make_unique<Scene>(runtime, "Persistent", -1)) {
  // Activated while empty, so objects added later wake at once instead of queueing.
  persistent_->Activate();
}

SceneManager::~SceneManager() { Shutdown(); }

// Runtime calls this before the destructor does; the second call finds only null pointers. The
// persistent scene goes last and outlives the teardown of the others.
void SceneManager::Shutdown() {
  loading_.reset();
  active_.reset();
  persistent_.reset();
}

void SceneManager::Add(int buildIndex, std::string name, SceneBuilder builder) {
  entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

std::vector<SceneManager::Listed> SceneManager::List() const {
  std::vector<Listed> listed;
  for (const auto& e : entries_) listed.push_back({e.buildIndex, e.name});
  // Indexed scenes come first in ascending order, then the negative ones as registered: -1, 2, 0
  // gives 0, 2, -1.
  std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
    bool aIn = a.buildIndex >= 0, bIn = b.buildIndex >= 0;
    if (aIn != bIn) return aIn;
    return aIn && a.buildIndex < b.buildIndex;
  });
  return listed;
}

const SceneManager::Entry* SceneManager::Find(std::string_view name) const {
  for (const auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

const SceneManager::Entry* SceneManager::FindIndex(int buildIndex) const {
  for (const auto& e : entries_)
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

bool SceneManager::Has(std::string_view name) const { return Find(name) != nullptr; }

int SceneManager::IndexOf(std::string_view name) const {
  const Entry* e = Find(name);
  // -1 means either an unknown name or a scene registered with -1; Has tells them apart.
  return e ? e->buildIndex : -1;
}

std::string SceneManager::NameAt(int buildIndex) const {
  const Entry* e = FindIndex(buildIndex);
  return e ? e->name : std::string();
}

bool SceneManager::LoadScene(std::string_view name) {
  const Entry* e = Find(name);
  if (!e) {
    runtime_.log().Error("Scene '" + std::string(name) + "' is not in the scene list");
    return false;
  }
  // Success here means the request was accepted; the current scene stays active until Tick
  // finishes the load.
  Begin(*e, false);
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  const Entry* e = FindIndex(buildIndex);
  if (!e) {
    runtime_.log().Error("No scene at list position " + std::to_string(buildIndex));
    return false;
  }
  Begin(*e, false);
  return true;
}

std::shared_ptr<const AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  const Entry* e = Find(name);
  if (!e) {
    runtime_.log().Error("Scene '" + std::string(name) + "' is not in the scene list");
    return nullptr;
  }
  return Begin(*e, true);
}

std::shared_ptr<const AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  const Entry* e = FindIndex(buildIndex);
  if (!e) {
    runtime_.log().Error("No scene at list position " + std::to_string(buildIndex));
    return nullptr;
  }
  return Begin(*e, true);
}

// Callers may still hold the AsyncLoad of a replaced load, but it is never marked done.
std::shared_ptr<const AsyncLoad> SceneManager::Begin(const Entry& entry, bool async) {
  // A newer request replaces one still under way.
  loading_ = std::make_unique<Loading>();
  loading_->scene = std::make_unique<Scene>(runtime_, entry.name, entry.buildIndex);
  loading_->load = std::make_unique<SceneLoad>(*loading_->scene);
  loading_->state = std::make_shared<AsyncLoad>();
  loading_->state->sceneName = entry.name;
  loadIsAsync_ = async;
  entry.builder(*loading_->load);
  auto& steps = loading_->load->steps_;
  if (!steps.empty()) loading_->state->currentStep = steps.front().label;
  return loading_->state;
}

void SceneManager::AdvanceLoad() {
  Loading& l = *loading_;
  auto& steps = l.load->steps_;
  if (l.nextStep < steps.size()) {
    // Asynchronous loads run one step per tick; synchronous ones all at once.
    do {
      steps[l.nextStep].run();
      ++l.nextStep;
    } while (!loadIsAsync_ && l.nextStep < steps.size());
    // With two asynchronous steps progress goes to 0.45, then 0.9, and the third call activates
    // the scene.
    l.state->progress = 0.9f * static_cast<float>(l.nextStep) / static_cast<float>(steps.size());
    l.state->currentStep = l.nextStep < steps.size() ? steps[l.nextStep].label : std::string();
    if (loadIsAsync_) return;
  }
  if (loadIsAsync_ && l.state->progress < 0.9f) {
    // The scene's data are in: report 0.9 for one tick before activation.
    l.state->progress = 0.9f;
    return;
  }
  ActivateLoaded();
}

void SceneManager::ActivateLoaded() {
  // Moved out first, so a load requested by a hook or listener below becomes a new pending load
  // and does not disturb this one.
  std::unique_ptr<Loading> done = std::move(loading_);
  active_.reset();  // the old scene's OnDisable/OnDestroy run before the new one wakes
  active_ = std::move(done->scene);
  active_->Activate();
  done->state->progress = 1.0f;
  done->state->isDone = true;
  // Listeners run after the new scene's Awake and OnEnable but before its Start hooks, which wait
  // for its first tick.
  for (auto& listener : listeners_) listener(*active_);
}

void SceneManager::Tick() {
  persistent_->Tick();
  if (active_) active_->Tick();
  if (loading_) AdvanceLoad();
}

}  // namespace engine
