#pragma once
/// \file Object.h
/// A scene object: a name, a tag, a layer, an active flag, a place in the
/// hierarchy, a transform and a list of components. Objects are created and
/// owned by a Scene and destroyed through it (at the end of the tick).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class ObjectRef;

class Object {
 public:
  Object(Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  /// Physics/render layer number (0..31); the physics module names them.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  // ---- activation ----
  /// The object's own flag.
  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every parent active: only then do its components run.
  bool activeInHierarchy() const;
  /// Activates or deactivates. Deactivating runs OnDisable on every component
  /// that was running in this subtree and stops their routines and delayed calls;
  /// activating runs OnEnable on them again.
  void SetActive(bool active);

  // ---- hierarchy ----
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  /// Moves this object under `parent` (null: to the root). With
  /// `keepWorldPlacement` the world position, rotation and scale stay the same.
  void SetParent(Object* parent, bool keepWorldPlacement = true);
  /// The direct child called `name`, or a path of names "a/b/c".
  Object* Find(std::string_view path) const;
  /// The first descendant (depth first) called `name`, active or not.
  Object* FindDeep(std::string_view name) const;
  bool IsChildOf(const Object& ancestor) const;

  // ---- components ----
  /// Adds a component. During a build (templates, scene builders) its Awake and
  /// OnEnable wait for the end of the build; on a live object they run at once.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// This object's or the first descendant's component of type T (depth first).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (T* t = GetComponent<T>()) return t;
    for (Object* child : children_) {
      if (!includeInactive && !child->activeSelf()) continue;
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Object* child : children_)
      if (includeInactive || child->activeSelf()) child->GetComponentsInChildren(out, includeInactive);
  }
  /// This object's or the nearest ancestor's component of type T.
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Removes and destroys one component (OnDisable and OnDestroy run first).
  void RemoveComponent(Component& component);

  // ---- messages ----
  /// Delivers the named message to every component of this object that
  /// receives it. Returns true when at least one did. When none did and
  /// `requireReceiver` is set, logs "SendMessage <name> has no receiver!" as an
  /// error. An inactive object receives nothing.
  bool SendMessage(std::string_view name, const MessageArg& arg = {}, bool requireReceiver = true);

  /// True from the moment Destroy was asked for it (or an ancestor).
  bool destroyRequested() const { return destroyRequested_; }
  /// A weak reference that turns null once the object is really destroyed.
  ObjectRef ref() const;

 private:
  friend class Scene;
  friend class ObjectRef;
  void Attach(std::unique_ptr<Component> component);
  void SetActiveInternal(bool becameActive);
  void EnableComponents();
  void DisableComponents();

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool building_ = false;  ///< under construction: awakening waits for the build's end
  bool destroyRequested_ = false;
  Transform transform_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<bool> alive_;
};

/// A reference to an object that becomes null when the object is destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(Object* object);  // NOLINT: implicit on purpose, like a pointer
  Object* get() const { return alive_.expired() ? nullptr : object_; }
  Object* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }

 private:
  Object* object_ = nullptr;
  std::weak_ptr<bool> alive_;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace engine
