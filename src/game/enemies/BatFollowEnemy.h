#pragma once
// The winged worm that homes in on the player (template "WormFlyFollow"):
// it makes for a point one unit past the player, so it flies through the
// player and turns back, at a pace proportional to what is left of the way
// (its `speed` is negative); it hurts on contact through its DamageEnemyBone.
// Within kBiteReach of the player its jaws gape and snap: the sign that
// contact is near.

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

  /// How near the player (to its aim point) the worm shows its bite.
  static constexpr float kBiteReach = 2.2f;

 private:
  void ShowBite();
};

}  // namespace game
