#include "game/projectiles/Explosion.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleEmitter.h"
#include "game/base/GameUtil.h"

namespace game {

void Explosion::Awake() { object().GetComponentsInChildren(emitters_, true); }

void Explosion::LateUpdate() {
  for (engine::ParticleEmitter* e : emitters_)
    if (e->IsAlive()) return;
  DespawEffect();
}

void Explosion::DespawEffect() {
  if (object().activeInHierarchy()) GameUtil::ObjectPoolDespawn(object());
}

}  // namespace game
