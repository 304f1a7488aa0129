/*
 * Get tries the living group first, then the template, and last builds a bare object with the
 * component added, so callers get a reference and need no null check.
 */
#include "game/enemies/TowerPools.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/base/PoolGroups.h"

namespace game {

PoolTowerBullet& TowerPools::Get(engine::Scene& scene) {
  if (PoolTowerBullet* group = PoolTowerBullet::Instance()) return *group;
  engine::Object* made = scene.Instantiate("PoolTowerBullet", {});
  if (PoolTowerBullet* group = made ? made->GetComponent<PoolTowerBullet>() : nullptr) return *group;
  return scene.CreateObject("PoolTowerBullet").AddComponent<PoolTowerBullet>();
}

}  // namespace game
