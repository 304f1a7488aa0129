/*
 * Gathers the scene's pool calls behind short helpers and adds two angle functions. Spawns and
 * despawns go to the general pool, the enemy bullet pool or the pickup pool, and an object must go
 * back to the pool it came from. The capitalised spawn helpers drop the spawned object, while
 * their lower-case twins return it.
 */
#include "game/base/GameUtil.h"

#include <cmath>

namespace game {

void GameUtil::ObjectPoolSpawn(engine::Scene& scene, std::string_view nameObj, engine::Vec2 position,
                               float rotation) {
  objectPoolSpawn(scene, kObjectPool, nameObj, position, rotation);
}

engine::Object* GameUtil::objectPoolSpawn(engine::Scene& scene, std::string_view nameObj,
                                          engine::Vec2 position, float rotation) {
  return objectPoolSpawn(scene, kObjectPool, nameObj, position, rotation);
}

void GameUtil::ObjectPoolSpawn(engine::Scene& scene, std::string_view poolName, std::string_view nameObj,
                               engine::Vec2 position, float rotation) {
  objectPoolSpawn(scene, poolName, nameObj, position, rotation);
}

engine::Object* GameUtil::objectPoolSpawn(engine::Scene& scene, std::string_view poolName,
                                          std::string_view nameObj, engine::Vec2 position, float rotation) {
  return scene.pools().Spawn(poolName, nameObj, position, rotation);
}

void GameUtil::ObjectPoolDespawn(engine::Object& object) { ObjectPoolDespawn(kObjectPool, object); }

void GameUtil::ObjectPoolDespawn(std::string_view poolName, engine::Object& object) {
  object.scene().pools().Despawn(poolName, object);
}

engine::Object* GameUtil::PickupSpawn(engine::Scene& scene, std::string_view nameObj, engine::Vec2 position) {
  return scene.pools().Spawn(kPickupPool, nameObj, position, 0.0f);
}

// Pickups may also be placed in a scene without coming from the pool. Ownership is asked first, so
// that a pooled one is returned for reuse and any other is destroyed.
void GameUtil::PickupDone(engine::Object& object) {
  engine::Scene& scene = object.scene();
  if (scene.pools().Owns(kPickupPool, object))
    scene.pools().Despawn(kPickupPool, object);
  else
    scene.Destroy(object);
}

// Differs from PickupDone only for a pickup the pool does not own: it is deactivated and stays in
// the scene, so it can be shown again.
void GameUtil::PickupHide(engine::Object& object) {
  if (object.scene().pools().Owns(kPickupPool, object))
    object.scene().pools().Despawn(kPickupPool, object);
  else
    object.SetActive(false);
}

void GameUtil::ObjectPoolSpawnBulletEnemy(engine::Scene& scene, std::string_view nameObj,
                                          engine::Vec2 position, float rotation) {
  objectPoolSpawn(scene, kBulletEnemyPool, nameObj, position, rotation);
}

engine::Object* GameUtil::objectPoolSpawnBulletEnemy(engine::Scene& scene, std::string_view nameObj,
                                                     engine::Vec2 position, float rotation) {
  return objectPoolSpawn(scene, kBulletEnemyPool, nameObj, position, rotation);
}

// Bullets spawned by the two functions above go back through here; ObjectPoolDespawn without a
// pool name would hand them to the general pool.
void GameUtil::ObjectPoolDespawnBulletEnemy(engine::Object& object) {
  ObjectPoolDespawn(kBulletEnemyPool, object);
}

// atan2 takes the signs of both differences into account, so the result covers the full circle,
// from -pi to pi, and a vertical line needs no special case.
float GameUtil::AngleInRad(engine::Vec2 from, engine::Vec2 to) {
  return std::atan2(to.y - from.y, to.x - from.x);
}

// From (0, 0) to (0, 2) gives 90, and to (0, -2) gives -90.
float GameUtil::AngleInDeg(engine::Vec2 from, engine::Vec2 to) {
  return AngleInRad(from, to) * 180.0f / 3.1415927f;
}

}  // namespace game
