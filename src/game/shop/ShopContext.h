#pragma once
// The coins one round of a special gun costs when refilled: the loadout's
// prices, which the mini shop in a level doubles.

#include "game/home/LoadoutManager.h"

namespace game {

struct ShopContext {
  static constexpr int priceAmmoGunS = LoadoutManager::kPriceAmmoGunS;
  static constexpr int priceAmmoGunF = LoadoutManager::kPriceAmmoGunF;
  static constexpr int priceAmmoGunC = LoadoutManager::kPriceAmmoGunC;
};

}  // namespace game
