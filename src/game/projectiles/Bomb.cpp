#include "game/projectiles/Bomb.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/GameUtil.h"
#include "game/home/AudioClips.h"
#include "game/home/Vibration.h"
#include "game/progress/GameContext.h"
#include "game/projectiles/CombatFx.h"

namespace game {

void Bomb::Awake() {
  if (!myRigid) myRigid = GetComponent<engine::Rigidbody>();
}

// A grenade made for this throw starts kinematic and is thrown again; the
// change of kind drops the push given before it, so it gets exactly one.
void Bomb::Start() {
  if (myRigid) myRigid->SetBodyType(engine::BodyType::Kinematic);
  ThrowBomb();
}

void Bomb::ThrowBomb() {
  if (!myRigid) return;
  myRigid->SetBodyType(engine::BodyType::Dynamic);
  engine::Vec2 push = kThrowForce;
  if (playerIsLeft) push.x = -push.x;
  myRigid->AddForce(push, engine::ForceMode::Force);
}

void Bomb::OnTriggerEnter2D(engine::Collider& other) {
  if (!object().activeInHierarchy()) return;
  const engine::Object& hit = other.object();
  if (hit.CompareTag("Ground"))
    SpawEffectExpolosion();
  else if (hit.CompareTag("Enemy") || hit.CompareTag("HealthBoneBoss"))
    SpawEffectExpolosion2();
  else
    return;
  DestroyBomb();
}

// Falling out of view means it fell past the level (a pit): it would never
// touch anything again, so it is taken back rather than left flying.
void Bomb::OnBecameInvisible() {
  if (object().activeInHierarchy() && myRigid && myRigid->velocity().y < 0) DesSpawnObj();
}

void Bomb::SpawEffectExpolosion() {
  GameUtil::ObjectPoolSpawn(scene(), "Explosion3", transform().position(), 0);
}

void Bomb::SpawEffectExpolosion2() {
  GameUtil::ObjectPoolSpawn(scene(), "Explosion1", transform().position(), 0);
}

void Bomb::DestroyBomb() {
  DesSpawnObj();
  CombatFx::ShakeExplosion();
  Vibration::GrenadeBlast(runtime().device());
  TakeDamageEnemy();
  GameContext::isBomb = false;
  CombatFx::PlaySound(&AudioClips::grenadeHit);
}

void Bomb::DesSpawnObj() {
  if (object().activeInHierarchy()) GameUtil::ObjectPoolDespawn(object());
  if (myRigid) myRigid->SetBodyType(engine::BodyType::Kinematic);
}

void Bomb::TakeDamageEnemy() {
  engine::PhysicsWorld::Of(scene()).OverlapCircleAll(transform().position(), rangeTakeDamage, found_,
                                                     engine::QueryFilter(layerEnemy));
  for (engine::Collider* c : found_) SendDamage(c->object());
}

void Bomb::SendDamage(engine::Object& target) {
  if (target.CompareTag("Enemy"))
    target.SendMessage("TakeDamage", damage, true);
  else if (target.CompareTag("HealthBoneBoss"))
    target.SendMessage("TakeDamageBoss", damage, true);
}

}  // namespace game
