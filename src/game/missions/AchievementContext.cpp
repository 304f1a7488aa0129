/*
 * Gives each achievement line its pair of save-file names and zeroes the counters shared for the
 * run. Table rows stand in line order, so moving a row would attach a line to another line's
 * saves.
 */
#include "game/missions/AchievementContext.h"

namespace game {

namespace {

struct Files {
  const char* current;
  const char* defaults;
};
// The identifiers are spelled as the saves have always had them ("achi" and "achie").
constexpr Files kFiles[12] = {
    {"achiKillNormal1.txt", "achiKillNormalDefaulf.txt"},
    {"achiKillHard1.txt", "achiKillHardDefaulf.txt"},
    {"achiKillHell1.txt", "achiKillHellDefaulf.txt"},
    {"achiClearChapterNormal1.txt", "achiClearChapterNormalDefaulf.txt"},
    {"achieClearChapterHard1.txt", "achieClearChapterHardDefaulf.txt"},
    {"achiClearChapterHell1.txt", "achiClearChapterHellDefaulf.txt"},
    {"achieRankANormal1.txt", "achieRankANormalDefaulf.txt"},
    {"achieRankAHard1.txt", "achieRankAHardDefaulf.txt"},
    {"achieRankAHell1.txt", "achieRankAHellDefaulf.txt"},
    {"achieRankSSNormal1.txt", "achieRankSSNormalDefaulf.txt"},
    {"achieRankSSHard1.txt", "achieRankSSHardDefaulf.txt"},
    {"achieRankSSHell1.txt", "achieRankSSHellDefaulf.txt"},
};

}  // namespace

const char* AchievementContext::CurrentFile(int line) {
  return line >= 1 && line <= 12 ? kFiles[line - 1].current : nullptr;
}

const char* AchievementContext::DefaultsFile(int line) {
  return line >= 1 && line <= 12 ? kFiles[line - 1].defaults : nullptr;
}

// Touches memory only: the stored totals stay, and AchievementManager::SetValueStart reads them
// back.
void AchievementContext::SetInitialValues() {
  numberKillEnemyNormal = numberKillEnemyHard = numberKillEnemyHell = 0;
  numberTotalFinish = numberTotalReceived = 0;
  stOpen = false;
  numberGrenade = 0;
}

}  // namespace game
