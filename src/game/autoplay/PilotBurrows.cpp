#include "game/autoplay/PilotBurrows.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/base/GameLayers.h"
#include "game/enemies/BurrowWorm.h"

namespace game {

namespace {
const BurrowWorm* WormOf(const engine::Object& o) {
  for (const engine::Object* p = &o; p; p = p->parent())
    if (const auto* worm = p->GetComponent<BurrowWorm>()) return worm;
  return nullptr;
}
}  // namespace

void PilotBurrows::Look(engine::Scene& scene, PilotEyes& eyes) {
  // The worms that are out: kept at arm's length while they are shot.
  for (PilotEyes::Sight& e : eyes.enemies)
    if (e.collider && WormOf(e.collider->object())) e.melee = true;
  // The mounds: the body boxes of the buried worms, on the default layer.
  const engine::Vec2 centre = (eyes.view.min + eyes.view.max) * 0.5f;
  engine::PhysicsWorld::Of(scene).OverlapBoxAll(
      centre, eyes.view.max - eyes.view.min, 0, found_,
      engine::QueryFilter(engine::LayerBit(GameLayers::Default), true));
  for (const engine::Collider* c : found_) {
    const BurrowWorm* worm = WormOf(c->object());
    if (!worm || worm->die || !worm->Buried() || c != worm->boxhealth || !c->enabled()) continue;
    const engine::Aabb box = c->bounds();
    eyes.traps.push_back({box.center(), box.size(), {}, c, false, {}});
  }
}

}  // namespace game
