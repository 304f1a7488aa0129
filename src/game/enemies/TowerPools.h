#pragma once
// Where the tower and the tank find their shells, bombs and shell bursts: the
// level's PoolTowerBullet group, made from its template "PoolTowerBullet" the
// first time a scene needs it.

namespace engine {
class Scene;
}

namespace game {

class PoolTowerBullet;

class TowerPools {
 public:
  /// The scene's group, made when there is none yet.
  static PoolTowerBullet& Get(engine::Scene& scene);
};

}  // namespace game
