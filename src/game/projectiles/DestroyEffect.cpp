/*
 * Starts the particles and the removal timers when the effect becomes visible, so the time it
 * spends out of view beforehand does not count.
 */
#include "game/projectiles/DestroyEffect.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/base/GameUtil.h"

namespace game {

DestroyEffect::DestroyEffect() {
  DeclareMethod("DestroyObj", [this] { DestroyObj(); });
  DeclareMethod("DestroyHealthBox", [this] { DestroyHealthBox(); });
}

void DestroyEffect::OnBecameVisible() {
  if (particle) particle->Play();
  Invoke("DestroyObj", setTime);
  // Both delays run from the same moment: by default the box goes off at 0.1 s and the effect at 1
  // s.
  if (healthBox) Invoke("DestroyHealthBox", setTimehealth);
}

void DestroyEffect::DestroyObj() {
  if (particlePool)
    GameUtil::ObjectPoolDespawn("EffectPool", object());
  else
    DisableObj();
}

void DestroyEffect::DisableObj() { object().SetActive(false); }

void DestroyEffect::DestroyHealthBox() {
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

}  // namespace game
