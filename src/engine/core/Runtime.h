#pragma once
/// \file Runtime.h
/// Everything one running game owns: clocks, log, random source, local clock,
/// device notices, input, templates, the scene manager and module services.
/// There is one Runtime per application (and one per test); nothing in the
/// engine is global.

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/LocalClock.h"
#include "engine/device/Random.h"
#include "engine/input/Input.h"

namespace engine {

class Runtime {
 public:
  /// `seed` seeds the random source, so that runs with the same seed, clock and
  /// input play out the same.
  explicit Runtime(std::uint64_t seed = 1);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Log& log() { return log_; }
  Time& time() { return time_; }
  Random& random() { return random_; }
  LocalClock& clock() { return clock_; }
  Device& device() { return device_; }
  Input& input() { return input_; }
  Templates& templates() { return templates_; }
  SceneManager& scenes() { return *scenes_; }

  /// Hands a module service (store, renderer, audio...) to the runtime, which
  /// owns it from then on; replaces one of the same type.
  template <class T>
  T& SetService(std::unique_ptr<T> service) {
    T& ref = *service;
    services_[std::type_index(typeid(T))] = std::shared_ptr<void>(std::move(service));
    return ref;
  }
  /// The service of type T, or null.
  template <class T>
  T* Service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  /// Delivers `event` as the platform layer would: touches, keys and the pad
  /// to the input (touch positions in screen pixels), the back key, pause,
  /// resume and the screen size to the device. Call it between ticks.
  void Feed(const InputEvent& event);

  /// Runs one fixed tick: time, then the scenes, then the input frame ends.
  void Tick();

 private:
  Log log_;
  Time time_;
  Random random_;
  LocalClock clock_;
  Device device_;
  Input input_;
  Templates templates_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::unique_ptr<SceneManager> scenes_;  // last: scenes are torn down first
};

}  // namespace engine
