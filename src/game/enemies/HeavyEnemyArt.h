#pragma once
// The projectiles of the bombers, worms and emplacements in the game's
// style: the lobbed bomb with its lit fuse, the saliva blob and its splash,
// the tower's spinning shell and the turret's shot.

#include <memory>

#include "engine/render/ShapeGroup.h"

namespace game {

class HeavyEnemyArt {
 public:
  /// A round bomb of `radius` with a fuse spark, centred on (0, 0).
  static std::shared_ptr<const engine::ShapeGroup> Bomb(float radius);
};

}  // namespace game
