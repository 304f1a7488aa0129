#include "game/level/SimulateDeltatTime.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

void SimulateDeltatTime::Awake() {
  if (!particle) particle = object().GetComponent<engine::ParticleEmitter>();
}

void SimulateDeltatTime::Update() {
  if (!particle || !particle->isActiveAndEnabled()) return;
  // The emitter steps itself by its own clock this tick; add what that step
  // left out of the real time elapsed since the previous frame.
  float real = time().unscaledDeltaTime();
  float own = particle->def.useRealTime ? real : time().deltaTime();
  if (real > own) particle->Simulate(real - own);
}

}  // namespace game
