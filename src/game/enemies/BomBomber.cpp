/*
 * Carries a bomb along a lob arc in fixed steps, unless bomMove is set, and ends it in an
 * explosion on contact or quietly once its time runs out.
 */
#include "game/enemies/BomBomber.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/base/GameUtil.h"
#include "game/enemies/DifficultyScale.h"
#include "game/enemies/PlayerHurt.h"

namespace game {

void BomBomber::Launch(engine::Vec2 target) {
  Target = target;
  t_ = 0;
  flying_ = !bomMove;
  if (flying_) arc_ = LobArc::Towards(transform().position(), target, kApex, kGravity);
}

void BomBomber::FixedUpdate() {
  if (!flying_) return;
  const float dt = time().fixedDeltaTime();
  transform().Translate(arc_.Step(t_, dt));
  t_ += dt;
  if (t_ >= arc_.duration + kOvertime) Done();  // fell past everything: back to the pool
}

void BomBomber::OnTriggerEnter2D(engine::Collider& other) {
  // A bomb that is no longer active ignores contacts, so it neither hurts nor explodes.
  if (!object().activeInHierarchy()) return;
  engine::Object& hit = other.object();
  if (PlayerHurt::IsHurtBox(hit)) {
    PlayerHurt::SendScaled(hit, damage);
    Explode();
  } else if (bomMove ? (hit.CompareTag("CanJump") || hit.CompareTag("CanotJump"))
                     : hit.CompareTag("Ground")) {
    Explode();
  }
}

void BomBomber::Explode() {
  GameUtil::ObjectPoolSpawn(scene(), "Explosion1", transform().position(), 0);
  Done();
}

void BomBomber::Done() {
  // Cleared before pooling, so a reused bomb doesn't follow its old arc before the next Launch.
  flying_ = flag = false;
  GameUtil::ObjectPoolDespawnBulletEnemy(object());
}

}  // namespace game
