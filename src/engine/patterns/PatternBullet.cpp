/*
 * Flies one launched bullet tick by tick until its lifetime ends, then hands it back through its
 * emitter's Despawn. inPool_ gates both flight and return: Launch clears it, and Despawn or a
 * return without an emitter sets it.
 */
#include "engine/patterns/PatternBullet.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/patterns/BulletEmitter.h"

namespace engine {

// emitter_ is a raw pointer, so it is handed out only while the object reference still resolves.
BulletEmitter* PatternBullet::emitter() const { return emitterObject_ ? emitter_ : nullptr; }

void PatternBullet::ReturnToPool() {
  if (inPool_) return;
  if (BulletEmitter* owner = emitter()) {
    owner->Despawn(object());
    return;
  }
  inPool_ = true;
  object().SetActive(false);
}

void PatternBullet::Launch(float heading, float speed, float acceleration, float angularSpeed,
                           float lifetime) {
  heading_ = heading;
  speed_ = std::max(0.0f, speed);
  acceleration_ = acceleration;
  angularSpeed_ = angularSpeed;
  lifetime_ = lifetime;
  age_ = 0.0f;
  inPool_ = false;
  transform().SetRotation(heading_);
}

void PatternBullet::Update() {
  if (inPool_) return;
  const float dt = time().deltaTime();
  if (dt <= 0.0f) return;
  age_ += dt;
  // Speed changes before the move: 4 units/s with acceleration -2 and a 0.5 s tick gives 3, so the
  // bullet moves 1.5 units.
  speed_ = std::max(0.0f, speed_ + acceleration_ * dt);
  if (angularSpeed_ != 0.0f) {
    heading_ += angularSpeed_ * dt;
    transform().SetRotation(heading_);
  }
  transform().Translate(direction() * (speed_ * dt));
  if (lifetime_ > 0.0f && age_ >= lifetime_) ReturnToPool();
}

}  // namespace engine
