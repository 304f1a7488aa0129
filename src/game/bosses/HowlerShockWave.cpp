/*
 * Moves the wave along local x, fades it and switches its object off when its time is up; enabling
 * the object again replays the run from the same place.
 */
#include "game/bosses/HowlerShockWave.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/PlayerHurt.h"

namespace game {

void HowlerShockWave::Awake() {
  start_ = transform().localPosition();
  picture_ = GetComponent<engine::SpriteRenderer>();
}

void HowlerShockWave::OnEnable() {
  transform().SetLocalPosition(start_);
  elapsed_ = 0;
  hit_ = false;
}

void HowlerShockWave::Update() {
  const float dt = time().deltaTime();
  elapsed_ += dt;
  if (elapsed_ >= seconds) {
    object().SetActive(false);
    return;
  }
  transform().SetLocalPosition(transform().localPosition() + engine::Vec2{speed * dt, 0});
  // Fades linearly: with 0.9 seconds to run, alpha is 0.5 after 0.45.
  if (picture_) picture_->color.a = 1.0f - elapsed_ / seconds;
}

void HowlerShockWave::OnTriggerEnter2D(engine::Collider& other) {
  // One hit per run; OnEnable arms it again.
  if (hit_ || !PlayerHurt::IsHurtBox(other.object())) return;
  hit_ = true;
  PlayerHurt::SendScaled(other.object(), damageStart);
}

}  // namespace game
