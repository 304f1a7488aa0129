#pragma once
// The plain flying worm (template "FlyWormEnemy"): the flyer base and no
// more of its own. It hangs where it is placed, wings beating, until it is
// shot down; then it bursts ("DeadWorm") and goes back to "EnemyPool".

#include "game/enemies/EnemyFlyGeneral.h"

namespace game {

class FlyWormEnemy : public EnemyFlyGeneral {
 public:
  void Start() override;
  void Update() override;
  void OnBecameInvisible() override { GiveUpTarget(); }
};

}  // namespace game
