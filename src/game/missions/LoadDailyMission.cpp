/*
 * Shows one slot of today's missions and handles its claim button. The slot number leads through
 * DailyMissionContext to a mission and a row in it, and the manager decides whether the slot can
 * be claimed. After a paid claim the bar, the shared counter and the row itself are redrawn.
 */
#include "game/missions/LoadDailyMission.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/missions/BarDailyMission.h"
#include "game/missions/DailyMission.h"
#include "game/missions/DailyMissionContext.h"
#include "game/missions/DailyMissionManager.h"

namespace game {

void LoadDailyMission::Start() { Refresh(); }

void LoadDailyMission::Refresh() {
  DailyMissionManager* manager = DailyMissionManager::current;
  const int row = DailyMissionContext::RowOf(numberObj);
  const DailyMission* mission = manager ? manager->Mission(DailyMissionContext::IdOf(numberObj)) : nullptr;
  // Without a manager, mission or valid row the widgets keep what they showed before. The test
  // also guards the list accesses below.
  if (!mission || !mission->data.HasRow(row)) return;
  const DataDailyMission& d = mission->data;
  if (textTitle) textTitle->SetText(d.titleDailyMission);
  if (textContent) textContent->SetText(d.description[row]);
  if (textcoin) textcoin->SetText(std::to_string(d.rewardCoin[row]));
  if (textgem) textgem->SetText(std::to_string(d.rewardGem[row]));
  // Progress is capped at the target for display, so 12 of 10 reads "10/10".
  if (textProgress)
    textProgress->SetText(std::to_string(std::min(d.progress[row], d.progressed[row])) + "/" +
                          std::to_string(d.progressed[row]));
  const bool claimed = DailyMissionManager::IsSlotClaimed(numberObj);
  if (buttonClaim) {
    // The button and the claimed stamp swap places on `claimed`; an unfinished slot keeps its
    // button, but it cannot be pressed.
    buttonClaim->object().SetActive(!claimed);
    buttonClaim->interactable = manager->CanClaimSlot(numberObj);
  }
  if (claimFinish) claimFinish->SetActive(claimed);
}

void LoadDailyMission::GetButtonClaim() {
  DailyMissionManager* manager = DailyMissionManager::current;
  // ClaimSlot comes first because numberFinish is read afterwards; a refused claim changes nothing
  // on screen.
  if (!manager || !manager->ClaimSlot(numberObj)) return;
  if (barDaily) barDaily->Play(DailyMissionContext::numberFinish);
  if (txtnumber) txtnumber->SetText(std::to_string(3 - DailyMissionContext::numberFinish));
  Refresh();
}

}  // namespace game
