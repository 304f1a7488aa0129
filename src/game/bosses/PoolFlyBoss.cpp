#include "game/bosses/PoolFlyBoss.h"

#include "engine/core/Object.h"
#include "game/level/NewObjectPoolerScript.h"

namespace game {

void PoolFlyBoss::Awake() { instance = this; }

void PoolFlyBoss::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PoolFlyBoss::DeactivePool() {
  for (NewObjectPoolerScript* pooler : {bulletFlyBoss, rocket, expbullet})
    if (pooler) pooler->DeactivePool();
}

void PoolFlyBoss::Explosion(engine::Vec2 at, float scale) {
  engine::Object* blast = instance && instance->expbullet ? instance->expbullet->GetPooledObject() : nullptr;
  if (!blast) return;
  blast->transform().SetPosition(at);
  blast->transform().SetLocalScale({scale, scale});
  blast->SetActive(true);
}

}  // namespace game
