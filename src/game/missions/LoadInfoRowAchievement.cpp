/*
 * Shows one achievement line and forwards its claim button to the AchievementManager. The number
 * of claimed steps doubles as the index of the step on offer, so a successful claim followed by a
 * reload moves the row to the next step.
 */
#include "game/missions/LoadInfoRowAchievement.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/missions/Achievement.h"
#include "game/missions/AchievementManager.h"

namespace game {

void LoadInfoRowAchievement::Start() { LoadInfoObject(); }

void LoadInfoRowAchievement::LoadInfoObject() {
  const AchievementManager* book = AchievementManager::current;
  const Achievement* line = book ? book->Line(numberAchievement) : nullptr;
  // Without a manager or line the row keeps its present contents.
  if (!line) return;
  const DataAchivement& d = line->data;
  // Once every step is claimed the last one stays in view, marked done.
  const bool allClaimed = d.numberReceivedView >= d.numberAchievenment;
  // The claimed count is one past the last index when the line is done. With 5 steps, 2 claimed
  // gives index 2, and 5 claimed gives 4, the last step.
  const int k = std::min(d.numberReceivedView, d.numberAchievenment - 1);
  const bool claimable = book->CanClaim(numberAchievement);
  // The cup stays lit after the last claim, while the button below disappears.
  if (cupImage) cupImage->SetActive(claimable || allClaimed);
  if (btGet) {
    btGet->object().SetActive(!allClaimed);
    btGet->interactable = claimable;
  }
  if (txtDecription) txtDecription->SetText(d.description[k]);
  // Capping at the target keeps the text and the bar at or below full: 130 of 100 shows "100/100"
  // and a fill of 1.
  const int shown = std::min(d.progress[k], d.progressed[k]);
  if (txtProgress) txtProgress->SetText(std::to_string(shown) + "/" + std::to_string(d.progressed[k]));
  // Both casts matter, as integer division would give 0 until the target is reached.
  // DataAchivement::Fault refuses targets below 1, so a checked record never divides by zero.
  if (imgProgress) imgProgress->fillAmount = static_cast<float>(shown) / static_cast<float>(d.progressed[k]);
  // One reward is shown per step: a step with coins hides its gem amount even if it has one.
  const bool coins = d.rewardCoin[k] > 0;
  if (imgcoin) imgcoin->SetActive(coins);
  if (imggem) imggem->SetActive(!coins);
  if (txtcoingem) txtcoingem->SetText(std::to_string(coins ? d.rewardCoin[k] : d.rewardGem[k]));
  if (txtClaimed)
    txtClaimed->SetText("已领取 " + std::to_string(d.numberReceivedView) + "/" +
                        std::to_string(d.numberAchievenment));
}

void LoadInfoRowAchievement::GetButtonReceivedClear() {
  // The row is redrawn only when the manager reports that the claim went through.
  if (AchievementManager::current && AchievementManager::current->GetButtonReceivedClear(numberAchievement))
    LoadInfoObject();
}

}  // namespace game
