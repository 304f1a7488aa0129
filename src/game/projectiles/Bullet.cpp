/*
 * Carries a projectile from flight to impact. Subclasses call MoveBullet each frame; a contact
 * reaches OnTriggerEnter2D, which stores the contact point and then chooses by tag between a full
 * hit and a plain spark. A full hit runs through SetBullet, and the stored point is used up by the
 * next spark. Bullets are pooled, so state that belongs to one flight has to be reset between
 * uses.
 */
#include "game/projectiles/Bullet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/base/GameUtil.h"
#include "game/progress/GunConfig.h"
#include "game/projectiles/ProjectileSprite.h"

namespace game {

void Bullet::Awake() {
  if (!spriteRenderer) spriteRenderer = GetComponent<ProjectileSprite>();
  if (!myBox) myBox = GetComponent<engine::BoxCollider>();
}

// A pooled bullet is used again, so the flag must be cleared here or its next flight would ignore
// every enemy.
void Bullet::OnDisable() { isTriggerEnemy = false; }

bool Bullet::Live() const { return object().activeInHierarchy(); }

engine::Vec2 Bullet::ContactPoint(const engine::Collider& other) const {
  // Where the line of flight enters the other's box: on the face the bullet
  // comes from, at the bullet's height (or across, for a steep shot).
  const engine::Aabb box = other.bounds();
  const engine::Vec2 p = transform().position();
  const engine::Vec2 d = vectorMove.Rotated(transform().rotation());
  // The larger component of the direction decides which face is hit, and a tie counts as
  // horizontal. A bullet at (2, 1) flying along +x into a box from (3, 0) to (4, 2) gets (3, 1).
  if (std::fabs(d.x) >= std::fabs(d.y))
    return {d.x > 0 ? box.min.x : box.max.x, std::clamp(p.y, box.min.y, box.max.y)};
  return {std::clamp(p.x, box.min.x, box.max.x), d.y > 0 ? box.min.y : box.max.y};
}

void Bullet::OnTriggerEnter2D(engine::Collider& other) {
  if (!Live()) return;
  engine::Object& target = other.object();
  hitAt_ = ContactPoint(other);
  if (target.CompareTag("Enemy")) {
    // Overlapping enemies can report contacts in the same flight; the flag lets only the first one
    // take damage.
    if (isTriggerEnemy) return;
    isTriggerEnemy = true;
    SetBullet(target);
  } else if (target.CompareTag("Ground")) {
    SpawEffectBulletTrigger();
    DespawBullet();
  } else if (target.CompareTag("HealthBoneBoss")) {
    SetBullet(target);
  }
}

void Bullet::MoveBullet() {
  engine::Transform& t = transform();
  // The direction is turned by the current rotation each frame, so rotating the object steers it.
  // At speed 15 a frame of 0.02 s moves it 0.3 units.
  t.Translate(vectorMove.Rotated(t.rotation()) * (speedMove * time().deltaTime()));
}

void Bullet::DespawBullet() {
  if (isBulletEnemy)
    DespawBulletEnemy();
  else
    GameUtil::ObjectPoolDespawn(object());
}

void Bullet::DespawBulletEnemy() { GameUtil::ObjectPoolDespawnBulletEnemy(object()); }

void Bullet::SpawEffectExplosion() {
  GameUtil::ObjectPoolSpawn(scene(), "Explosion1", transform().position(), 0);
}

void Bullet::SpawEffectBulletTrigger() {
  GameUtil::ObjectPoolSpawn(scene(), "Effect 1", hitAt_.value_or(transform().position()), 0);
  // Clearing the point keeps a later spark without a contact from appearing at an old hit.
  hitAt_.reset();
}

void Bullet::SendDamage(engine::Object& target) { target.SendMessage("TakeDamage", damage, false); }

void Bullet::SetFlipBullet(bool isLeft) {
  vectorMove = isLeft ? engine::Vec2{-1, 0} : engine::Vec2{1, 0};
  if (spriteRenderer) spriteRenderer->flipX = isLeft;
  if (!myBox) return;
  // The box keeps its distance from the centre and trails the bullet: on +x
  // when it flies left, on -x when it flies right.
  engine::Vec2 offset = myBox->offset();
  // Starting from the absolute value makes repeated calls harmless: -0.2 becomes 0.2 for left and
  // stays 0.2 if left is set again.
  float x = isLeft ? std::fabs(offset.x) : -std::fabs(offset.x);
  if (offset.x != x) myBox->SetOffset({x, offset.y});
}

void Bullet::SetBullet(engine::Object& target) {
  DespawBullet();
  SpawEffectBulletTrigger();
  SendDamage(target);
}

void Bullet::ApplyData() {
  GunConfig::Entry stats = GunConfig::For(bulletID);
  // Without a damage value both fields keep what they had. Speed is read on the strength of this
  // one check, so an entry must set both together.
  if (!stats.damageBullet) return;
  damage = *stats.damageBullet;
  speedMove = *stats.speedBullet;
}

}  // namespace game
