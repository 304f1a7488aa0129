/*
 * Takes a blast from the pool and places and scales it before activating it; without a group,
 * pooler or instance nothing happens.
 */
#include "game/bosses/PoolFlyBoss.h"

#include "engine/core/Object.h"

namespace game {

void PoolFlyBoss::Explosion(engine::Vec2 at, float scale) {
  PoolFlyBoss* group = Instance();
  engine::Object* blast = group && group->expbullet ? group->expbullet->GetPooledObject() : nullptr;
  if (!blast) return;
  blast->transform().SetPosition(at);
  blast->transform().SetLocalScale({scale, scale});
  blast->SetActive(true);
}

}  // namespace game
