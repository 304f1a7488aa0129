/*
 * Flies a shot only between coming into view and leaving it, then deactivates it.
 */
#include "game/bosses/MoveBulletHowBoss.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/enemies/DifficultyScale.h"

namespace game {

void MoveBulletHowBoss::OnEnable() { flying_ = false; }

void MoveBulletHowBoss::OnBecameVisible() {
  speed = DifficultyScale::Speed(startSpeed);
  flying_ = true;
}

void MoveBulletHowBoss::Update() {
  if (!flying_) return;
  // Normalizing removes the object's scale and the length of direction, so speed alone sets the
  // pace.
  const engine::Vec2 step = transform().localToWorld().ApplyVector(direction).Normalized();
  transform().Translate(step * (speed * time().deltaTime()));
}

void MoveBulletHowBoss::OnBecameInvisible() {
  if (flying_ && object().activeInHierarchy()) object().SetActive(false);
}

}  // namespace game
