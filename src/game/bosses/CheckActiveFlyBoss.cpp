/*
 * Passes the arena to the boss when a collider tagged HealPlayer enters: stick, controls, boss,
 * then the volume itself. Parts that are not set are skipped, so the volume still goes away.
 */
#include "game/bosses/CheckActiveFlyBoss.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/bosses/FlyBossGeneral.h"
#include "game/level/GameScreenManager.h"

namespace game {

const FieldTable<CheckActiveFlyBoss>& CheckActiveFlyBoss::Fields() {
  static const auto table = FieldTable<CheckActiveFlyBoss>()
                                .Add("boss", &CheckActiveFlyBoss::boss)
                                .Add("uiGame", &CheckActiveFlyBoss::uiGame);
  return table;
}

void CheckActiveFlyBoss::OnTriggerEnter2D(engine::Collider& other) {
  if (!other.object().CompareTag("HealPlayer")) return;
  if (GameScreenManager::current) GameScreenManager::current->OnJoystickMoveEnd2();
  if (uiGame) uiGame->SetActive(false);
  if (boss) {
    // The boss shows the controls again when its intro ends.
    if (auto* general = boss->GetComponent<FlyBossGeneral>(); general && !general->uiGame)
      general->uiGame = uiGame;
    // Waking comes after the hand-over, so the boss already holds the controls it must show again.
    boss->SetActive(true);
  }
  object().SetActive(false);
}

}  // namespace game
