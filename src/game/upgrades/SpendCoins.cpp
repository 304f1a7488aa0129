/*
 * Deducts a price from the saved coin total only when that total covers it.
 */
#include "game/upgrades/SpendCoins.h"

#include "game/progress/CacheGame.h"

namespace game {

bool SpendCoins(int price) {
  int total = CacheGame::GetTotalCoins();
  if (total < price) return false;
  CacheGame::SaveCoin(total - price);
  return true;
}

}  // namespace game
