#pragma once
// Small builders that the game's templates share: a placed child object, a
// trigger box and a skeleton from the runtime's cache.

#include <memory>
#include <string_view>

#include "engine/anim/SkeletonCache.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace game::templateparts {

/// A child of `parent` called `name` at the local position `at`.
inline engine::Object& Child(engine::Object& parent, const char* name, engine::Vec2 at) {
  engine::Object& c = parent.scene().CreateObject(name, &parent);
  c.transform().SetLocalPosition(at);
  return c;
}

/// A trigger box of `size` centred on `offset` in the object's local units.
inline engine::BoxCollider& Trigger(engine::Object& o, engine::Vec2 size, engine::Vec2 offset) {
  auto& box = o.AddComponent<engine::BoxCollider>(size, offset);
  box.SetTrigger(true);
  return box;
}

/// The skeleton called `name` from the cache every skeleton is read into at
/// launch; null when there is no cache or no such skeleton.
inline std::shared_ptr<const engine::SkeletonData> SkeletonData(const engine::Object& o,
                                                                std::string_view name) {
  auto* cache = o.scene().runtime().Service<engine::SkeletonCache>();
  return cache ? cache->Get(name) : nullptr;
}

}  // namespace game::templateparts
