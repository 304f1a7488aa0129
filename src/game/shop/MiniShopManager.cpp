/*
 * Picks a template name by random index and spawns it at the drop point.
 */
#include "game/shop/MiniShopManager.h"

#include "engine/core/Runtime.h"
#include "engine/device/Random.h"
#include "game/base/GameUtil.h"

namespace game {

engine::Object* MiniShopManager::SpawRandomItemGun() {
  if (arrItemPowerUp.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: six names give an index from 0 to 5.
  const int pick = runtime().random().Range(0, static_cast<int>(arrItemPowerUp.size()));
  return GameUtil::PickupSpawn(scene(), arrItemPowerUp[static_cast<std::size_t>(pick)], positionSpawItem);
}

}  // namespace game
