/*
 * Runs the daily missions from draw to payout. The first frame saves the default snapshots and
 * then continues the stored day or draws a new one; play adds progress to the mission records, and
 * claims turn finished rows into coins and gems. Today's choices sit in DailyMissionContext and
 * are mirrored in the store, while progress sits in each mission's own file. Progress is counted
 * for every kind, drawn today or not, and the slots only decide which rows can be claimed.
 */
#include "game/missions/DailyMissionManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/LocalClock.h"
#include "engine/device/Random.h"
#include "engine/store/Store.h"
#include "game/base/CountText.h"
#include "game/missions/DailyMission.h"
#include "game/missions/DailyMissionContext.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/StoredDateTime.h"
#include "game/rewards/Notification.h"
#include "game/shop/ShopManager.h"

namespace game {

namespace {

using C = DailyMissionContext;

engine::Store& Store() { return CacheGame::store(); }

void Notify(const std::string& text) {
  if (Notification* n = Notification::Instance()) n->ShowMessenger(text);
}

// Rows of the endurance mission: all health (90 % or more left), half (50 %)
// and the least (40 %).
constexpr float kEnduranceAll = 90, kEnduranceHalf = 50, kEnduranceLeast = 40;
// A clearance row is done at the third clear in its mode.
constexpr int kClearsNeeded = 3;

}  // namespace

void DailyMissionManager::Awake() { current = this; }

void DailyMissionManager::OnDestroy() {
  // Clears the pointer only if it is still this one, because another manager may have registered
  // itself before this one is destroyed.
  if (current == this) current = nullptr;
}

void DailyMissionManager::Start() {
  if (!check) return;
  check = false;
  FirstLoad();
}

// The snapshots come first because a new day resets every record from them.
void DailyMissionManager::FirstLoad() {
  for (DailyMission* mission : listDailyMission)
    if (mission) mission->SaveAchievementDefaulf();
  DailyMissionStart();
}

DailyMission* DailyMissionManager::Mission(int kind) const {
  // Also catches the -1 that IdOf gives for a bad slot, so callers need only a null test.
  if (kind < 0 || kind >= static_cast<int>(listDailyMission.size())) return nullptr;
  return listDailyMission[kind];
}

std::int64_t DailyMissionManager::MissionDay(const engine::DateTime& local) {
  // Moving the time back two hours puts the day boundary at midnight: 01:30 on the 11th becomes
  // 23:30 on the 10th, and the division then yields the 10th's day number.
  const std::int64_t shift = std::int64_t{kDayStartHour} * 3600 * engine::DateTime::kTicksPerSecond;
  return (local.Ticks() - shift) / engine::DateTime::kTicksPerDay;
}

// ---- the day ----

void DailyMissionManager::DailyMissionStart() {
  const engine::LocalClock& clock = runtime().clock();
  if (Store().GetInt(C::stOpenMission) == 1) {
    LoadDataOld();
    const std::string stamp = Store().GetString(C::stringDayEndDM);
    if (std::optional<std::int64_t> started = StoredDateTime::Decode(stamp)) {
      // The stamp is kept in UTC and turned into local time for the comparison, since mission days
      // follow the local clock.
      endDate = *started;
      // The stored day goes on until a later mission day shows on the clock.
      if (MissionDay(clock.Now()) <= MissionDay(engine::LocalClock::ToLocal(endDate))) {
        for (DailyMission* mission : listDailyMission)
          if (mission) mission->LoadDMDataNew();
        return;
      }
    } else {
      log().Warning("Daily missions: the day stamp \"" + stamp + "\" is no time; a new day starts");
    }
  } else {
    Store().SetInt(C::stOpenMission, 1);
  }
  endDate = clock.NowUtcTicks();
  Store().SetString(C::stringDayEndDM, StoredDateTime::Encode(endDate));
  // Must precede the draw: SetDataOpen takes the range of rows from each record's numberQuest.
  for (DailyMission* mission : listDailyMission)
    if (mission) mission->ResetData();
  SetDataOpen();
}

void DailyMissionManager::SetDataOpen() {
  Store().SetInt(C::stringGetGemDaily, 0);
  for (int slot = 1; slot <= 3; ++slot)
    for (const char* key : {C::IdKey(slot), C::RowKey(slot), C::StatusKey(slot), C::ProgressKey(slot)})
      Store().SetInt(key, 0);
  Store().SetInt(C::stNumberFinish, 0);
  C::numberFinish = 0;
  // Throws and skill uses not yet counted by a victory are dropped here with the old day.
  C::numberGrenade = 0;
  C::numberSkill = 0;
  // Three different kinds, never exterminate nor double fun, each equally likely.
  engine::Random& random = runtime().random();
  // With all eight kinds listed, six stay open, so the three slots draw from six, five and four
  // candidates.
  std::vector<int> open;
  for (int kind = 0; kind < totalDailyMission; ++kind)
    if (kind != C::DAILY_MISSION_EXTERMINATE && kind != C::DAILY_MISSION_DOUBLEFUN && Mission(kind))
      open.push_back(kind);
  // These arrays count slots from 0, while IdOf and the key lookups count from 1.
  int* ids[3] = {&C::idMission1, &C::idMission2, &C::idMission3};
  int* rows[3] = {&C::rowMission1, &C::rowMission2, &C::rowMission3};
  for (int slot = 0; slot < 3; ++slot) {
    *ids[slot] = 0;
    *rows[slot] = 0;
    if (open.empty()) continue;
    const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(open.size())));
    *ids[slot] = open[pick];
    // Removing the pick keeps a kind from being drawn twice. The lower limit of 1 below keeps the
    // row range from being empty when numberQuest is 0.
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));
    *rows[slot] = random.Range(0, std::max(1, Mission(*ids[slot])->data.numberQuest));
  }
  for (int slot = 1; slot <= 3; ++slot) {
    Store().SetInt(C::IdKey(slot), C::IdOf(slot));
    Store().SetInt(C::RowKey(slot), C::RowOf(slot));
  }
}

