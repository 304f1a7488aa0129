/*
 * Drives the daily-mission button on the home screen from the shared count of today's claims,
 * DailyMissionContext::numberFinish. Update polls that count and the unlock state, and switches
 * the badge when the answer changes. A press lets the manager bring its state up to date first,
 * then redraws the bar, counter and rows from it.
 */
#include "game/missions/DailyMissionWarning.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/home/HomeScreenManager.h"
#include "game/missions/BarDailyMission.h"
#include "game/missions/DailyMissionContext.h"
#include "game/missions/DailyMissionManager.h"
#include "game/missions/LoadDailyMission.h"
#include "game/progress/GameContext.h"
#include "game/rewards/Notification.h"
#include "game/services/corehub/GameEntry.h"

namespace game {

void DailyMissionWarning::Start() {
  // With 1 mission claimed today the counter reads "2".
  if (txtnumber) txtnumber->SetText(std::to_string(3 - DailyMissionContext::numberFinish));
  // The best open level of Normal is the one after the best won.
  if (DailyMissionManager::current)
    DailyMissionManager::current->UnlockAfter(GameContext::currentMaxLevelNormal - 1);
}

void DailyMissionWarning::Update() {
  const bool open = DailyMissionManager::IsUnlocked();
  // `check` remembers the state last shown, so SetActive runs on a change and not in every frame.
  if (open && DailyMissionContext::numberFinish <= 2 && !check) {
    check = true;
    if (warning) warning->SetActive(true);
  } else if (check && (!open || DailyMissionContext::numberFinish > 2)) {
    check = false;
    if (warning) warning->SetActive(false);
  }
}

void DailyMissionWarning::OnPress() {
  Corehub::GameEntry::Ad().ShowNativeAd(true);
  DailyMissionManager* manager = DailyMissionManager::current;
  if (manager) manager->SetMissionWeapon();
  // A missing manager gets the same message as a locked feature, so the calls below can use the
  // pointer.
  if (!DailyMissionManager::IsUnlocked() || !manager) {
    if (Notification* n = Notification::Instance()) n->ShowMessenger(DailyMissionManager::kUnlockMessage);
    return;
  }
  manager->DailyMissionStart();
  // A bonus whose bar was closed before it filled is paid now.
  manager->GetGemDaily();
  // The drawing from here on reads what the manager calls above left behind, so it has to follow
  // them.
  if (HomeScreenManager::current) HomeScreenManager::current->ShowButtonBack(kTitle);
  if (bar) bar->Show(DailyMissionContext::numberFinish);
  if (txtnumber) txtnumber->SetText(std::to_string(3 - DailyMissionContext::numberFinish));
  for (LoadDailyMission* row : listViewDailyMission)
    if (row) row->Refresh();
}

}  // namespace game
