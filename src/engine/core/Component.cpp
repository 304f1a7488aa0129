/*
 * Joins a component to the services of its scene. Accessors go through object_, so they need the
 * component to be attached to an object first. SetEnabled keeps the scene's live list and the
 * OnEnable and OnDisable hooks in step, while routines and delayed calls are handed to the scene
 * with this component as their owner. Messages and declared methods are looked up by name in the
 * component's own lists.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Runtime& Component::runtime() const { return object_->scene().runtime(); }
Time& Component::time() const { return object_->scene().time(); }
Log& Component::log() const { return object_->scene().log(); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before Awake, or while the object is inactive, only the flag is stored and no hook runs here.
  if (!awoken_ || !object_->activeInHierarchy()) return;
  Scene& s = scene();
  if (on && !enabledCalled_) {
    // Set before the hook runs, so that an OnEnable which disables its own component still gets
    // the matching OnDisable.
    enabledCalled_ = true;
    s.RegisterLive(*this);
    OnEnable();
  } else if (!on && enabledCalled_) {
    // Disabling a component keeps its routines running, as deactivating its
    // object does not: only the per-tick hooks stop.
    enabledCalled_ = false;
    s.UnregisterLive(*this);
    OnDisable();
  }
}

void Component::Receive(std::string name, std::function<void(const MessageArg&)> run) {
  handlers_.push_back({std::move(name), std::move(run)});
}

bool Component::Deliver(std::string_view name, const MessageArg& arg) {
  // Handlers registered twice under one name all run, in order of registration; FindMethod, in
  // contrast, stops at the first match.
  bool any = false;
  for (std::size_t i = 0; i < handlers_.size(); ++i)
    if (handlers_[i].name == name) {
      handlers_[i].run(arg);
      any = true;
    }
  return any;
}

void Component::StartRoutine(std::string_view name, Routine routine) {
  if (!object_->activeInHierarchy()) {
    log().Warning("StartRoutine " + std::string(name) + " on inactive object " + object_->name() + " ignored");
    return;
  }
  scene().routines().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) { scene().routines().Stop(*this, name); }
void Component::StopAllRoutines() { scene().routines().StopAll(*this); }
bool Component::IsRoutineRunning(std::string_view name) const {
  return scene().routines().IsRunning(*this, name);
}

void Component::DeclareMethod(std::string name, std::function<void()> method) {
  methods_.emplace_back(std::move(name), std::move(method));
}

std::function<void()> Component::FindMethod(std::string_view name) const {
  for (const auto& [n, m] : methods_)
    if (n == name) return m;
  // The empty function is how Invoke and InvokeRepeating learn that the name was not declared.
  return {};
}

void Component::Invoke(std::string_view name, float delay) {
  auto method = FindMethod(name);
  if (!method) {
    log().Error("Invoke: no method " + std::string(name) + " declared on " + object_->name());
    return;
  }
  Invoke(name, delay, std::move(method));
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> call) {
  if (!object_->activeInHierarchy()) return;  // calls of inactive objects are not kept
  // The delay becomes an absolute game time, and a rate of 0 marks a call that fires once: at time
  // 10 with delay 0.5 it is due at 10.5. Here the name is only a label for CancelInvoke and
  // IsInvoking and need not be declared.
  scene().delayedCalls().Schedule(*this, name, time().time() + delay, 0.0, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float delay, float rate) {
  auto method = FindMethod(name);
  if (!method) {
    log().Error("InvokeRepeating: no method " + std::string(name) + " declared on " + object_->name());
    return;
  }
  InvokeRepeating(name, delay, rate, std::move(method));
}

void Component::InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> call) {
  if (!object_->activeInHierarchy()) return;
  // A rate of 0 would fire forever within one tick; one tick is the shortest period.
  double period = rate > 0.0f ? rate : Time::kTick;
  scene().delayedCalls().Schedule(*this, name, time().time() + delay, period, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { scene().delayedCalls().Cancel(*this, name); }
void Component::CancelInvoke() { scene().delayedCalls().CancelAll(*this); }
bool Component::IsInvoking(std::string_view name) const { return scene().delayedCalls().IsPending(*this, name); }
bool Component::IsInvoking() const { return scene().delayedCalls().IsPending(*this); }

}  // namespace engine