void DailyMissionManager::LoadDataOld() {
  C::idMission1 = Store().GetInt(C::strIDMission1);
  C::idMission2 = Store().GetInt(C::strIDMission2);
  C::idMission3 = Store().GetInt(C::strIDMission3);
  C::rowMission1 = Store().GetInt(C::strNumberMission1);
  C::rowMission2 = Store().GetInt(C::strNumberMission2);
  C::rowMission3 = Store().GetInt(C::strNumberMission3);
  C::numberFinish = std::clamp(Store().GetInt(C::stNumberFinish), 0, 3);
}

void DailyMissionManager::ResetDataDefault() {
  for (DailyMission* mission : listDailyMission)
    if (mission) mission->ResetData();
}

// ---- claims ----

bool DailyMissionManager::IsSlotClaimed(int slot) {
  // A slot outside 1 to 3 has no key and counts as unclaimed; CanClaimSlot still refuses it
  // because it has no mission either.
  const char* key = C::StatusKey(slot);
  return key && CacheGame::bound() && Store().GetInt(key) == 1;
}

bool DailyMissionManager::CanClaimSlot(int slot) const {
  const DailyMission* mission = Mission(C::IdOf(slot));
  return mission && mission->data.RowComplete(C::RowOf(slot)) && !IsSlotClaimed(slot);
}

bool DailyMissionManager::ClaimSlot(int slot) {
  ShopManager* wallet = ShopManager::current;
  if (!CanClaimSlot(slot) || !wallet) return false;
  // CanClaimSlot has already shown that this mission exists, so the pointer needs no second test.
  const DataDailyMission& d = Mission(C::IdOf(slot))->data;
  const int row = C::RowOf(slot);
  {
    // The group ends with this block, so the notice is shown only after the count, the claimed
    // mark and the payment have gone through together.
    engine::Store::Group claim(Store());
    C::numberFinish = std::clamp(Store().GetInt(C::stNumberFinish) + 1, 0, 3);
    Store().SetInt(C::stNumberFinish, C::numberFinish);
    Store().SetInt(C::StatusKey(slot), 1);
    wallet->AddCoinOutGame(d.rewardCoin[row]);
    if (d.rewardGem[row] > 0) wallet->AddGemOutGame(d.rewardGem[row]);
  }
  Notify(CountText::Gain(d.rewardCoin[row]) + "金币");
  return true;
}

bool DailyMissionManager::GetGemDaily() {
  ShopManager* wallet = ShopManager::current;
  // The claims are counted from the store, and the paid flag stays at 1 until SetDataOpen clears
  // it for the next day.
  if (!wallet || Store().GetInt(C::stNumberFinish) < 3 || Store().GetInt(C::stringGetGemDaily) == 1)
    return false;
  {
    engine::Store::Group bonus(Store());
    Store().SetInt(C::stringGetGemDaily, 1);
    wallet->AddGemOutGame(kBonusGems);
  }
  Notify(kBonusMessage);
  return true;
}

// ---- unlock ----

bool DailyMissionManager::IsUnlocked() {
  return CacheGame::bound() && Store().GetInt(C::stDailyMissionSuccess) == 1;
}

void DailyMissionManager::UnlockAfter(int level) {
  // Winning level 4 changes nothing and level 5 opens the feature. Later wins stop here, otherwise
  // each would wipe the day's progress through the reset below.
  if (level <= kLockedUpToLevel || IsUnlocked()) return;
  Store().SetInt(C::stDailyMissionSuccess, 1);
  ResetDataDefault();
}

// ---- rows ----

void DailyMissionManager::SetMissionFinish(int kind, int row) {
  DailyMission* mission = Mission(kind);
  if (!mission || !mission->data.HasRow(row)) return;
  // Progress is set to the target, not raised by one, so finishing a row again is harmless and any
  // overshoot is cut back.
  mission->data.progress[row] = mission->data.progressed[row];
  mission->SaveDailyMission();
}

