#pragma once
/// \file Component.h
/// Behaviour attached to a scene object. Override the lifecycle hooks you need;
/// the scene calls them in this order over a component's life:
///
///   Awake (once, when the object is built) → OnEnable (each time it becomes
///   active and enabled) → Start (once, before its first FixedUpdate/Update) →
///   per tick: FixedUpdate, [physics, contacts], Update, [routines, delayed
///   calls, tweens], LateUpdate → OnDisable (each time it stops being active
///   and enabled) → OnDestroy (once, at the end of the tick it was destroyed in).
///
/// All hooks run on the game thread, never inside one another.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;
class Transform;
class Scene;
class Runtime;
class Time;
class Log;
class Collider;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // ---- lifecycle hooks ----
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// Trigger contacts (delivered by the physics module to both objects).
  virtual void OnTriggerEnter2D(Collider& /*other*/) {}
  virtual void OnTriggerStay2D(Collider& /*other*/) {}
  virtual void OnTriggerExit2D(Collider& /*other*/) {}
  /// A solid contact began.
  virtual void OnCollisionEnter2D(Collider& /*other*/) {}
  /// The object's drawn bounds entered / left the camera view (render module).
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // ---- where it lives ----
  Object& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  Runtime& runtime() const;
  Time& time() const;
  Log& log() const;

  /// A disabled component gets no per-tick hooks; its object stays as it is.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  /// Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // ---- named messages ----
  /// Registers `name` as a message this component receives (one call per message,
  /// usually in the constructor).
  void Receive(std::string name, std::function<void(const MessageArg&)> run);
  template <class C>
  void Receive(std::string name, void (C::*method)()) {
    C* self = static_cast<C*>(this);
    Receive(std::move(name), [self, method](const MessageArg&) { (self->*method)(); });
  }
  template <class C, class A>
  void Receive(std::string name, void (C::*method)(A)) {
    C* self = static_cast<C*>(this);
    Receive(std::move(name),
            [self, method](const MessageArg& a) { (self->*method)(MessageArgAs<A>(a)); });
  }
  /// True when this component registered `name`; runs it when so.
  bool Deliver(std::string_view name, const MessageArg& arg);
  const std::vector<MessageHandler>& handlers() const { return handlers_; }

  // ---- timed sequences ----
  /// Starts `routine` under `name` (names need not be unique) and runs it at once
  /// up to its first wait. Does nothing when the object is inactive.
  void StartRoutine(std::string_view name, Routine routine);
  void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
  /// Stops every routine of this component started under `name`.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // ---- delayed calls by name (game time) ----
  /// Declares `name` as a method that Invoke can call by name.
  void DeclareMethod(std::string name, std::function<void()> method);
  /// Calls the declared method `name` after `delay` game seconds.
  void Invoke(std::string_view name, float delay);
  /// Calls `call` after `delay` game seconds, registered under `name`.
  void Invoke(std::string_view name, float delay, std::function<void()> call);
  /// Calls the declared method (or `call`) after `delay`, then every `rate` seconds.
  void InvokeRepeating(std::string_view name, float delay, float rate);
  void InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // ---- conveniences over the object ----
  template <class T>
  T* GetComponent() const;

 private:
  friend class Object;
  friend class Scene;
  friend class DelayedCalls;
  std::function<void()> FindMethod(std::string_view name) const;
  /// For engine modules' own bookkeeping (the render module keeps its list of
  /// drawn components with it): told when the component starts (true, just
  /// before OnEnable) and stops (false, just before OnDisable) taking part in
  /// its scene. Game code uses OnEnable and OnDisable.
  virtual void LiveChanged(bool /*live*/) {}

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  ///< OnEnable ran and OnDisable has not yet
  int liveIndex_ = -1;          ///< slot in the scene's per-tick list, -1 when absent
  /// Delayed calls scheduled for this component and still pending, kept by
  /// DelayedCalls so that cancelling those of a component that has none (every
  /// component switched off does it) costs nothing.
  mutable int pendingCalls_ = 0;
  std::vector<MessageHandler> handlers_;
  std::vector<std::pair<std::string, std::function<void()>>> methods_;
};

}  // namespace engine
