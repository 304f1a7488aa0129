#pragma once
/// \file SceneManager.h
/// The scene list and scene loading. Scenes are registered by position and
/// name with a builder; loading one replaces the active scene at the end of the
/// tick (synchronously) or over several ticks with a progress value
/// (asynchronously). A persistent scene holds objects that live across loads.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;
class Scene;

/// What a scene builder gets: the new scene, and a way to split the build into
/// steps so that an asynchronous load spreads them over ticks.
class SceneLoad {
 public:
  explicit SceneLoad(Scene& scene) : scene_(scene) {}
  Scene& scene() const { return scene_; }
  /// Adds a build step; steps run in order. A builder that adds none simply
  /// builds everything at once.
  void Step(std::string label, std::function<void()> step) {
    steps_.push_back({std::move(label), std::move(step)});
  }

 private:
  friend class SceneManager;
  struct PendingStep {
    std::string label;
    std::function<void()> run;
  };
  Scene& scene_;
  std::vector<PendingStep> steps_;
};

using SceneBuilder = std::function<void(SceneLoad&)>;

/// The state of one asynchronous load, shared with whoever asked for it.
struct AsyncLoad {
  std::string sceneName;
  /// 0 to 0.9 while the scene's steps run, 0.9 once only activation remains,
  /// then 1 when done.
  float progress = 0.0f;
  bool isDone = false;
  /// The label of the step that runs next (for loading screens).
  std::string currentStep;
};

class SceneManager {
 public:
  explicit SceneManager(Runtime& runtime);
  ~SceneManager();

  /// Registers the scene `name` at list position `buildIndex`.
  void Add(int buildIndex, std::string name, SceneBuilder builder);
  bool Has(std::string_view name) const;
  /// List position of `name`, or -1.
  int IndexOf(std::string_view name) const;
  /// Name at list position `buildIndex`, or "" when none.
  std::string NameAt(int buildIndex) const;
  int sceneCount() const { return static_cast<int>(entries_.size()); }
  /// One registered scene: its list position (negative outside the list) and name.
  struct Listed {
    int buildIndex;
    std::string name;
  };
  /// Every registered scene, by list position; those outside the list last, in
  /// the order they were added.
  std::vector<Listed> List() const;

  /// Replaces the active scene at the end of this tick. An unknown name or
  /// position logs an error and changes nothing; returns false then.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  /// Starts building the scene one step per tick while the active scene runs
  /// on; it replaces the active scene once built. Null for an unknown scene.
  std::shared_ptr<const AsyncLoad> LoadSceneAsync(std::string_view name);
  std::shared_ptr<const AsyncLoad> LoadSceneAsync(int buildIndex);

  /// The scene that is playing (null before the first load).
  Scene* active() const { return active_.get(); }
  /// The scene whose objects outlive loads; ticked before the active scene.
  Scene& persistent() { return *persistent_; }
  /// Called after every activation of a new scene.
  void OnSceneLoaded(std::function<void(Scene&)> listener) { listeners_.push_back(std::move(listener)); }

  /// Ticks the persistent and the active scene, then carries out loads.
  void Tick();
  /// Drops every scene (the application is quitting).
  void Shutdown();

 private:
  struct Entry {
    int buildIndex;
    std::string name;
    SceneBuilder builder;
  };
  struct Loading {
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneLoad> load;
    std::size_t nextStep = 0;
    std::shared_ptr<AsyncLoad> state;
  };
  const Entry* Find(std::string_view name) const;
  const Entry* FindIndex(int buildIndex) const;
  std::shared_ptr<const AsyncLoad> Begin(const Entry& entry, bool async);
  void AdvanceLoad();
  void ActivateLoaded();

  Runtime& runtime_;
  std::vector<Entry> entries_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Loading> loading_;
  bool loadIsAsync_ = false;
  std::vector<std::function<void(Scene&)>> listeners_;
};

}  // namespace engine
