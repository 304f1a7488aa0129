#pragma once
// The achievements of one scene (the home screen and every level have one):
// twelve lines of steps for kills, clears, rank A or better and rank SS in
// each mode. Play reports kills and level results; each finished step can be
// claimed once, in order, for its coins or gems. Records are saved at every
// change. Reached as AchievementManager.current.

#include <array>

#include "engine/core/Component.h"

namespace game {

class Achievement;

class AchievementManager : public engine::Component {
 public:
  static inline AchievementManager* current = nullptr;

  Achievement* achievementClearChapterNormal = nullptr;
  Achievement* achievementClearChapterHard = nullptr;
  Achievement* achievementClearChapterHell = nullptr;
  Achievement* achievementRankANormal = nullptr;
  Achievement* achievementRankAHard = nullptr;
  Achievement* achievementRankAHell = nullptr;
  Achievement* achievementRankSSNormal = nullptr;
  Achievement* achievementRankSSHard = nullptr;
  Achievement* achievementRankSSHell = nullptr;
  Achievement* achievementKillEnemyNormal = nullptr;
  Achievement* achievementKillEnemyHard = nullptr;
  Achievement* achievementKillEnemyHell = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- reporting calls ----
  /// An enemy died in Normal (not counted in the try room), Hard or Hell.
  void AddKillEnemyNormal();
  void AddKillEnemyHard();
  void AddKillEnemyHell();
  /// Level `level` was won in the current mode, with rank A or better, with rank SS.
  void AddAchievementClearChapter(int level);
  void AddAchievementRankingA(int level);
  void AddAchievementRankingSS(int level);

  // ---- management ----
  /// The authored records saved as the defaults and the current records (once per store).
  void SaveDataDefaulf();
  /// Every line's record saved.
  void SaveDataAchievement();
  /// Every line's current record loaded.
  void LoadData();
  /// Every line back to its defaults, saved (clearing the data).
  void ResetData();
  /// The kill totals and the finished and claimed counts from the store.
  void SetValueStart();

  // ---- claims ----
  /// True when line 1..12 has a finished step not yet claimed.
  bool CanClaim(int line) const;
  /// Claims the next step of line 1..12: the step marked claimed and its
  /// coins and gems paid in one store group (kept whole or not at all). False,
  /// changing nothing, when no finished step waits or there is no wallet.
  bool GetButtonReceivedClear(int line);

  /// Line 1..12 (kills Normal .. rank SS Hell), or null.
  Achievement* Line(int line) const;
  /// The claimed steps are fewer than the finished ones.
  static bool HasUnclaimed();

  // ---- internal ----
  void SetKillEnemy(int line, int total);
  void SetClearChapter(int line, int level);
  void ArrayAchivementRank(int line, int step);
  void SaveNumberFinishKill(int n);
  void SaveNumberFinishClearChapter(int n);
  void SaveNumberFinishRankA(int n);
  void SaveNumberFinishRankSS(int n);

 private:
  void AddKill(int mode, const char* totalKey, int& total);
  void AddLevelResult(int firstLine, int level);
  /// numberTotalFinish += 1; `n` under `keys`[mode - 1] of the current mode.
  void SaveNumberFinish(const std::array<const char*, 3>& keys, int n);
};

}  // namespace game
