#pragma once
// What the achievements share for the run: the kill totals of the three
// modes, the steps finished and claimed over all lines, the save-file
// identifiers of the twelve lines and the progress-store keys.

namespace game {

class AchievementContext {
 public:
  static inline int numberKillEnemyNormal = 0;
  static inline int numberKillEnemyHard = 0;
  static inline int numberKillEnemyHell = 0;
  static inline int numberTotalFinish = 0;
  static inline int numberTotalReceived = 0;
  static inline bool stOpen = false;
  static inline int numberGrenade = 0;

  // ---- progress-store keys (each field holds its own name) ----
  static constexpr const char* stringSaveDataAchievement = "stringSaveDataAchievement";
  static constexpr const char* stringNumberKillEnemyNormal = "stringNumberKillEnemyNormal";
  static constexpr const char* stringNumberKillEnemyHard = "stringNumberKillEnemyHard";
  static constexpr const char* stringNumberKillEnemyHell = "stringNumberKillEnemyHell";
  static constexpr const char* stringNumberFinishKillNormal = "stringNumberFinishKillNormal";
  static constexpr const char* stringNumberFinishKillHard = "stringNumberFinishKillHard";
  static constexpr const char* stringNumberFinishKillHell = "stringNumberFinishKillHell";
  static constexpr const char* stringNumberClearChapterNormal = "stringNumberClearChapterNormal";
  static constexpr const char* stringNumberClearChapterHard = "stringNumberClearChapterHard";
  static constexpr const char* stringNumberClearChapterHell = "stringNumberClearChapterHell";
  static constexpr const char* stringNumberRankANormal = "stringNumberRankANormal";
  static constexpr const char* stringNumberRankAHard = "stringNumberRankAHard";
  static constexpr const char* stringNumberRankAHell = "stringNumberRankAHell";
  static constexpr const char* stringNumberRankSSNormal = "stringNumberRankSSNormal";
  static constexpr const char* stringNumberRankSSHard = "stringNumberRankSSHard";
  static constexpr const char* stringNumberRankSSHell = "stringNumberRankSSHell";
  static constexpr const char* stringNumberTotalFinish = "stringNumberTotalFinish";
  static constexpr const char* stringNumberTotalReceived = "stringNumberTotalReceived";

  /// Line 1..12: kills Normal, Hard, Hell; clears; rank A; rank SS (each
  /// Normal, Hard, Hell).
  static constexpr int kKillNormal = 1, kClearNormal = 4, kRankANormal = 7, kRankSSNormal = 10;

  /// The save identifiers of line 1..12 (null for another number).
  static const char* CurrentFile(int line);
  static const char* DefaultsFile(int line);

  static void SetInitialValues();
};

}  // namespace game
