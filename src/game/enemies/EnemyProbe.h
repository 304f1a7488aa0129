#pragma once
// The line probes enemies cast ahead of them (walls, ledges, jump markers):
// from a point of the body to a marker object, against a layer mask, seeing
// trigger markers too and never the enemy's own colliders.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

class EnemyProbe {
 public:
  /// The first collider on the line from `start` to `end`'s position, or no hit.
  static engine::RaycastHit Cast(const engine::Object& self, engine::Vec2 start, const engine::Object* end,
                                 engine::LayerMask mask) {
    if (!end) return {};
    return engine::PhysicsWorld::Of(self.scene())
        .Linecast(start, end->transform().position(), engine::QueryFilter(mask, true, &self));
  }
  /// The tag of what the line met, "" for nothing.
  static std::string Tag(const engine::RaycastHit& hit) {
    return hit ? hit.collider->object().tag() : std::string();
  }
};

}  // namespace game
