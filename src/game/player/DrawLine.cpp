/*
 * Probes along the aim with two line casts and keeps the target icon on the enemy they meet.
 * GetEnemy does one whole round, so it has to be called again for the mark to follow the aim.
 * Start must have run first for the icon to be picked.
 */
#include "game/player/DrawLine.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/level/GameScreenManager.h"
#include "game/player/AutoFire.h"
#include "game/player/TargetMarker.h"

namespace game {

void DrawLine::Start() {
  // The level's icon replaces one set beforehand; AutoFire's marker is only the fallback.
  if (GameScreenManager::current && GameScreenManager::current->iconTarget)
    objTargetEnemy = GameScreenManager::current->iconTarget;
  if (!objTargetEnemy)
    if (auto* autoFire = GetComponent<AutoFire>()) objTargetEnemy = autoFire->iconTargetAttack;
}

void DrawLine::GetEnemy() {
  if (objLine) objLine->SetActive(true);
  if (!posStart || !posEnd || !posStart2 || !posEnd2) return;
  auto& world = engine::PhysicsWorld::Of(scene());
  hit1 = world.Linecast(posStart->transform().position(), posEnd->transform().position(),
                        engine::QueryFilter(layerEnemy));
  hit2 = world.Linecast(posStart2->transform().position(), posEnd2->transform().position(),
                        engine::QueryFilter(layerEnemy));
  // The first probe wins when both hit, even if the second met something nearer.
  const engine::RaycastHit& hit = hit1 ? hit1 : hit2;
  // Without a hit the icon is hidden only while a target is held here, so idle rounds leave it
  // alone.
  if (hit)
    Mark(hit.collider->object());
  else if (currentTarget)
    Unmark();
}

void DrawLine::Mark(engine::Object& target) {
  currentTarget = &target;
  if (objTargetEnemy) TargetMarker::Show(*objTargetEnemy, target);
}

void DrawLine::Unmark() {
  currentTarget = {};
  if (objTargetEnemy) TargetMarker::Hide(*objTargetEnemy);
}

void DrawLine::DisableObjLine() {
  if (objLine) objLine->SetActive(false);
}

}  // namespace game
