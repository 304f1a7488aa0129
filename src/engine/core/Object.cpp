/*
 * Keeps the object tree consistent and switches components on and off as their object's place or
 * flags change. SetActive and SetParent both end in SetActiveInternal, which walks the subtree,
 * while Attach enables a single new component. The shared record is each component's
 * enabledCalled_: it pairs every OnEnable made here with one OnDisable and follows registration
 * with the scene. While building_ is set, none of these paths runs callbacks.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this), alive_(std::make_shared<bool>(true)) {}

// ObjectRef::get tests whether alive_ has expired, not this value. alive_ is declared last and so
// is destroyed first, before components_.
Object::~Object() { *alive_ = false; }

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent only the flag changes, since nothing in this subtree was running or
  // may start.
  bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  if (parentActive && !building_) SetActiveInternal(active);
}

void Object::SetActiveInternal(bool becameActive) {
  if (becameActive)
    EnableComponents();
  else
    DisableComponents();
}

void Object::EnableComponents() {
  for (auto& c : components_)
    if (c->awoken_ && c->enabled_ && !c->enabledCalled_) {
      // Set before OnEnable, so that if OnEnable deactivates the object, DisableComponents sees
      // this component as running and undoes it.
      c->enabledCalled_ = true;
      scene_->RegisterLive(*c);
      c->OnEnable();
      if (!activeInHierarchy()) return;  // OnEnable switched the object off again
    }
  // Index loop (no copy: this runs for every pooled spawn): an OnEnable may
  // add children, which then wake in this same pass.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Object* child = children_[i];
    if (child->activeSelf_ && !child->building_) child->EnableComponents();
  }
}

// Stops children before the object's own components, the reverse of EnableComponents. Children
// with their own flag off are skipped, as they were stopped when it was cleared.
void Object::DisableComponents() {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->activeSelf_) children_[i]->DisableComponents();
  for (auto& c : components_)
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      scene_->UnregisterLive(*c);
      scene_->routines_.StopAll(*c);
      scene_->delayedCalls_.CancelAll(*c);
      c->OnDisable();
    }
}

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
  // Refusing itself and its descendants as parent keeps the tree free of cycles, which the upward
  // walks need in order to end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Read before relinking, while the old parent still determines the world placement.
  Vec2 worldPos = transform_.position();
  float worldRot = transform_.rotation();
  Vec2 worldScale = transform_.lossyScale();
  bool wasActive = activeInHierarchy();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPlacement) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    // Local scale is world scale divided by the new parent's: 6 under a parent of 2 gives 3. An
    // axis where the parent's scale is 0 takes the world value undivided.
    Vec2 ps = parent_ ? parent_->transform_.lossyScale() : Vec2{1, 1};
    transform_.SetLocalScale(
        {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y});
  }
  bool isActive = activeInHierarchy();
  if (wasActive != isActive && !building_) SetActiveInternal(isActive);
}

Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty() && at) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    // The first child with a matching name is final: if the rest of the path fails below it, a
    // sibling of the same name is not tried.
    for (Object* child : at->children_)
      if (child->name_ == part) {
        next = child;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // `at` is still this object only when the path was empty, which counts as not found.
  return const_cast<Object*>(at == this ? nullptr : at);
}

Object* Object::FindDeep(std::string_view name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
    if (Object* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  if (building_ || !scene_->activated()) return;  // awakened with the rest of the build
  // Set before Awake, so an Awake that activates the object lets EnableComponents start this
  // component; the enabledCalled_ test below then prevents a second OnEnable.
  c.awoken_ = true;
  c.Awake();
  if (activeInHierarchy() && c.enabled_ && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    scene_->RegisterLive(c);
    c.OnEnable();
  }
}

void Object::RemoveComponent(Component& component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const auto& owned) { return owned.get() == &component; });
  if (it == components_.end()) return;
  // The scene must let go of the component while it still exists; the erase destroys it.
  scene_->ReleaseComponent(component);
  components_.erase(it);
}

bool Object::SendMessage(std::string_view name, const MessageArg& arg, bool requireReceiver) {
  bool received = false;
  if (activeInHierarchy()) {
    // Index loop: a receiver may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i)
      received = components_[i]->Deliver(name, arg) || received;
  }
  if (!received && requireReceiver)
    scene_->log().Error("SendMessage " + std::string(name) + " has no receiver!");
  return received;
}

ObjectRef Object::ref() const { return ObjectRef(const_cast<Object*>(this)); }

// A null object leaves alive_ empty, which counts as expired, so get() returns null.
ObjectRef::ObjectRef(Object* object) : object_(object) {
  if (object) alive_ = object->alive_;
}

}  // namespace engine
