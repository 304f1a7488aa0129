#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : runtime_(runtime),
      name_(std::move(name)),
      buildIndex_(buildIndex),
      routines_(runtime.time()),
      pools_(*this) {}

Scene::~Scene() {
  // Everything goes: OnDisable for what runs, then OnDestroy, children first.
  for (auto& o : objects_)
    if (!o->parent() && o->activeSelf() && !o->building_) o->DisableComponents();
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    for (auto& c : (*it)->components_) {
      routines_.StopAll(*c);
      delayedCalls_.CancelAll(*c);
      if (c->awoken_) c->OnDestroy();
    }
  live_.clear();
  startQueue_.clear();
  // Children hold raw pointers to parents: drop links before freeing.
  for (auto& o : objects_) {
    o->parent_ = nullptr;
    o->children_.clear();
  }
  objects_.clear();
}

Time& Scene::time() const { return runtime_.time(); }
Log& Scene::log() const { return runtime_.log(); }

Object& Scene::CreateObject(std::string name, Object* parent) {
  objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
  Object& o = *objects_.back();
  if (parent) {
    o.building_ = parent->building_;
    o.parent_ = parent;
    parent->children_.push_back(&o);
  }
  // Made while the scene is still loading: it wakes with the scene. (Objects of
  // a build wake with their build; awakening twice is harmless.)
  if (!activated_ && !o.building_) awakenQueue_.push_back(&o);
  return o;
}

Object& Scene::Build(std::string name, Object* parent, const std::function<void(Object&)>& build) {
  Object& o = CreateObject(std::move(name), parent);
  bool outermost = !o.building_;
  o.building_ = true;
  build(o);
  if (!outermost) return o;  // an enclosing build awakens the whole tree
  if (o.destroyRequested_) return o;  // abandoned during its build: never awakened
  if (activated_) Awaken(o);
  else awakenQueue_.push_back(&o);
  return o;
}

Object* Scene::Instantiate(std::string_view templateName, Vec2 position, float rotation, Object* parent,
                           bool active) {
  return runtime_.templates().Instantiate(*this, templateName, position, rotation, parent, active);
}

void Scene::Awaken(Object& root) {
  // First every Awake of the subtree, then OnEnable of what is active, so that
  // OnEnable may rely on every sibling component being awake.
  std::vector<Object*> order;
  std::vector<Object*> stack{&root};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->building_ = false;
    order.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  for (Object* o : order)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.awoken_) continue;
      c.awoken_ = true;
      c.Awake();
    }
  if (root.activeInHierarchy()) root.EnableComponents();
}

void Scene::Activate() {
  if (activated_) return;
  activated_ = true;
  std::vector<Object*> queue;
  queue.swap(awakenQueue_);
  // What was destroyed while loading (an abandoned build) never wakes; it goes
  // at the end of the first tick.
  for (Object* o : queue)
    if (!o->destroyRequested_) Awaken(*o);
}

void Scene::Destroy(Object& object, float delay) {
  if (delay > 0.0f) {
    timedDestroys_.emplace_back(time().time() + delay, object.ref());
    return;
  }
  if (object.destroyRequested_) return;
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->destroyRequested_ = true;
    for (Object* c : o->children_) stack.push_back(c);
  }
  destroyQueue_.push_back(&object);
}

Object* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->name() == name && !o->destroyRequested() && o->activeInHierarchy()) return o.get();
  return nullptr;
}

Object* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->tag() == tag && !o->destroyRequested() && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<Object*> Scene::FindObjectsWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  for (const auto& o : objects_)
    if (o->tag() == tag && !o->destroyRequested() && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

void Scene::RegisterLive(Component& c) {
  if (c.liveIndex_ >= 0) return;
  c.liveIndex_ = static_cast<int>(live_.size());
  live_.push_back(&c);
  if (!c.started_) startQueue_.push_back(&c);
  c.LiveChanged(true);
}

void Scene::UnregisterLive(Component& c) {
  if (c.liveIndex_ < 0) return;
  c.LiveChanged(false);
  live_[static_cast<std::size_t>(c.liveIndex_)] = nullptr;
  c.liveIndex_ = -1;
  liveHoles_ = true;
}

int Scene::liveComponentCount() const {
  return static_cast<int>(std::count_if(live_.begin(), live_.end(), [](Component* c) { return c; }));
}

void Scene::RunStarts() {
  // Start may enable further components; they join the queue and start in this pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c || c->started_ || !c->enabledCalled_) continue;
    c->started_ = true;
    c->Start();
  }
  startQueue_.clear();
}

template <class Fn>
void Scene::ForEachLive(Fn&& fn) {
  // Components enabled during the pass wait for the next tick.
  std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (c && c->started_) fn(*c);
  }
}

void Scene::Tick() {
  RunStarts();
  ForEachLive([](Component& c) { c.FixedUpdate(); });
  float gameDelta = time().deltaTime();
  // Index loops: a system may be added while another steps (the first collider made in a step).
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->FixedStep(gameDelta);
  RunStarts();
  ForEachLive([](Component& c) { c.Update(); });
  routines_.ResumeDue();
  delayedCalls_.RunDue(time().time());
  tweens_.Update(gameDelta, time().unscaledDeltaTime());
  ForEachLive([](Component& c) { c.LateUpdate(); });
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->LateStep();
  ProcessDestroys();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->EndOfTick();
}

void Scene::ProcessDestroys() {
  if (!timedDestroys_.empty()) {
    double now = time().time();
    for (auto& [at, ref] : timedDestroys_)
      if (at <= now + 1e-7)
        if (Object* o = ref.get()) Destroy(*o);
    std::erase_if(timedDestroys_, [now](const auto& e) { return e.first <= now + 1e-7 || !e.second; });
  }
  while (!destroyQueue_.empty()) {
    std::vector<Object*> batch;
    batch.swap(destroyQueue_);
    for (Object* o : batch) DestroyNow(*o);  // OnDestroy may destroy more: loop
  }
  if (liveHoles_) {
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = static_cast<int>(i);
    liveHoles_ = false;
  }
}

void Scene::ReleaseComponent(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    UnregisterLive(c);
    c.OnDisable();
  }
  routines_.StopAll(c);
  delayedCalls_.CancelAll(c);
  std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
  if (c.awoken_) c.OnDestroy();
}

void Scene::DestroyNow(Object& object) {
  // Gather the subtree, children after parents.
  std::vector<Object*> subtree{&object};
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (Object* c : subtree[i]->children_) subtree.push_back(c);
  if (object.activeInHierarchy() && !object.building_) object.DisableComponents();
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    tweens_.Kill(**it);
    for (auto& c : (*it)->components_) ReleaseComponent(*c);
  }
  if (object.parent_) {
    auto& siblings = object.parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
    object.parent_ = nullptr;
  }
  std::erase_if(awakenQueue_, [&](Object* o) {
    return std::find(subtree.begin(), subtree.end(), o) != subtree.end();
  });
  std::erase_if(objects_, [&](const std::unique_ptr<Object>& o) {
    return std::find(subtree.begin(), subtree.end(), o.get()) != subtree.end();
  });
}

}  // namespace engine
