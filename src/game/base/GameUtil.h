#pragma once
// Pool calls and angle helpers shared by the level's components. The pools are
// those of the scene the caller lives in.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

class GameUtil {
 public:
  static constexpr const char* kObjectPool = "ObjectPool";
  static constexpr const char* kBulletEnemyPool = "BulletEnemyPool";
  /// Power-up drones, the crates and packs they and the support crates drop.
  static constexpr const char* kPickupPool = "PickupPool";

  /// An instance of `nameObj` from "PickupPool" (made when the pool has none waiting).
  static engine::Object* PickupSpawn(engine::Scene& scene, std::string_view nameObj, engine::Vec2 position);
  /// Ends a pickup's life: back to "PickupPool" when it came from there, else destroyed (one the map placed).
  static void PickupDone(engine::Object& object);
  /// The same, but one that did not come from the pool is only switched off.
  static void PickupHide(engine::Object& object);

  /// An instance of `nameObj` from "ObjectPool", active at the position and rotation.
  static void ObjectPoolSpawn(engine::Scene& scene, std::string_view nameObj, engine::Vec2 position,
                              float rotation);
  static engine::Object* objectPoolSpawn(engine::Scene& scene, std::string_view nameObj,
                                         engine::Vec2 position, float rotation);
  /// The same from the pool called `poolName`.
  static void ObjectPoolSpawn(engine::Scene& scene, std::string_view poolName, std::string_view nameObj,
                              engine::Vec2 position, float rotation);
  static engine::Object* objectPoolSpawn(engine::Scene& scene, std::string_view poolName,
                                         std::string_view nameObj, engine::Vec2 position, float rotation);
  /// Returns an instance to "ObjectPool" or to `poolName`.
  static void ObjectPoolDespawn(engine::Object& object);
  static void ObjectPoolDespawn(std::string_view poolName, engine::Object& object);
  /// The same on "BulletEnemyPool".
  static void ObjectPoolSpawnBulletEnemy(engine::Scene& scene, std::string_view nameObj,
                                         engine::Vec2 position, float rotation);
  static engine::Object* objectPoolSpawnBulletEnemy(engine::Scene& scene, std::string_view nameObj,
                                                    engine::Vec2 position, float rotation);
  static void ObjectPoolDespawnBulletEnemy(engine::Object& object);

  /// atan2(to.y − from.y, to.x − from.x).
  static float AngleInRad(engine::Vec2 from, engine::Vec2 to);
  /// AngleInRad × 180 / 3.1415927.
  static float AngleInDeg(engine::Vec2 from, engine::Vec2 to);
};

}  // namespace game
