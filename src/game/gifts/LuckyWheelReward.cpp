/*
 * Listens for the wheel's end of spin and settles the win. The index from the wheel picks the
 * item, which is highlighted, paid and shown in the popup; then LuckyWheelManager books the spin
 * and is given the highlight to hide.
 */
#include "game/gifts/LuckyWheelReward.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/PrizeWheel.h"
#include "game/base/CountText.h"
#include "game/gifts/LuckyWheelItemReward.h"
#include "game/gifts/LuckyWheelManager.h"
#include "game/home/PopupManager.h"

namespace game {

void LuckyWheelReward::Start() {
  if (wheel) wheel->onSpinEnded.AddListener([this](int index) { CollectReward(index); });
}

void LuckyWheelReward::CollectReward(int Index) {
  if (Index < 0 || Index >= static_cast<int>(items.size()) || !items[static_cast<std::size_t>(Index)]) {
    log().Error("lucky wheel: no reward at segment " + std::to_string(Index));
    // The spin is booked even without a reward, because CheckTypeSpin also unlocks the buttons.
    if (LuckyWheelManager::current) LuckyWheelManager::current->CheckTypeSpin();
    return;
  }
  LuckyWheelItemReward& item = *items[static_cast<std::size_t>(Index)];
  if (item.objSelected) item.objSelected->SetActive(true);
  scene().tweens().Restart(kTweenWin);
  item.Pay();
  if (PopupManager::current)
    PopupManager::current->ShowPopupGetItem(item.sprItem, CountText::Gain(item.Number));
  if (LuckyWheelManager::current) {
    LuckyWheelManager::current->CheckTypeSpin();
    // Kept so that the manager's next Spin can hide this highlight through HideObjSellected.
    LuckyWheelManager::current->objSelected = item.objSelected;
  }
}

}  // namespace game
