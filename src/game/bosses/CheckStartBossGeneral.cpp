/*
 * Starts the spider fight the first time the trigger is seen; a step whose target is not there is
 * skipped.
 */
#include "game/bosses/CheckStartBossGeneral.h"

#include "engine/core/Object.h"
#include "game/bosses/SpiderBoss.h"
#include "game/level/GameScreenManager.h"
#include "game/level/UIGameScreenManager.h"

namespace game {

const FieldTable<CheckStartBossGeneral>& CheckStartBossGeneral::Fields() {
  static const auto table = FieldTable<CheckStartBossGeneral>().Add("boss", &CheckStartBossGeneral::boss);
  return table;
}

void CheckStartBossGeneral::OnBecameVisible() {
  if (check) return;
  // Set before the calls, so later sightings do nothing and the boss is started once.
  check = true;
  if (GameScreenManager::current) GameScreenManager::current->OnJoystickMoveEnd2();
  if (SpiderBoss* spider = boss ? boss->GetComponent<SpiderBoss>() : nullptr) spider->StartActionBoss();
  if (UIGameScreenManager::current) UIGameScreenManager::current->DeactiveObjGo();
}

}  // namespace game
