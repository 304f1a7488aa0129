#include "game/projectiles/DestroyByTime.h"

#include "engine/core/Object.h"
#include "game/base/GameUtil.h"

namespace game {

DestroyByTime::DestroyByTime() {
  DeclareMethod("DespawEffect", [this] { DespawEffect(); });
}

// A showing cut short (the effect hidden or pooled early) leaves the lifetime
// unscheduled: the next showing schedules it afresh.
void DestroyByTime::OnEnable() { needDestroy = true; }

void DestroyByTime::Update() {
  if (!needDestroy) return;
  needDestroy = false;
  Invoke("DespawEffect", time);
}

void DestroyByTime::DespawEffect() {
  needDestroy = true;
  if (!object().activeInHierarchy()) return;
  if (userSetActive)
    object().SetActive(false);
  else
    GameUtil::ObjectPoolDespawn(object());
}

}  // namespace game
