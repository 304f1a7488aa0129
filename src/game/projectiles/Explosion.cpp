/*
 * Collects its particle layers and ground marks once, then polls them after each frame's updates
 * and returns to the pool when none is alive.
 */
#include "game/projectiles/Explosion.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleEmitter.h"
#include "game/base/GameUtil.h"
#include "game/projectiles/BlastMark.h"

namespace game {

void Explosion::Awake() {
  object().GetComponentsInChildren(emitters_, true);
  object().GetComponentsInChildren(marks_, true);
}

void Explosion::LateUpdate() {
  // One living layer is enough to keep the whole effect.
  for (engine::ParticleEmitter* e : emitters_)
    if (e->IsAlive()) return;
  for (BlastMark* m : marks_)
    if (m->IsAlive()) return;
  DespawEffect();
}

void Explosion::DespawEffect() {
  if (object().activeInHierarchy()) GameUtil::ObjectPoolDespawn(object());
}

}  // namespace game
