#pragma once
// The projectiles of the bombers, worms and emplacements in the game's
// style: the lobbed bomb with its lit fuse and the saliva blob.

#include <memory>

#include "engine/render/ShapeGroup.h"

namespace game {

class HeavyEnemyArt {
 public:
  /// A round bomb of `radius` with a fuse spark, centred on (0, 0).
  static std::shared_ptr<const engine::ShapeGroup> Bomb(float radius);
  /// A glistening blob of saliva of `radius`, centred on (0, 0).
  static std::shared_ptr<const engine::ShapeGroup> Saliva(float radius);
};

}  // namespace game