void DailyMissionManager::CheckDailyMissionOnScene() {
  // A day that ended while the level was played is closed first, so the win
  // counts for the day it was won on.
  DailyMissionStart();
  SetMissionExterminate(GameContext::totalEnemyDieInStage);
  SetClearRance();
  SetEdurate();
  SetSkill();
  SetGrenade();
}

void DailyMissionManager::SetMissionExterminate(int n) {
  DailyMission* mission = Mission(C::DAILY_MISSION_EXTERMINATE);
  if (!mission) return;
  for (int row = 0; row < mission->data.numberQuest; ++row) {
    // A negative count is taken as 0, so progress cannot fall.
    mission->data.progress[row] += std::max(0, n);
    MissionExterminate(row);
  }
  mission->SaveDailyMission();
}

void DailyMissionManager::MissionExterminate(int row) {
  DailyMission* mission = Mission(C::DAILY_MISSION_EXTERMINATE);
  if (mission && mission->data.RowComplete(row)) SetMissionFinish(C::DAILY_MISSION_EXTERMINATE, row);
}

void DailyMissionManager::SetClearRance() {
  DailyMission* mission = Mission(C::DAILY_MISSION_CLEARRANCE);
  if (!mission) return;
  // Modes 1 to 3 map to rows 0 to 2. In mode 2, a third clear takes row 1 from 2 to 3, which meets
  // kClearsNeeded and finishes it.
  const int row = GameContext::numHard - 1;
  if (mission->data.HasRow(row) && GameContext::numHard >= 1 && GameContext::numHard <= 3) {
    mission->data.progress[row] += 1;
    MissionClearRance(row);
  }
  mission->SaveDailyMission();
}

void DailyMissionManager::MissionClearRance(int row) {
  DailyMission* mission = Mission(C::DAILY_MISSION_CLEARRANCE);
  if (mission && mission->data.HasRow(row) && mission->data.progress[row] >= kClearsNeeded)
    SetMissionFinish(C::DAILY_MISSION_CLEARRANCE, row);
}

void DailyMissionManager::SetEdurate() {
  // Losing 30 % leaves 70, which starts at row 1 and finishes rows 1 and 2, as a harder row
  // includes the easier ones. Losing 65 % leaves 35, so firstRow stays 3 and the loop does
  // nothing.
  const float left = 100 - GameContext::percentHealthLost;
  int firstRow = 3;  // none
  if (left >= kEnduranceAll)
    firstRow = 0;
  else if (left >= kEnduranceHalf)
    firstRow = 1;
  else if (left >= kEnduranceLeast)
    firstRow = 2;
  for (int row = firstRow; row < 3; ++row) SetMissionFinish(C::DAILY_MISSION_EDURANCE, row);
}

void DailyMissionManager::AddToFirstRow(int kind, int n) {
  DailyMission* mission = Mission(kind);
  if (!mission || !mission->data.HasRow(0)) return;
  mission->data.progress[0] += std::max(0, n);
  // Saved before the target test, so partial progress is kept too; SetMissionFinish saves again
  // when the row is done.
  mission->SaveDailyMission();
  if (mission->data.RowComplete(0)) SetMissionFinish(kind, 0);
}

void DailyMissionManager::SetSkill() {
  // The counter is taken and zeroed before it is added, so five uses count at one victory and not
  // again at the next.
  const int used = C::numberSkill;
  C::numberSkill = 0;
  AddToFirstRow(C::DAILY_MISSION_SKILL, used);
}

void DailyMissionManager::MissionSkillFinish() { SetMissionFinish(C::DAILY_MISSION_SKILL, 0); }

void DailyMissionManager::SetGrenade() {
  const int thrown = C::numberGrenade;
  C::numberGrenade = 0;
  AddToFirstRow(C::DAILY_MISSION_GRENADE, thrown);
}

void DailyMissionManager::MissionGrenadeFinish() { SetMissionFinish(C::DAILY_MISSION_GRENADE, 0); }

void DailyMissionManager::SetKillBossMission() {
  const int mode = GameContext::numHard;
  // The range test keeps other modes from finishing a row; mode 3 gives row 2.
  if (mode >= 1 && mode <= 3) SetMissionFinish(C::DAILY_MISSION_KILLBOSS, mode - 1);
}

void DailyMissionManager::SetMissionWeapon() {
  // Either kind of upgrade is enough, and repeated calls only write the same target again.
  if (GameContext::countNumberUpgradeGun > 0 || GameContext::countNumberUpgradeCharacter > 0)
    SetMissionFinish(C::DAILY_MISSION_WEAPONMASTERY, 0);
}

void DailyMissionManager::SetMissionFunBox() { SetMissionFinish(C::DAILY_MISSION_DOUBLEFUN, 0); }

}  // namespace game
