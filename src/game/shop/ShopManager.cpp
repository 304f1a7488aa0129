/*
 * Changes the stored coin and gem totals through two methods, Pay for checked debits and Credit
 * for the rest; the paying and crediting calls around them add refusals, notices or the badge
 * update. Both read the total, write the clamped result and hand it to Show, which sets the
 * matching text and then refreshes the other counters. A progress store must be bound first, or no
 * total changes. The video subscription lasts from OnEnable to OnDisable.
 */
#include "game/shop/ShopManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/home/HomeScreenManager.h"
#include "game/home/LoadoutManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/rewards/Notification.h"
#include "game/services/corehub/GameEntry.h"

namespace game {

namespace {

// A total that would leave the stored range stays at its edge instead of
// wrapping round to the other sign.
std::int32_t Clamped(std::int64_t total) {
  // 2147483600 owned plus 100 makes 2147483700, which is kept as 2147483647. Callers must add in
  // 64 bits, since an int sum would overflow before it got here.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

const char* KeyOf(ShopManager::Currency currency) {
  return currency == ShopManager::Currency::Coin ? ProgressKeys::TotalCoin : ProgressKeys::TotalGem;
}

}  // namespace

void ShopManager::Awake() { current = this; }

void ShopManager::OnEnable() {
  rewardedHandle_ = Corehub::GameEntry::Event().Subscribe(
      Corehub::RewardedVideoAdEventArgs::EventId, [this](const void*, const Corehub::GameEventArgs& e) {
        const auto& video = static_cast<const Corehub::RewardedVideoAdEventArgs&>(e);
        OnRewardedVideo(video.Args, video.IsSuccess);
      });
}

void ShopManager::OnDisable() {
  Corehub::GameEntry::Event().Unsubscribe(Corehub::RewardedVideoAdEventArgs::EventId, rewardedHandle_);
  rewardedHandle_ = 0;
}

void ShopManager::OnDestroy() {
  // A handle of 0 means not subscribed, so a component that was disabled first does not
  // unsubscribe twice.
  if (rewardedHandle_) OnDisable();
  // Another wallet may have taken current in its own Awake already; that one is left in place.
  if (current == this) current = nullptr;
}

void ShopManager::Notice(const std::string& text) {
  if (Notification* n = Notification::Instance(&scene())) n->ShowMessenger(text);
}

// ---- paying ----

bool ShopManager::Pay(Currency currency, int amount, const std::function<void()>& action) {
  if (!CacheGame::bound()) {
    runtime().log().Error("wallet: no progress store to pay from");
    return false;
  }
  engine::Store& store = CacheGame::store();
  const char* key = KeyOf(currency);
  const int owned = store.GetInt(key);
  if (owned < amount) return false;
  // The debit and what it pays for land in the store together or not at all.
  engine::Store::Group purchase(store);
  const int left = Clamped(static_cast<std::int64_t>(owned) - amount);
  store.SetInt(key, left);
  Show(currency, left);
  // The goods run after the debit is written, so they read the reduced total, and purchase stays
  // open until Pay returns, which puts their store writes in its group.
  if (action) action();
  return true;
}

bool ShopManager::PayCoins(int coins, const std::function<void()>& action) {
  return Pay(Currency::Coin, coins, action);
}

bool ShopManager::PayGems(int gems, const std::function<void()>& action) {
  return Pay(Currency::Gem, gems, action);
}

bool ShopManager::MinusGem(int gems, const std::function<void()>& action) {
  // With 150 gems a price of 200 stops here, because PayGems would refuse it without a notice.
  // With no store bound the check is skipped and PayGems logs the error.
  if (CacheGame::bound() && CacheGame::GetTotalGems() < gems) {
    Notice(GameContext::isGameScreen ? kGemsShortInLevel : kGemsShort);
    return false;
  }
  return PayGems(gems, action);
}

void ShopManager::MinusGem(int gems) {
  if (!CacheGame::bound()) return;
  Credit(Currency::Gem, -gems);
}

bool ShopManager::MinusCoin(int coins, const std::function<void()>& action) {
  if (!CacheGame::bound()) return false;
  const int owned = CacheGame::GetTotalCoins();
  // This comes before the price check, so an empty wallet is refused even when coins is 0, which
  // PayCoins would accept.
  if (owned <= 0) return false;
  if (owned < coins) {
    Notice(kCoinsShort);
    return false;
  }
  return PayCoins(coins, action);
}

// ---- credits ----

void ShopManager::Credit(Currency currency, int amount) {
  if (!CacheGame::bound()) {
    runtime().log().Error("wallet: no progress store to credit " + std::to_string(amount) + " to");
    return;
  }
  engine::Store& store = CacheGame::store();
  const char* key = KeyOf(currency);
  const int total = Clamped(static_cast<std::int64_t>(store.GetInt(key)) + amount);
  store.SetInt(key, total);
  Show(currency, total);
}

void ShopManager::AddGem(int gems) {
  AddGemOutGame(gems);
  Notice(kGemsAdded + std::to_string(gems));
}

void ShopManager::AddGemOutGame(int gems) { Credit(Currency::Gem, gems); }

void ShopManager::AddCoin(int coins) {
  AddCoinOutGame(coins);
  Notice(kCoinsAdded + std::to_string(coins));
}

void ShopManager::AddCoinOutGame(int coins) {
  Credit(Currency::Coin, coins);
  // The credit comes first, so badges worked out from the store see the new total.
  if (!GameContext::isGameScreen && checkWarningUpgrade) checkWarningUpgrade();
}

void ShopManager::ServeLoadout(LoadoutManager& loadout) {
  // Captures nothing and looks current up at each payment, so the loadout is not tied to one
  // wallet; without a wallet it returns false and the goods do not run.
  loadout.wallet.payCoins = [](int coins, const std::function<void()>& goods) {
    return current && current->PayCoins(coins, goods);
  };
  loadout.wallet.payGems = [](int gems, const std::function<void()>& goods) {
    return current && current->PayGems(gems, goods);
  };
}

// ---- counters ----

void ShopManager::SetTextCoin(int n) {
  if (textCoin) textCoin->SetText(std::to_string(n));
  RefreshOthers();
}

void ShopManager::SetTextGem(int n) {
  if (textGem) textGem->SetText(std::to_string(n));
  RefreshOthers();
}

void ShopManager::Show(Currency currency, int total) {
  currency == Currency::Coin ? SetTextCoin(total) : SetTextGem(total);
}

void ShopManager::RefreshOthers() {
  if (HomeScreenManager::current) HomeScreenManager::current->RefreshWallet();
  if (refreshCounters) refreshCounters();
}

}  // namespace game
