#pragma once
// What the daily missions share for the run of the application: today's three
// missions (kind and row of each slot), how many were claimed today, the
// grenades thrown and skills used since they were last counted, the mission
// kinds, their save-file identifiers and the progress-store keys.

namespace game {

class DailyMissionContext {
 public:
  // ---- the mission kinds ----
  static constexpr int DAILY_MISSION_EXTERMINATE = 0;
  static constexpr int DAILY_MISSION_CLEARRANCE = 1;
  static constexpr int DAILY_MISSION_WEAPONMASTERY = 2;
  static constexpr int DAILY_MISSION_KILLBOSS = 3;
  static constexpr int DAILY_MISSION_EDURANCE = 4;
  static constexpr int DAILY_MISSION_DOUBLEFUN = 5;
  static constexpr int DAILY_MISSION_GRENADE = 6;
  static constexpr int DAILY_MISSION_SKILL = 7;
  static constexpr int kKinds = 8;

  // ---- today (read from the store by the manager) ----
  static inline int idMission1 = 0, idMission2 = 0, idMission3 = 0;
  static inline int rowMission1 = 0, rowMission2 = 0, rowMission3 = 0;
  static inline int numberFinish = 0;
  /// Added to by the player's grenade throws and skill uses; counted into
  /// the missions (and put back to 0) at the next victory.
  static inline int numberGrenade = 0;
  static inline int numberSkill = 0;

  // ---- progress-store keys (each field holds its own name) ----
  static constexpr const char* strIDMission1 = "strIDMission1";
  static constexpr const char* strIDMission2 = "strIDMission2";
  static constexpr const char* strIDMission3 = "strIDMission3";
  static constexpr const char* strNumberMission1 = "strNumberMission1";
  static constexpr const char* strNumberMission2 = "strNumberMission2";
  static constexpr const char* strNumberMission3 = "strNumberMission3";
  static constexpr const char* stStatusMission1 = "stStatusMission1";
  static constexpr const char* stStatusMission2 = "stStatusMission2";
  static constexpr const char* stStatusMission3 = "stStatusMission3";
  static constexpr const char* stProgressMission1 = "stProgressMission1";
  static constexpr const char* stProgressMission2 = "stProgressMission2";
  static constexpr const char* stProgressMission3 = "stProgressMission3";
  static constexpr const char* stOpenMission = "stOpenMission";
  static constexpr const char* stNumberFinish = "stNumberFinish";
  static constexpr const char* stDailyMissionSuccess = "stDailyMissionSuccess";
  static constexpr const char* stringDayEndDM = "stringDayEndDM";
  static constexpr const char* stringGetGemDaily = "stringGetGemDaily";

  /// The keys of slot 1, 2 or 3 (null for another slot).
  static const char* IdKey(int slot);
  static const char* RowKey(int slot);
  static const char* StatusKey(int slot);
  static const char* ProgressKey(int slot);
  /// Today's kind and row of slot 1, 2 or 3 (-1 for another slot).
  static int IdOf(int slot);
  static int RowOf(int slot);

  /// The save identifiers of kind 0..7: its current progress, and the
  /// snapshot of its authored defaults; null for another number.
  static const char* CurrentFile(int kind);
  static const char* DefaultsFile(int kind);

  /// Back to the start of a run (tests; a new game run).
  static void SetInitialValues();
};

}  // namespace game
