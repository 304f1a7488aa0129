#pragma once
// Small builders that enemy and pickup templates share: a placed child
// object and a trigger box.

#include "engine/core/Object.h"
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

}  // namespace game::templateparts
