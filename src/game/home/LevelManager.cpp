#include "game/home/LevelManager.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/base/SceneNames.h"
#include "game/base/ScenesIndex.h"
#include "game/home/HomeScreenManager.h"
#include "game/progress/GameContext.h"
#include "game/rewards/Notification.h"
#include "game/services/corehub/GameEntry.h"

namespace game {

namespace ui = engine::ui;

void LevelManager::CheckActiveMap() {
  switch (GameContext::numHard) {
    case 1:
      GameContext::currentMaxLevel = GameContext::currentMaxLevelNormal;
      break;
    case 2:
      GameContext::currentMaxLevel = GameContext::currentMaxLevelHard;
      break;
    case 3:
      GameContext::currentMaxLevel = GameContext::currentMaxLevelHell;
      break;
    default:
      break;
  }
  const int m = GameContext::currentMaxLevel;
  const int first = LevelAt(1);
  // The first page is always open; a later one once its first level is reached
  // (below that the home screen locks it).
  if (mapIndex != 1 && m < first) return;
  ActiveLevel();
  if (m < first) return;  // the first page at a best level of 0 or less
  std::array<engine::Object*, 5> buttons = Buttons();
  for (int place = 2; place <= 5; ++place) {
    const bool open = LevelAt(place) <= m;
    if (place == 5)
      open ? ActiveButtonBoss(buttons[4]) : DisableButtonBoss(buttons[4]);
    else
      open ? ActiveButton(buttons[place - 1]) : DisableButton(buttons[place - 1]);
  }
}

void LevelManager::ActiveLevel() {
  open_ = true;
  for (engine::Object* decor : decors)
    if (decor) decor->SetActive(true);
  if (imgMap) {
    switch (GameContext::numHard) {
      case 2:
        imgMap->picture = sprMapHard;
        break;
      case 3:
        imgMap->picture = sprMapHell;
        break;
      default:
        imgMap->picture = sprMapActive;
        break;
    }
  }
  if (objLock) objLock->SetActive(false);
  // The first button is never changed by the table; it still shows whether its level is built.
  SetButton(btn1, true, false);
}

void LevelManager::DisableLevel() {
  open_ = false;
  for (engine::Object* decor : decors)
    if (decor) decor->SetActive(false);
  if (imgMap) imgMap->picture = sprMapDisable;
  if (objLock) objLock->SetActive(true);
}

void LevelManager::ActiveButton(engine::Object* btn) { SetButton(btn, true, false); }
void LevelManager::DisableButton(engine::Object* btn) { SetButton(btn, false, false); }
void LevelManager::ActiveButtonBoss(engine::Object* btn) { SetButton(btn, true, true); }
void LevelManager::DisableButtonBoss(engine::Object* btn) { SetButton(btn, false, true); }

void LevelManager::SetButton(engine::Object* btn, bool open, bool boss) {
  if (!btn) return;
  int level = 0;
  std::array<engine::Object*, 5> buttons = Buttons();
  for (int i = 0; i < 5; ++i)
    if (buttons[i] == btn) level = LevelAt(i + 1);
  // An open level whose scene is not built yet looks locked but answers a tap
  // with the coming-soon notice.
  const bool looksOpen = open && LevelBuilt(level);
  if (auto* image = btn->GetComponent<ui::Image>())
    image->picture = boss ? (looksOpen ? sprBtnSelectLevelBossActive : sprBtnSelectLevelBossDisable)
                          : (looksOpen ? sprBtnSelectLevelActive : sprBtnSelectLevelDisable);
  if (auto* button = btn->GetComponent<ui::Button>()) button->interactable = open;
}

bool LevelManager::LevelBuilt(int level) const {
  return level >= 1 && level <= 15 && !runtime().scenes().NameAt(SceneNames::LevelPosition(level)).empty();
}

void LevelManager::SelectLevel(int level) {
  if (level > 15 || (level >= 1 && !LevelBuilt(level))) {
    if (Notification* n = Notification::Instance()) n->ShowMessenger(kComingSoon);
    return;
  }
  Corehub::GameEntry::Ad().ShowNativeAd(true);
  if (level >= 1) {
    ScenesIndex::sceneIndex = level + 3;
    GameContext::currentLevel = level;
  }
  if (HomeScreenManager::current) HomeScreenManager::current->ShowPanelLoadout();
}

}  // namespace game
