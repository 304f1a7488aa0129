#pragma once
// The daily missions of one scene (the home screen and every level have one):
// the eight mission kinds, the day's three draws, the day boundary, and the
// counting that play feeds in (kills, clears by mode, health left, bosses,
// grenades, skills, upgrades). Reached as DailyMissionManager.current.
//
// A mission day runs from 02:00 local time to 01:59 the next morning: a
// start before 02:00 still belongs to the day before. A new day begins only
// when the clock shows a later mission day than the one stored, so setting
// the clock back keeps the day (and its claims) instead of drawing again.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
struct DateTime;
}

namespace game {

class DailyMission;

class DailyMissionManager : public engine::Component {
 public:
  static inline DailyMissionManager* current = nullptr;

  int totalDailyMission = 8;
  /// The moment the current day was started (UTC ticks).
  std::int64_t endDate = 0;
  /// Index = mission kind.
  std::vector<DailyMission*> listDailyMission;
  /// The first frame's work is still to do.
  bool check = true;

  /// The hour at which a new mission day begins.
  static constexpr int kDayStartHour = 2;
  /// The feature opens once a level above this one was won.
  static constexpr int kLockedUpToLevel = 4;
  static constexpr const char* kUnlockMessage = "解锁每日任务：需通关1-5普通难度";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- counting calls ----
  /// A level was won: kills, clearance, endurance, skills and grenades.
  void CheckDailyMissionOnScene();
  /// A boss died: the kill-boss row of the current mode.
  void SetKillBossMission();
  /// An upgrade was bought (or the panel opened): the weapon-mastery row once
  /// a gun or character upgrade was bought in this run.
  void SetMissionWeapon();
  /// Unused by play: the double-fun row.
  void SetMissionFunBox();

  // ---- claims (paid through the wallet, ShopManager.current) ----
  /// Slot 1..3 is finished and not yet claimed today.
  bool CanClaimSlot(int slot) const;
  /// Slot 1..3 was claimed today.
  static bool IsSlotClaimed(int slot);
  /// Claims slot 1..3: one more claim today, the slot marked claimed and its
  /// coins and gems paid, all in one store group (kept whole or not at all),
  /// with the notice "+<coins>金币". False, changing nothing, when the slot
  /// cannot be claimed or there is no wallet.
  bool ClaimSlot(int slot);
  /// Once all three are claimed: the day's bonus of 5 gems with its notice,
  /// once per day. True when it was paid now.
  bool GetGemDaily();

  static constexpr int kBonusGems = 5;
  static constexpr const char* kBonusMessage = "完成每日任务：获得5颗钻石";

  // ---- the day ----
  /// Continues the stored day or starts a new one.
  void DailyMissionStart();
  /// A new day's draw of three missions (and every per-day key back to 0).
  void SetDataOpen();
  /// Today's choices and claims from the store.
  void LoadDataOld();
  /// Every mission record back to its defaults, saved.
  void ResetDataDefault();
  /// The first frame: the defaults snapshots saved, then the day started.
  void FirstLoad();

  // ---- unlock ----
  /// True once the feature is open ("stDailyMissionSuccess" is 1).
  static bool IsUnlocked();
  /// Opens the feature after a win of `level` above 4 (or a best level above
  /// 4 at the home screen), putting every mission back to its defaults.
  void UnlockAfter(int level);

  // ---- rows ----
  void SetMissionFinish(int kind, int row);
  void SetMissionExterminate(int n);
  void MissionExterminate(int row);
  void SetClearRance();
  void MissionClearRance(int row);
  void SetEdurate();
  void SetGrenade();
  void MissionGrenadeFinish();
  void SetSkill();
  void MissionSkillFinish();

  /// The mission of `kind`, or null.
  DailyMission* Mission(int kind) const;
  /// The mission day of a local date and time: days since year 1 counted
  /// from 02:00 to 02:00.
  static std::int64_t MissionDay(const engine::DateTime& local);

 private:
  /// Adds `n` to row 0 of `kind` and finishes it at its target.
  void AddToFirstRow(int kind, int n);
};

}  // namespace game
