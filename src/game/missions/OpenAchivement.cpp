/*
 * Shows and hides the achievement panel and switches the badge with AchievementManager's unclaimed
 * state. A press reloads the data before the rows read it, then names the panel as the current
 * popup. Closing comes back through the handler that Start puts in front of the popup manager's
 * closeFeaturePopup.
 */
#include "game/missions/OpenAchivement.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "game/home/PopupManager.h"
#include "game/missions/AchievementManager.h"
#include "game/missions/LoadInfoRowAchievement.h"
#include "game/services/corehub/GameEntry.h"

namespace game {

void OpenAchivement::Start() {
  PopupManager* popups = PopupManager::current;
  if (!popups) return;
  auto others = popups->closeFeaturePopup;
  // The earlier handler is kept by value and called for every other popup, so their closing still
  // works.
  popups->closeFeaturePopup = [this, others](PopupManager::Popup p) {
    if (p == PopupManager::Popup::Achievement) return ExitAchievement();
    if (others) others(p);
  };
}

void OpenAchivement::Update() {
  const bool waiting = AchievementManager::HasUnclaimed();
  if (warning && warning->activeSelf() != waiting) warning->SetActive(waiting);
}

void OpenAchivement::OnPress() {
  Corehub::GameEntry::Ad().ShowNativeAd(true);
  if (AchievementManager::current) AchievementManager::current->LoadData();
  ActiveAchievement();
  for (LoadInfoRowAchievement* row : rows)
    if (row) row->LoadInfoObject();
  if (PopupManager::current) PopupManager::current->SetCurrentPopup(PopupManager::Popup::Achievement);
}

void OpenAchivement::ActiveAchievement() {
  if (!achie) return;
  // Reopening within half a second of closing would otherwise let the pending "Exit" hide the
  // panel again.
  CancelInvoke("Exit");
  open_ = true;
  if (fade) fade->SetActive(true);
  achie->SetActive(true);
  scene().tweens().Find(kTween, achie).Restart();
}

void OpenAchivement::ExitAchievement() {
  if (!achie || !open_) return;
  open_ = false;
  scene().tweens().Find(kTween, achie).PlayBackwards();
  if (fade) fade->SetActive(false);
  // Another popup may be current by now; its entry must stay.
  if (PopupManager::current && PopupManager::current->currentPopup == PopupManager::Popup::Achievement)
    PopupManager::current->SetCurrentPopup(PopupManager::Popup::None);
  engine::ObjectRef panel = achie->ref();
  Invoke("Exit", kCloseSeconds, [panel] {
    if (panel) panel->SetActive(false);
  });
}

}  // namespace game
