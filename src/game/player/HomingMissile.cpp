/*
 * Steers the missile through its rigidbody: each physics step sets a turn rate and then the speed
 * along the nose. Two delayed calls switch `needFollow`, so a full missile homes first and then
 * stops, while a small one waits and then starts. Touching one of three tags despawns it, deals
 * the splash unless `isTakeDame` is already set, and may launch two small missiles. Leaving the
 * screen despawns it without a splash.
 */
#include "game/player/HomingMissile.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/GameUtil.h"
#include "game/home/AudioClips.h"
#include "game/player/PlayerShooting.h"
#include "game/progress/GunConfig.h"
#include "game/projectiles/CombatFx.h"

namespace game {

// The homing window and the small missile's pause are delayed calls rather
// than routines: a launch then costs no allocation.
HomingMissile::HomingMissile() {
  DeclareMethod("DelayDisableFollowTarget", [this] { needFollow = false; });
  DeclareMethod("DelayActiveFollowTarget", [this] { needFollow = true; });
}

void HomingMissile::Awake() {
  Bullet::Awake();
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  ApplyData();
}

engine::Vec2 HomingMissile::Forward() const {
  engine::Vec2 nose = engine::Vec2::FromAngle(transform().rotation());
  return isLeft ? -nose : nose;
}

void HomingMissile::FixedUpdate() {
  if (!rb) return;
  engine::Object* homeOn = target.get();
  if (homeOn && homeOn->activeInHierarchy() && needFollow) {
    // The vector runs from the target to the missile, which gives the cross product the sign that
    // turns towards the target. Flying along +x with the target straight above, it is (0, -1),
    // `value` is 1 and the default turn rate is 1 * 150 * 5 = 750; with the target dead ahead it
    // is 0.
    point2Target = (transform().position() - homeOn->transform().position()).Normalized();
    value = engine::Vec2::Cross(point2Target, Forward());
    rb->SetAngularVelocity(value * rotatingSpeed * 5);
  } else {
    rb->SetAngularVelocity(rotatingSpeedNotarget * value);
  }
  rb->SetVelocity(Forward() * speedMove);
}

void HomingMissile::OnTriggerEnter2D(engine::Collider& other) {
  if (!Live()) return;
  const engine::Object& hit = other.object();
  if (!hit.CompareTag("Enemy") && !hit.CompareTag("HealthBoneBoss") && !hit.CompareTag("Ground")) return;
  Explode();
  Burst();
}

void HomingMissile::OnBecameInvisible() {
  if (Live()) DespawBullet();
}

void HomingMissile::Explode() {
  DespawBullet();
  SpawEffectExplosion();
  CombatFx::ShakeExplosion();
  CombatFx::PlaySound(&AudioClips::cHit);
  if (isTakeDame) return;
  isTakeDame = true;
  TakeDamageEnemy();
}

void HomingMissile::Burst() {
  // The `isSmallMissile` test ends the chain: without it, a small missile with `gunCUnlocked` set
  // would burst again.
  if (!gunCUnlocked || isSmallMissile || !posSpawnSmallMissile || !PlayerShooting::current) return;
  PlayerShooting::current->SpawnSmallRocket(*posSpawnSmallMissile, kBurstAngle);
  PlayerShooting::current->SpawnSmallRocket(*posSpawnSmallMissile, -kBurstAngle);
}

void HomingMissile::TakeDamageEnemy() {
  rangeTakeDamage = isSmallMissile ? kSmallSplashRange : kSplashRange;
  engine::PhysicsWorld::Of(scene()).OverlapCircleAll(transform().position(), rangeTakeDamage, found_,
                                                     engine::QueryFilter(layerEnemy));
  for (engine::Collider* c : found_) SendDamage(c->object());
}

void HomingMissile::SetDelayDisableFollowTarget() {
  needFollow = true;
  DelayDisableFollowTarget(kHomingSeconds);
}

void HomingMissile::DelayDisableFollowTarget(float seconds) {
  // A call still pending from an earlier launch would cut the new homing window short, so it is
  // dropped first.
  CancelInvoke("DelayDisableFollowTarget");
  Invoke("DelayDisableFollowTarget", seconds);
}

void HomingMissile::SetMoveSmallMisile() {
  isSmallMissile = true;
  isTakeDame = false;
  damage = GunConfig::CPlus_damageBullet / 2;
  DelayActiveFollowTarget(kSmallMissilePause);
}

void HomingMissile::DelayActiveFollowTarget(float seconds) {
  needFollow = false;
  CancelInvoke("DelayActiveFollowTarget");
  Invoke("DelayActiveFollowTarget", seconds);
}

void HomingMissile::FindRandomTarget() {
  engine::PhysicsWorld::Of(scene()).OverlapCircleAll(transform().position(), rangeAttack, found_,
                                                     engine::QueryFilter(layerEnemy));
  // Clearing the target keeps the missile from chasing one left over from an earlier search.
  if (found_.empty()) {
    target = {};
    return;
  }
  int pick = runtime().random().Range(0, static_cast<int>(found_.size()));
  target = &found_[static_cast<std::size_t>(pick)]->object();
}

}  // namespace game
