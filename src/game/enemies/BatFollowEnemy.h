#pragma once
// The winged worm that homes in on the player (template "WormFlyFollow"):
// it makes for a point one unit past the player, so it flies through the
// player and turns back, at a pace proportional to what is left of the way
// (its `speed` is negative); it hurts on contact through its DamageEnemyBone.

#include "engine/core/Object.h"
#include "game/enemies/EnemyFlyGeneral.h"

namespace game {

class BatFollowEnemy : public EnemyFlyGeneral {
 public:
  engine::ObjectRef tranformPlayer;
  engine::Object* objDamage = nullptr;  ///< holds its DamageEnemyBone
  bool checkdie = false;
  bool checkSpeedStart = false;
  // Held.
  float timeFire = 0, timeRate = 0.5f, MissileSpeed = 0, moveSpeed = 3;

  void Start() override;
  void Update() override;
  void OnBecameVisible() override { tranformPlayer = Player(); }
  void OnBecameInvisible() override { GiveUpTarget(); }
};

}  // namespace game
