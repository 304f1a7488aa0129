/*
 * Looks up the current wallet afresh on each call, so no pointer is kept between calls, and hands
 * the amount to it; a null wallet becomes false for the caller.
 */
#include "game/gifts/GiftPay.h"

#include "engine/core/Log.h"
#include "game/shop/ShopManager.h"

namespace game {

namespace {
ShopManager* Wallet(engine::Log& log) {
  if (!ShopManager::current) log.Error("gifts: no wallet in this scene, nothing paid");
  return ShopManager::current;
}
}  // namespace

bool GiftPay::Coins(int coins, engine::Log& log) {
  ShopManager* wallet = Wallet(log);
  if (wallet) wallet->AddCoinOutGame(coins);
  return wallet != nullptr;
}

bool GiftPay::Gems(int gems, engine::Log& log) {
  ShopManager* wallet = Wallet(log);
  if (wallet) wallet->AddGemOutGame(gems);
  return wallet != nullptr;
}

bool GiftPay::PayGems(int gems, const std::function<void()>& paid, engine::Log& log) {
  ShopManager* wallet = Wallet(log);
  // False covers both a missing wallet and a refused payment; only the first is logged here.
  return wallet && wallet->PayGems(gems, paid);
}

}  // namespace game
