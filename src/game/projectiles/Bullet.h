#pragma once
// The base of every projectile of the player's guns (and of enemy bullets):
// it flies along its own orientation at `speedMove`, takes its damage and
// speed from the live gun stats of the gun it belongs to, and on contact
// damages one enemy by message and goes back to its pool. A bullet damages
// at most one enemy and never passes through.
//
// Contacts: an "Enemy" is hit once per flight, a boss damage zone
// ("HealthBoneBoss") always; "Ground" stops the bullet with a spark and no
// damage; other tags are ignored.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider;
class Collider;
class Object;
}  // namespace engine

namespace game {

class ProjectileSprite;

class Bullet : public engine::Component {
 public:
  /// Gun number whose live stats the bullet takes (0: keep the template's).
  int bulletID = 0;
  int damage = 2;
  float speedMove = 15;
  /// Direction of travel in the bullet's own frame: (1, 0) or (-1, 0).
  engine::Vec2 vectorMove{1, 0};
  /// Belongs to an enemy: returns to the enemy-bullet pool.
  bool isBulletEnemy = false;
  ProjectileSprite* spriteRenderer = nullptr;
  engine::BoxCollider* myBox = nullptr;
  /// An enemy was already hit during this flight.
  bool isTriggerEnemy = false;

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider& other) override;

  /// One frame of flight along the bullet's own frame.
  void MoveBullet();
  /// Back to the player's pool, or to the enemy-bullet pool for an enemy's bullet.
  void DespawBullet();
  void DespawBulletEnemy();
  /// "Explosion1" at the bullet.
  void SpawEffectExplosion();
  /// "Effect 1" (the hit spark) where the bullet met what it hit (at the bullet when it met nothing).
  void SpawEffectBulletTrigger();
  /// "TakeDamage" with `damage` (no receiver required).
  void SendDamage(engine::Object& target);
  /// Flies left (mirrored picture, contact box ahead on the left) or right.
  void SetFlipBullet(bool isLeft);
  /// A hit: back to the pool, a spark, and the damage.
  void SetBullet(engine::Object& target);
  /// Damage and speed of gun `bulletID` from the live gun stats.
  void ApplyData();

 protected:
  /// Whether the bullet handles contacts now (it is active).
  bool Live() const;

 private:
  /// Where the line of flight meets `other`'s box.
  engine::Vec2 ContactPoint(const engine::Collider& other) const;
  std::optional<engine::Vec2> hitAt_;  ///< the contact the next hit spark shows at
};

}  // namespace game
