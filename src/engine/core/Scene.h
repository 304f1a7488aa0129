#pragma once
/// \file Scene.h
/// A scene: the objects of one screen or level, and the per-scene services that
/// tick them (routines, delayed calls, pools, tweens, systems).
///
/// One tick of a scene runs, in order: Start of newly enabled components,
/// FixedUpdate, systems' FixedStep (physics and contacts), Start again for what
/// appeared during physics, Update, routines, delayed calls, tweens,
/// LateUpdate, systems' LateStep, then destruction of the objects destroyed
/// during the tick.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Object.h"
#include "engine/core/Pools.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Tween.h"

namespace engine {

class Runtime;
class Time;
class Log;

class Scene {
 public:
  Scene(Runtime& runtime, std::string name, int buildIndex);
  /// Destroys every object (OnDisable, then OnDestroy).
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  /// Position in the scene list, or -1 for scenes outside it.
  int buildIndex() const { return buildIndex_; }
  Runtime& runtime() const { return runtime_; }
  Time& time() const;
  Log& log() const;

  // ---- creating and destroying ----
  /// Creates an empty active object (a child of `parent` when given).
  Object& CreateObject(std::string name, Object* parent = nullptr);
  /// Creates an object and lets `build` add its components and children; their
  /// Awake runs when `build` returns (all Awakes of the subtree first, then
  /// OnEnable of what is active). In a scene that is still loading, awakening
  /// waits for the scene's activation. A build that destroys its own object
  /// (Destroy inside `build`) is abandoned: nothing of it is awakened.
  Object& Build(std::string name, Object* parent, const std::function<void(Object&)>& build);
  /// Instantiates the registered template `templateName` at a world position and
  /// rotation. Unknown names log an error and give null.
  Object* Instantiate(std::string_view templateName, Vec2 position, float rotation = 0.0f,
                      Object* parent = nullptr, bool active = true);
  /// Destroys `object` and its children at the end of this tick, or after
  /// `delay` game seconds. Children get OnDestroy before their parents, and no
  /// component's memory is freed until every OnDestroy of the batch has run, so
  /// an OnDestroy may still reach its children's components.
  void Destroy(Object& object, float delay = 0.0f);

  // ---- finding ----
  /// The first object, in creation order, that is active in the hierarchy and called `name`.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (o->destroyRequested() || (!includeInactive && !o->activeInHierarchy())) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
      if (o->destroyRequested() || (!includeInactive && !o->activeInHierarchy())) continue;
      for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }
  /// Every object, in creation order.
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

  // ---- per-scene services ----
  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  PoolService& pools() { return pools_; }
  TweenManager& tweens() { return tweens_; }

  /// Adds a system of type T (one per type); returns the existing one if present.
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    if (T* existing = GetSystem<T>()) return *existing;
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    systems_.push_back({std::type_index(typeid(T)), std::move(owned)});
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& [type, system] : systems_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(system.get());
    return nullptr;
  }

  // ---- running ----
  /// True once the scene has been activated by the scene manager (or at once
  /// for scenes made directly).
  bool activated() const { return activated_; }
  /// Awakens everything built while loading. Called by the scene manager.
  void Activate();
  /// Runs one tick.
  void Tick();
  /// Number of components that currently receive per-tick hooks.
  int liveComponentCount() const;

 private:
  friend class Object;
  friend class Component;
  void Awaken(Object& root);
  void RegisterLive(Component& c);
  void UnregisterLive(Component& c);
  void RunStarts();
  template <class Fn>
  void ForEachLive(Fn&& fn);
  void ProcessDestroys();
  void DestroyNow(Object& object);
  void ReleaseComponent(Component& c);

  Runtime& runtime_;
  std::string name_;
  int buildIndex_;
  bool activated_ = false;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*> live_;
  bool liveHoles_ = false;
  std::vector<Component*> startQueue_;
  std::vector<Object*> awakenQueue_;  ///< built before activation
  std::vector<Object*> destroyQueue_;
  std::vector<std::pair<double, ObjectRef>> timedDestroys_;
  RoutineScheduler routines_;
  DelayedCalls delayedCalls_;
  PoolService pools_;
  TweenManager tweens_;
  std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
};

}  // namespace engine
