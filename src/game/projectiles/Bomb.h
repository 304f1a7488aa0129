#pragma once
// The grenade: thrown in an arc by one push, it explodes on the first contact
// with the ground or an enemy and hurts every enemy collider within
// `rangeTakeDamage`. There is no fuse; a grenade that falls out of view
// without touching anything goes back to its pool unexploded.

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Collider;
class Object;
class Rigidbody;
}  // namespace engine

namespace game {

class Bomb : public engine::Component {
 public:
  /// The push of a throw, for one physics step (x mirrored to the left).
  static constexpr engine::Vec2 kThrowForce{90, 150};

  float rangeTakeDamage = 1.5f;
  float damage = 10;
  engine::LayerMask layerEnemy = 0;
  bool playerIsLeft = false;
  engine::Rigidbody* myRigid = nullptr;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void OnBecameInvisible() override;

  void ThrowBomb();
  /// "Explosion3" (on the ground).
  void SpawEffectExpolosion();
  /// "Explosion1" (on an enemy).
  void SpawEffectExpolosion2();
  void DestroyBomb();
  void DesSpawnObj();
  void TakeDamageEnemy();
  void SendDamage(engine::Object& target);

 private:
  std::vector<engine::Collider*> found_;
};

}  // namespace game
