#pragma once
// The real home scene with its reward features on a real store, in a fixed
// time zone (UTC+8, so local days differ from UTC ones), with the local clock
// set to chosen local times. Leaving through the loading scene and coming
// back is a home visit; a restart saves the time as a pause does, leaves
// without the home screen's goodbye and starts as a new launch.

#include <string>

#include "engine/device/LocalClock.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/ScenesIndex.h"
#include "game/gifts/CommunityManager.h"
#include "game/gifts/DailyGift.h"
#include "game/gifts/DailyGiftManager.h"
#include "game/gifts/FreeGifManager.h"
#include "game/gifts/LuckyWheelManager.h"
#include "game/home/HomeTestBed.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/StoredDateTime.h"
#include "game/services/corehub/CorehubTicker.h"
#include "harness/ScopedTimeZone.h"

namespace testing_support {

class GiftsTestBed : public HomeTestBed {
 public:
  GiftsTestBed() : zone_("CST-8") {
    // Rewarded videos arrive as in the game: the ad service ticks on real time.
    world()
        .runtime()
        .scenes()
        .persistent()
        .CreateObject("Corehub")
        .AddComponent<game::Corehub::CorehubTicker>();
    At(2026, 3, 10, 12, 0);
  }

  /// Sets the local clock (it moves on with the ticks).
  void At(int year, int month, int day, int hour, int minute = 0) {
    world().runtime().clock().Set(engine::DateTime{year, month, day, hour, minute, 0, 0}, true);
  }
  void Advance(double seconds) { world().runtime().clock().Advance(seconds); }
  std::int64_t Ticks(int year, int month, int day, int hour, int minute = 0) {
    return engine::LocalClock::ToUtc(engine::DateTime{year, month, day, hour, minute, 0, 0});
  }
  void StoreTime(const char* key, std::int64_t ticks) {
    store().SetString(key, game::StoredDateTime::Encode(ticks));
  }

  /// Today's calendar gift was collected, so the calendar stays away.
  void CalendarDone() {
    store().SetInt(game::DailyGift::stringStReceived, 1);
    store().SetInt(game::DailyGift::stringNumberDayReceived, 1);
    StoreTime(game::DailyGift::stringDayEnd, world().runtime().clock().NowUtcTicks());
  }

  /// Leaves the home screen the game's way; `away` seconds pass before it is back.
  void Visit(double away) {
    game::ScenesIndex::sceneIndex = 2;
    home().PlayTransitionExit();
    ASSERT_TRUE(world().StepUntil([&] { return Active() == "Loading"; }, 60 * 10)) << Active();
    Advance(away);
    ASSERT_TRUE(world().StepUntil([&] { return Active() == "Home"; }, 60 * 30)) << Active();
    world().Step(3);
  }
  /// The application is paused and killed; `away` seconds later it starts again on the home screen.
  void Restart(double away) {
    world().runtime().device().Notify(engine::AppEvent::Pause);
    world().runtime().scenes().LoadScene(game::SceneList::kTryRoom);
    world().Step(2);
    game::GameContext::FreeGiff_IsFirstTime = true;
    game::GameContext::LuckyWheel_IsFirstTime = true;
    Advance(away);
    Open();
  }

  game::DailyGiftManager& daily() { return *game::DailyGiftManager::current; }
  game::FreeGifManager& freeGift() { return *game::FreeGifManager::current; }
  game::LuckyWheelManager& wheel() { return *game::LuckyWheelManager::current; }
  game::CommunityManager& community() { return *game::CommunityManager::current; }
  int Coins() { return game::CacheGame::GetTotalCoins(); }
  int Gems() { return game::CacheGame::GetTotalGems(); }
  std::string TextOf(const std::string& name) {
    engine::Object* o = Find(name);
    return o && o->GetComponent<engine::ui::Text>() ? o->GetComponent<engine::ui::Text>()->text : "";
  }

 private:
  ScopedTimeZone zone_;
};

}  // namespace testing_support
