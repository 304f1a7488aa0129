#pragma once
// The flying boss's three object pools, one per level scene that has the
// boss: cannon shells, rockets and the explosion of a bomb. Each is a
// grow-on-demand fixed-list pooler (first inactive instance, else a new one).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class NewObjectPoolerScript;

class PoolFlyBoss : public engine::Component {
 public:
  /// The group of the scene being played, or null.
  static PoolFlyBoss* Instance() { return instance; }

  NewObjectPoolerScript* bulletFlyBoss = nullptr;  ///< cannon shells
  NewObjectPoolerScript* rocket = nullptr;
  NewObjectPoolerScript* expbullet = nullptr;  ///< bomb explosion effect

  void Awake() override;
  void OnDestroy() override;
  /// Deactivates every instance of the three pools.
  void DeactivePool();
  /// Shows a bomb explosion from `expbullet` at `at`, scaled by `scale`
  /// (nothing when the scene has no group).
  static void Explosion(engine::Vec2 at, float scale = 1.0f);

 private:
  static inline PoolFlyBoss* instance = nullptr;
};

}  // namespace game
