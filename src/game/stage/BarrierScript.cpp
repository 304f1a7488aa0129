/*
 * Switches a rigid body between kinematic and dynamic in each physics step, depending on whether
 * ground lies between the object and its probe.
 */
#include "game/stage/BarrierScript.h"

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/GameLayers.h"

namespace game {

void BarrierScript::FixedUpdate() {
  if (!seen || !groundProbe) return;
  auto* body = object().GetComponent<engine::Rigidbody>();
  if (!body) return;
  engine::QueryFilter filter;
  filter.mask = engine::LayerBit(GameLayers::Ground);
  // The line starts at the crate's own position, so a hit on the crate itself must not count as
  // ground.
  filter.ignore = &object();
  engine::RaycastHit hit = engine::PhysicsWorld::Of(scene()).Linecast(
      transform().position(), groundProbe->transform().position(), filter);
  if (hit.collider) {
    // The fall speed is dropped here, so a crate whose ground later goes away starts falling from
    // rest.
    body->SetVelocity({0, 0});
    body->SetBodyType(engine::BodyType::Kinematic);
  } else {
    body->SetBodyType(engine::BodyType::Dynamic);
  }
}

const FieldTable<BarrierScript>& BarrierScript::Fields() {
  static const auto table = FieldTable<BarrierScript>().Add("groundProbe", &BarrierScript::groundProbe);
  return table;
}

}  // namespace game
