#pragma once
// One run of the game for the missions' tests: a runtime on the progress
// store of a data folder that outlives it (so a test can close the game and
// start it again on the same store), the game's own mission data, a local
// clock set by the test, and the two managers of a scene, started.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/device/LocalClock.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "game/missions/AchievementContext.h"
#include "game/missions/AchievementManager.h"
#include "game/missions/DailyMission.h"
#include "game/missions/DailyMissionContext.h"
#include "game/missions/DailyMissionManager.h"
#include "game/missions/MissionBook.h"
#include "game/progress/CacheGame.h"
#include "game/progress/ProgressTestBed.h"
#include "game/rewards/Notification.h"
#include "game/shop/ShopManager.h"
#include "harness/ScopedTimeZone.h"
#include "harness/TestWorld.h"

namespace testing_support {

inline void ResetMissionStatics() {
  ResetGameStatics();
  game::DailyMissionContext::SetInitialValues();
  game::AchievementContext::SetInitialValues();
}

/// A local date and time.
inline engine::DateTime At(int month, int day, int hour, int minute = 0, int second = 0) {
  return engine::DateTime{2026, month, day, hour, minute, second, 0};
}

class MissionRun {
 public:
  MissionRun(const std::string& dataDir, engine::DateTime now, std::uint64_t seed = 1) : world(seed) {
    ResetMissionStatics();
    engine::Runtime& rt = world.runtime();
    std::string error;
    store_ = &rt.SetService(engine::Store::Open(dataDir, world.log(), error));
    game::CacheGame::Bind({store_, &rt.clock(), {}});
    rt.SetService(std::make_unique<engine::Resources>(SourceAssets()));
    rt.clock().Set(now, true);
    game::Notification::Ensure(rt);
    wallet = &world.scene().CreateObject("Wallet").AddComponent<game::ShopManager>();
    managers = game::MissionBook::Build(world.scene());
    world.Step();
  }
  ~MissionRun() { ResetMissionStatics(); }

  engine::Store& store() { return *store_; }
  game::DailyMissionManager& daily() { return *managers.dailyMissions; }
  game::AchievementManager& achievements() { return *managers.achievements; }
  /// Today's kinds of slots 1 to 3, as stored.
  std::array<int, 3> Kinds() {
    return {store().GetInt("strIDMission1"), store().GetInt("strIDMission2"),
            store().GetInt("strIDMission3")};
  }
  std::array<int, 3> Rows() {
    return {store().GetInt("strNumberMission1"), store().GetInt("strNumberMission2"),
            store().GetInt("strNumberMission3")};
  }
  const game::DataDailyMission& Record(int kind) { return daily().Mission(kind)->data; }
  int Coins() { return store().GetInt("TotalCoin"); }
  int Gems() { return store().GetInt("TotalGem"); }
  /// Finishes today's mission of slot 1..3.
  void Finish(int slot) {
    daily().SetMissionFinish(game::DailyMissionContext::IdOf(slot), game::DailyMissionContext::RowOf(slot));
  }

  ScopedTimeZone zone{"UTC0"};
  TestWorld world;
  game::MissionBook::Managers managers;
  game::ShopManager* wallet = nullptr;

 private:
  engine::Store* store_ = nullptr;
};

}  // namespace testing_support
