/*
 * Keeps the level's coins, potions and grenades in step with their texts, buttons and the progress
 * store, and works out what a finished level pays. Each counter change updates the member first,
 * then the screen, then the store if one is bound. For results, the rank and mode factors must be
 * set before SetCoinBonus, which prepares the amounts that Increment_Points counts up and pays.
 * CheckUnlockGun reads the stored best levels, so CheckMaxLevel has to run before it to count the
 * level just finished.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "game/home/PopupUnlockGun.h"
#include "game/level/GameScreenManager.h"
#include "game/level/GameScreenManagerParts.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/rewards/Notification.h"
#include "game/shop/ShopManager.h"

namespace game {

using namespace session_parts;

namespace {

// A potion heals this share of the full health.
constexpr float kPotionShare = 0.5f;

// A share of a whole amount, truncated, computed on thousandths so that
// factors such as 1.4 give 140 of 100 and not 139.
int Share(float factor, int amount) {
  // Rounding to thousandths removes the float error before the whole-number division truncates:
  // 1.5 of 5 is 1500 * 5 / 1000 = 7. The long long keeps the product from overflowing for large
  // coin amounts.
  long long perMille = std::lround(static_cast<double>(factor) * 1000.0);
  return static_cast<int>(perMille * amount / 1000);
}

}  // namespace

// ---- counters ----

void GameScreenManager::AddCoin(int numberCoin) {
  if (CacheGame::bound() && Wallet()) {
    Wallet()->AddCoinOutGame(numberCoin);
    // The shown total is read back from the store instead of being added up here, so it also
    // reflects coins changed elsewhere.
    currentCoint = CacheGame::GetTotalCoins();
  } else {
    currentCoint += numberCoin;  // a level shown without a store or a wallet
  }
  SetText(textCoin, std::to_string(currentCoint));
  coinEarned += numberCoin;
}

void GameScreenManager::MinusGem(int gemMinus, const std::function<void()>& actionT) {
  if (CacheGame::bound() && Wallet()) Wallet()->MinusGem(gemMinus);
  if (actionT) actionT();
}

ShopManager* GameScreenManager::Wallet() {
  // A level without a store is expected to have no wallet and stays quiet; only a bound store
  // without a wallet is logged, and the flag limits that to one entry per manager.
  if (!ShopManager::current && CacheGame::bound() && !walletMissingLogged_) {
    walletMissingLogged_ = true;
    scene().log().Error("level session: no wallet in this scene; coins and gems are not stored");
  }
  return ShopManager::current;
}

void GameScreenManager::AddHealth() {
  if (GameContext::playerDie || GameContext::isMissionComplete || GameContext::isPause || numberHP <= 0)
    return;
  numberHP -= 1;
  if (numberHP == 0 && imgBtnHealing) imgBtnHealing->picture = sprBtnHealingDisable;
  SetText(textNumberHP, std::to_string(numberHP));
  // The cast picks the int overload, which does the healing, and drops the fraction: a full health
  // of 125 heals 62.
  AddHealth(static_cast<int>(totalHPPlayer * kPotionShare));
  if (CacheGame::bound() && !trial_) CacheGame::store().SetInt(ProgressKeys::TotalHP, numberHP);
}

// Takes a share and not a percentage: 0.25 with a full health of 200 heals 50.
void GameScreenManager::RecoveryHP(float percentHP) {
  AddHealth(static_cast<int>(totalHPPlayer * percentHP));
}

void GameScreenManager::AddHealth(int amount) {
  if (!playerTransform) return;
  if (effectHeal) {
    effectHeal->SetParent(playerTransform, false);
    effectHeal->transform().SetLocalPosition({});
    // Switching off first makes the activation count as a new one, so a second heal restarts an
    // effect that is still showing.
    effectHeal->SetActive(false);
    effectHeal->SetActive(true);
  }
  playerTransform->SendMessage("AddHealth", amount);
}

void GameScreenManager::MinusBomb() {
  if (numberBomb <= 0) return;
  numberBomb -= 1;
  if (numberBomb == 0) ShowBombButton(false);
  SetText(textNumberBomb, std::to_string(numberBomb));
  if (CacheGame::bound() && !trial_) CacheGame::store().SetInt(ProgressKeys::TotalGrenade, numberBomb);
}

void GameScreenManager::Notice(const std::string& text) {
  if (Notification* notice = Notification::Instance(&scene())) notice->ShowMessenger(text);
}

void GameScreenManager::AddBomb(int number) {
  numberBomb += number;
  ShowBombButton(numberBomb > 0);
  SetText(textNumberBomb, std::to_string(numberBomb));
  Notice("手榴弹数量+" + std::to_string(number));
  if (CacheGame::bound()) CacheGame::store().SetInt(ProgressKeys::TotalGrenade, numberBomb);
}

void GameScreenManager::AddHealthPotion(int number) {
  numberHP += number;
  if (imgBtnHealing && numberHP > 0) imgBtnHealing->picture = normalBtnHealing_;
  SetText(textNumberHP, std::to_string(numberHP));
  Notice("生命药水数量+" + std::to_string(number));
  if (CacheGame::bound()) CacheGame::store().SetInt(ProgressKeys::TotalHP, numberHP);
}

// ---- results ----

void GameScreenManager::CheckMaxLevel(int level) {
  // Each difficulty keeps its own best level. Any other numHard gives no key, and nothing is read
  // or stored.
  const char* key = GameContext::numHard == 1   ? ProgressKeys::NormalMaxLevel
                    : GameContext::numHard == 2 ? ProgressKeys::HardMaxLevel
                    : GameContext::numHard == 3 ? ProgressKeys::HellMaxLevel
                                                : nullptr;
  if (!key || !CacheGame::bound()) return;
  // maxLevel ends up holding the best from before this result, even when the next line stores a
  // higher one. Replaying a lower level leaves the store unchanged.
  maxLevel = CacheGame::store().GetInt(key);
  if (level >= maxLevel) CacheGame::store().SetInt(key, level);
}

void GameScreenManager::SetPercentBonusCoinModeGame() {
  switch (GameContext::numHard) {
    case 1:
      percentBonusCoinModeGame = 1.0f;
      break;
    case 2:
      percentBonusCoinModeGame = 1.2f;
      break;
    case 3:
      percentBonusCoinModeGame = 1.5f;
      break;
    default:
      break;
  }
}

void GameScreenManager::SetCoinBonus() {
  const int c = coinEarned;
  if (GameContext::isMissionComplete) {
    // Both factors already contain the coins themselves, so one share of c is taken off the total
    // and two off the bonus. With 100 coins, rank 1.4 and mode 1.2, r is 140 and m is 120: the
    // dialog counts to 160 and 60 is still to be paid. The rank factor must be set beforehand,
    // since its initial 0 with mode 1 would give a total of 0 and a bonus of -100.
    int r = Share(percentBonusCoinRank, c);
    int m = Share(percentBonusCoinModeGame, c);
    coinEarnedAffterBonus = r + m - c;
    totalCoinBonus = r + m - 2 * c;
  } else {
    // A defeat keeps the coins picked up (credited as they came) and adds no
    // bonus: the dialog shows them, and nothing more is paid.
    coinEarnedAffterBonus = c;
    totalCoinBonus = 0;
  }
}

void GameScreenManager::Increment_Points() { StartRoutine("CountCoins", CountCoins()); }

engine::Routine GameScreenManager::CountCoins() {
  // Both ends are copied before the first wait, so coins added while the count runs do not shift
  // it.
  const int from = coinEarned, to = coinEarnedAffterBonus;
  for (float elapsed = 0; elapsed < duration; elapsed += time().deltaTime()) {
    float t = duration > 0 ? elapsed / duration : 1;
    SetText(
        textCoinCollected,
        std::to_string(static_cast<int>(engine::Lerp(static_cast<float>(from), static_cast<float>(to), t))));
    co_await engine::NextTick{};
  }
  // The loop ends before t is sure to reach 1, so the exact total is written here. A duration of 0
  // skips the loop and comes straight to this line.
  SetText(textCoinCollected, std::to_string(to));
  // AddCoin also raises coinEarned by the bonus, so running SetCoinBonus again after this would
  // compute from the larger amount.
  AddCoin(totalCoinBonus);
}

void GameScreenManager::CheckUnlockGun() {
  if (!CacheGame::bound()) return;
  const engine::Store& store = CacheGame::store();
  const int normal = store.GetInt(ProgressKeys::NormalMaxLevel);
  const int hard = store.GetInt(ProgressKeys::HardMaxLevel);
  for (const Gun& gun : ListGuns) {
    int id = static_cast<int>(gun.gunID);
    bool milestone = false;
    switch (gun.gunID) {
      case Guns::Gun_S:
        milestone = normal == 3;
        break;
      case Guns::Gun_H:
        milestone = normal == 5;
        break;
      case Guns::Gun_F:
        milestone = normal == 8;
        break;
      case Guns::Gun_C:
        milestone = normal == 13;
        break;
      case Guns::Gun_L:
        milestone = hard == 10;
        break;
      default:
        continue;
    }
    // A milestone matches while the stored best equals it, for example Gun_S at a normal best of
    // 3. The unlock state keeps the popup from returning when a level is replayed at that same
    // best.
    if (!milestone || CacheGame::GetStateUnlockGun(id)) continue;
    Show(panelUnlockGun, true);
    if (popupUnlockGun) {
      popupUnlockGun->SetGunUnlock(gun.spriteGunPLus, gun.gunName);
      popupUnlockGun->ShowPopup();
    }
    CacheGame::SetStateUnlockGun(id);
  }
}

}  // namespace game
