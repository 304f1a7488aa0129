/*
 * Reads and writes shared progress values through one process-wide Binding of store, clock and
 * notice hook. Bind must come before any call that reaches store(), which otherwise aborts; Unbind
 * clears all three. Coins and gems are written as absolute totals, while potions and grenades are
 * read, added to and written back, then announced.
 */
#include "game/progress/CacheGame.h"

#include <cstdio>
#include <cstdlib>

#include "engine/device/LocalClock.h"
#include "engine/store/Store.h"
#include "game/base/GunID.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/StoredDateTime.h"

namespace game {

namespace {
CacheGame::Binding& TheBinding() {
  // A function-local static is built on first use, so it is ready whichever caller comes first.
  static CacheGame::Binding binding;
  return binding;
}
}  // namespace

void CacheGame::Bind(Binding binding) { TheBinding() = std::move(binding); }
void CacheGame::Unbind() { TheBinding() = {}; }
bool CacheGame::bound() { return TheBinding().store != nullptr; }
void CacheGame::SetNotice(std::function<void(const std::string&)> notice) {
  TheBinding().notice = std::move(notice);
}

engine::Store& CacheGame::store() {
  if (!TheBinding().store) {
    std::fputs("salvo: the progress store was used before it was opened\n", stderr);
    std::abort();
  }
  return *TheBinding().store;
}

void CacheGame::Notify(const std::string& text) {
  // Calling an empty std::function throws, so a missing hook simply drops the text.
  if (TheBinding().notice) TheBinding().notice(text);
}

int CacheGame::GetMaxLevel3Difficult(int modeGame) {
  switch (modeGame) {
    case 1:
      return store().GetInt(ProgressKeys::NormalMaxLevel);
    case 2:
      return store().GetInt(ProgressKeys::HardMaxLevel);
    case 3:
      return store().GetInt(ProgressKeys::HellMaxLevel);
    default:
      return 0;
  }
}

const char* CacheGame::UnlockKey(int gunID) {
  switch (gunID) {
    case GUN_S:
      return ProgressKeys::GunSUnlock;
    case GUN_F:
      return ProgressKeys::GunFUnlock;
    case GUN_C:
      return ProgressKeys::GunCUnlock;
    case GUN_L:
      return ProgressKeys::GunLUnlock;
    case GUN_H:
      return ProgressKeys::GunHUnlock;
    default:
      // Null means the number has no unlock entry; both gun calls test for it before they touch
      // the store.
      return nullptr;
  }
}

bool CacheGame::GetStateUnlockGun(int gunID) {
  const char* key = UnlockKey(gunID);
  // Only a stored 1, the value SetStateUnlockGun writes, counts as owned.
  return key && store().GetInt(key) == 1;
}

void CacheGame::SetStateUnlockGun(int gunID) {
  if (const char* key = UnlockKey(gunID)) store().SetInt(key, 1);
}

void CacheGame::SaveCoin(int n) { store().SetInt(ProgressKeys::TotalCoin, n); }
int CacheGame::GetTotalCoins() { return store().GetInt(ProgressKeys::TotalCoin); }
void CacheGame::SaveGem(int n) { store().SetInt(ProgressKeys::TotalGem, n); }
int CacheGame::GetTotalGems() { return store().GetInt(ProgressKeys::TotalGem); }

std::string CacheGame::NowText() {
  engine::LocalClock* clock = TheBinding().clock;
  // A default LocalClock stands in when none is bound, so the time calls need only the store.
  return StoredDateTime::Now(clock ? *clock : engine::LocalClock());
}

void CacheGame::SaveTimeQuitGame() { store().SetString(ProgressKeys::SaveTime, NowText()); }

std::string CacheGame::GetTimeQuitGame() {
  // Nothing is written here: before the first save the caller gets the present moment, so the time
  // away comes to about zero.
  if (!store().HasKey(ProgressKeys::SaveTime)) return NowText();
  return store().GetString(ProgressKeys::SaveTime);
}

void CacheGame::LoadCarriedRounds() {
  // Overwrites whatever rounds the context held; later changes to these fields are not written
  // back here.
  GameContext::currentBulletGunS = store().GetInt(ProgressKeys::CurrentAmmorGunS);
  GameContext::currentBulletGunF = store().GetInt(ProgressKeys::CurrentAmmorGunF);
  GameContext::currentBulletGunC = store().GetInt(ProgressKeys::CurrentAmmorGunC);
}

void CacheGame::AddHealPotion(int n) {
  // With 3 stored, n = 2 stores 5, and the notice shows the 2 added rather than the new total.
  store().SetInt(ProgressKeys::TotalHP, store().GetInt(ProgressKeys::TotalHP) + n);
  Notify("生命值" + std::to_string(n));
}

void CacheGame::AddGrenade(int n) {
  store().SetInt(ProgressKeys::TotalGrenade, store().GetInt(ProgressKeys::TotalGrenade) + n);
  Notify("手榴弹数量+" + std::to_string(n));
}

}  // namespace game
