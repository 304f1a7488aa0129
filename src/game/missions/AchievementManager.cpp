/*
 * Runs the twelve achievement lines: it creates or loads their records, advances their steps on
 * kills and level results, and pays out finished steps. In each record the steps before
 * numberFinish are finished and those before numberReceivedView are paid, so the steps between the
 * two can be claimed. Events enter through the Add methods, which turn the mode into a line
 * number, update that record and save it, while totals across lines go to the store and
 * AchievementContext. Events and claims work on the records Start loads, so Start has to come
 * first.
 */
#include "game/missions/AchievementManager.h"

#include <algorithm>
#include <string>

#include "engine/store/Store.h"
#include "game/missions/Achievement.h"
#include "game/missions/AchievementContext.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/shop/ShopManager.h"

namespace game {

namespace {

using C = AchievementContext;

engine::Store& Store() { return CacheGame::store(); }

// Adds one to the stored count under `key` and returns it.
int Increment(const char* key) {
  const int n = Store().GetInt(key) + 1;
  Store().SetInt(key, n);
  return n;
}

}  // namespace

void AchievementManager::Awake() { current = this; }

void AchievementManager::OnDestroy() {
  // The test keeps a manager that has since taken over `current` from being cleared by the old
  // one's destruction.
  if (current == this) current = nullptr;
}

void AchievementManager::Start() {
  // Without the flag the authored records are written first, so the load that follows finds files
  // to read.
  if (Store().GetInt(C::stringSaveDataAchievement) != 1) SaveDataDefaulf();
  LoadData();
  SetValueStart();
}

Achievement* AchievementManager::Line(int line) const {
  // The order has to match the line numbers and the file table in AchievementContext. An entry may
  // be null, which is why callers test the result.
  Achievement* const lines[12] = {
      achievementKillEnemyNormal,    achievementKillEnemyHard,    achievementKillEnemyHell,
      achievementClearChapterNormal, achievementClearChapterHard, achievementClearChapterHell,
      achievementRankANormal,        achievementRankAHard,        achievementRankAHell,
      achievementRankSSNormal,       achievementRankSSHard,       achievementRankSSHell};
  return line >= 1 && line <= 12 ? lines[line - 1] : nullptr;
}

// ---- management ----

void AchievementManager::SaveDataDefaulf() {
  for (int line = 1; line <= 12; ++line)
    if (Achievement* a = Line(line)) {
      a->data = a->authored;
      a->SaveAchievementDefaulf();
      a->SaveAchievementFuntion();
    }
  // Set after the records are written, so a run cut short before this point starts the set-up
  // again next time.
  Store().SetInt(C::stringSaveDataAchievement, 1);
}

void AchievementManager::SaveDataAchievement() {
  for (int line = 1; line <= 12; ++line)
    if (Achievement* a = Line(line)) a->SaveAchievementFuntion();
}

void AchievementManager::LoadData() {
  for (int line = 1; line <= 12; ++line)
    if (Achievement* a = Line(line)) a->LoadAchievement();
}

void AchievementManager::ResetData() {
  for (int line = 1; line <= 12; ++line)
    if (Achievement* a = Line(line)) a->ResetData();
  Store().SetInt(C::stringSaveDataAchievement, 1);
  SetValueStart();
}

// Later changes assign Increment's result to these same fields, which keeps them equal to the
// store.
void AchievementManager::SetValueStart() {
  C::numberKillEnemyNormal = Store().GetInt(C::stringNumberKillEnemyNormal);
  C::numberKillEnemyHard = Store().GetInt(C::stringNumberKillEnemyHard);
  C::numberKillEnemyHell = Store().GetInt(C::stringNumberKillEnemyHell);
  C::numberTotalFinish = Store().GetInt(C::stringNumberTotalFinish);
  C::numberTotalReceived = Store().GetInt(C::stringNumberTotalReceived);
}

bool AchievementManager::HasUnclaimed() {
  // Reads the stored totals, not the run's copies, so the answer does not depend on SetValueStart
  // having run. The bound test comes first, ahead of any use of the store.
  return CacheGame::bound() &&
         Store().GetInt(C::stringNumberTotalReceived) < Store().GetInt(C::stringNumberTotalFinish);
}

bool AchievementManager::CanClaim(int line) const {
  const Achievement* a = Line(line);
  return a && a->data.numberReceivedView < a->data.numberFinish;
}

bool AchievementManager::GetButtonReceivedClear(int line) {
  ShopManager* wallet = ShopManager::current;
  // Both tests precede any change, so a claim without a wallet leaves the step unpaid and still
  // claimable.
  if (!CanClaim(line) || !wallet) return false;
  Achievement* a = Line(line);
  DataAchivement& d = a->data;
  // Taken before the count goes up, because the old count is the index of the step being paid:
  // with 2 paid and 3 finished, k is 2, the third step, and the count then becomes 3.
  const int k = d.numberReceivedView;
  {
    engine::Store::Group claim(Store());
    C::numberTotalReceived = Increment(C::stringNumberTotalReceived);
    d.numberReceivedView += 1;
    a->SaveAchievementFuntion();
    if (d.rewardCoin[k] > 0) wallet->AddCoinOutGame(d.rewardCoin[k]);
    if (d.rewardGem[k] > 0) wallet->AddGemOutGame(d.rewardGem[k]);
  }
  return true;
}

// ---- kills ----

void AchievementManager::AddKill(int mode, const char* totalKey, int& total) {
  total = Increment(totalKey);
  // Mode 3 gives 1 + 3 - 1 = 3, the Hell kill line.
  const int line = C::kKillNormal + mode - 1;
  SetKillEnemy(line, total);  // saves the line's record
}

void AchievementManager::AddKillEnemyNormal() {
  if (GameContext::isTryRoom) return;
  AddKill(1, C::stringNumberKillEnemyNormal, C::numberKillEnemyNormal);
}

void AchievementManager::AddKillEnemyHard() {
  AddKill(2, C::stringNumberKillEnemyHard, C::numberKillEnemyHard);
}

void AchievementManager::AddKillEnemyHell() {
  AddKill(3, C::stringNumberKillEnemyHell, C::numberKillEnemyHell);
}

// Each kill updates every unfinished step, not just the next one. With targets 10 and 50, kill 10
// brings the first step to 10, and kill 11 finishes it and sets the second to 11. Targets need to
// rise from step to step, since numberFinish counts finished steps from the front.
void AchievementManager::SetKillEnemy(int line, int total) {
  Achievement* a = Line(line);
  if (!a) return;
  DataAchivement& d = a->data;
  // A step shows the total until it reaches its target; the kill after that
  // marks it finished.
  for (int step = d.numberFinish; step < d.numberAchievenment; ++step) {
    if (d.progress[step] < d.progressed[step]) {
      // The cap holds a step at its target when the total is already beyond it: 60 kills against
      // 50 shows 50.
      d.progress[step] = std::min(total, d.progressed[step]);
    } else {
      d.progress[step] = d.progressed[step];
      d.numberFinish += 1;
      SaveNumberFinishKill(d.numberFinish);
    }
  }
  a->SaveAchievementFuntion();
}

// ---- level results ----

void AchievementManager::AddLevelResult(int firstLine, int level) {
  const int mode = GameContext::numHard;
  if (mode < 1 || mode > 3) return;
  const int line = firstLine + mode - 1;
  SetClearChapter(line, level);
  if (Achievement* a = Line(line)) a->SaveAchievementFuntion();
}

void AchievementManager::AddAchievementClearChapter(int level) { AddLevelResult(C::kClearNormal, level); }
void AchievementManager::AddAchievementRankingA(int level) { AddLevelResult(C::kRankANormal, level); }
void AchievementManager::AddAchievementRankingSS(int level) { AddLevelResult(C::kRankSSNormal, level); }

void AchievementManager::SetClearChapter(int line, int level) {
  Achievement* a = Line(line);
  if (!a) return;
  DataAchivement& d = a->data;
  // Starting past the finished steps keeps a level won again from counting twice. With levels 1,
  // 2, 3 and none finished, winning 3 matches step 2, raises numberFinish to 1 and swaps steps 2
  // and 0, leaving 3, 2, 1. The step swapped back was already compared, so the loop misses
  // nothing.
  for (int step = d.numberFinish; step < d.numberAchievenment; ++step) {
    if (d.achievenmentID[step] != level) continue;
    d.progress[step] = d.progressed[step];
    d.numberFinish += 1;
    // Finished steps stay in front, whatever order the levels are won in, so
    // that claims (which go in order) only ever reach finished steps.
    ArrayAchivementRank(line, step);
    if (line < C::kRankANormal)
      SaveNumberFinishClearChapter(d.numberFinish);
    else if (line < C::kRankSSNormal)
      SaveNumberFinishRankA(d.numberFinish);
    else
      SaveNumberFinishRankSS(d.numberFinish);
  }
  a->SaveAchievementFuntion();
}

void AchievementManager::ArrayAchivementRank(int line, int step) {
  // Relies on numberFinish having been raised already: the slot just before it is the first one
  // that was unfinished.
  if (Achievement* a = Line(line)) a->data.SwapSteps(step, a->data.numberFinish - 1);
}

// ---- finished counts ----

void AchievementManager::SaveNumberFinish(const std::array<const char*, 3>& keys, int n) {
  // Goes up by one per finished step, so it must be called once for each; `n` is the line's own
  // count and replaces the stored value for the current mode.
  C::numberTotalFinish = Increment(C::stringNumberTotalFinish);
  const int mode = GameContext::numHard;
  if (mode >= 1 && mode <= 3) Store().SetInt(keys[mode - 1], n);
}

void AchievementManager::SaveNumberFinishKill(int n) {
  SaveNumberFinish(
      {C::stringNumberFinishKillNormal, C::stringNumberFinishKillHard, C::stringNumberFinishKillHell}, n);
}

void AchievementManager::SaveNumberFinishClearChapter(int n) {
  SaveNumberFinish(
      {C::stringNumberClearChapterNormal, C::stringNumberClearChapterHard, C::stringNumberClearChapterHell},
      n);
}

void AchievementManager::SaveNumberFinishRankA(int n) {
  SaveNumberFinish({C::stringNumberRankANormal, C::stringNumberRankAHard, C::stringNumberRankAHell}, n);
}

void AchievementManager::SaveNumberFinishRankSS(int n) {
  SaveNumberFinish({C::stringNumberRankSSNormal, C::stringNumberRankSSHard, C::stringNumberRankSSHell}, n);
}

}  // namespace game
