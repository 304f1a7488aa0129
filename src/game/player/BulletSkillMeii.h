#pragma once
// Meii's energy shot: it flies `range` units (or until it touches an enemy,
// a boss zone or the ground), then bursts into the skill effect, which leaves
// the damage field behind. The shot itself deals no damage.

#include "engine/core/Math.h"
#include "game/projectiles/Bullet.h"

namespace game {

class BulletSkillMeii : public Bullet {
 public:
  float range = 3;
  engine::Vec2 startPosition;
  float _distace = 0;  ///< distance flown so far
  bool needUpdate = true;
  float damageSkill = 0, skillRadius = 0, skillDuration = 0;  ///< kept for the templates; not used
  /// The burst of this flight happened.
  bool isSpawn = false;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider& other) override;

  /// A new flight: moving, no burst yet.
  void SetNeedUpdate();
  void CheckDistance();
  /// Bursts (once) and goes back to the pool.
  void DestroyBullet();
  void SpawEnergyOb();
  void Despaw();
};

}  // namespace game
