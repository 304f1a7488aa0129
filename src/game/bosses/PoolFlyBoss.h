#pragma once
// The flying boss's three object pools, one group per level scene that has
// the boss: cannon shells, rockets and the explosion of a bomb. Each is a
// grow-on-demand fixed-list pooler (first inactive instance, else a new one).

#include <vector>

#include "engine/core/Math.h"
#include "game/base/PoolGroups.h"

namespace game {

class PoolFlyBoss : public PoolGroupOf<PoolFlyBoss> {
 public:
  NewObjectPoolerScript* bulletFlyBoss = nullptr;  ///< cannon shells
  NewObjectPoolerScript* rocket = nullptr;
  NewObjectPoolerScript* expbullet = nullptr;  ///< bomb explosion effect

  std::vector<NewObjectPoolerScript*> Poolers() const override { return {bulletFlyBoss, rocket, expbullet}; }

  /// Shows a bomb explosion from `expbullet` of the scene's group at `at`,
  /// scaled by `scale` (nothing when the scene has no group).
  static void Explosion(engine::Vec2 at, float scale = 1.0f);
};

}  // namespace game
