/*
 * Turns a slot or kind number into store keys, save files and today's choices. Slots count from 1
 * to 3 and kinds from 0 to 7; a number outside its range gives null or -1, which callers test for.
 * The choices are static, so they outlive a scene and its manager.
 */
#include "game/missions/DailyMissionContext.h"

namespace game {

namespace {

struct Files {
  const char* current;
  const char* defaults;
};
// Indexed by kind, so the order must follow the DAILY_MISSION constants: kind 6 finds grenade.txt.
// Swapping two entries would point each kind at the other's saves.
constexpr Files kFiles[DailyMissionContext::kKinds] = {{"exterminate.txt", "exterminate1.txt"},
                                                       {"clearrance.txt", "clearrance1.txt"},
                                                       {"weaponmastery.txt", "weaponmastery1.txt"},
                                                       {"killboss.txt", "killboss1.txt"},
                                                       {"edurance.txt", "edurance1.txt"},
                                                       {"doublefun.txt", "doublefun1.txt"},
                                                       {"grenade.txt", "grenade1.txt"},
                                                       {"skill.txt", "skill1.txt"}};

template <class T>
T BySlot(int slot, T one, T two, T three, T other) {
  switch (slot) {
    case 1:
      return one;
    case 2:
      return two;
    case 3:
      return three;
    default:
      return other;
  }
}

}  // namespace

const char* DailyMissionContext::IdKey(int slot) {
  // The type is spelled out because nullptr and the key pointers would not deduce to one T.
  return BySlot<const char*>(slot, strIDMission1, strIDMission2, strIDMission3, nullptr);
}
const char* DailyMissionContext::RowKey(int slot) {
  return BySlot<const char*>(slot, strNumberMission1, strNumberMission2, strNumberMission3, nullptr);
}
const char* DailyMissionContext::StatusKey(int slot) {
  return BySlot<const char*>(slot, stStatusMission1, stStatusMission2, stStatusMission3, nullptr);
}
const char* DailyMissionContext::ProgressKey(int slot) {
  return BySlot<const char*>(slot, stProgressMission1, stProgressMission2, stProgressMission3, nullptr);
}
// The fallback is -1 because 0 is a valid kind and a valid row.
int DailyMissionContext::IdOf(int slot) { return BySlot(slot, idMission1, idMission2, idMission3, -1); }
int DailyMissionContext::RowOf(int slot) { return BySlot(slot, rowMission1, rowMission2, rowMission3, -1); }

const char* DailyMissionContext::CurrentFile(int kind) {
  return kind >= 0 && kind < kKinds ? kFiles[kind].current : nullptr;
}
const char* DailyMissionContext::DefaultsFile(int kind) {
  return kind >= 0 && kind < kKinds ? kFiles[kind].defaults : nullptr;
}

// Clears memory only; the values in the store stay and can be read back.
void DailyMissionContext::SetInitialValues() {
  idMission1 = idMission2 = idMission3 = 0;
  rowMission1 = rowMission2 = rowMission3 = 0;
  numberFinish = numberGrenade = numberSkill = 0;
}

}  // namespace game
