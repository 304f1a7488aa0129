#pragma once
// The real home scene on a real progress store, reached the way the game
// reaches it (through the loading scene), with light stand-ins for the level
// scenes it opens: "Stage 0" and world 1 (and any other level asked for) at
// their list positions, and the try room.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/gifts/DailyGift.h"
#include "game/home/HomeScreenManager.h"
#include "game/home/LoadoutManager.h"
#include "game/home/PopupManager.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/ProgressTestBed.h"
#include "game/progress/StoredDateTime.h"
#include "game/rewards/Notification.h"
#include "game/scenes/SceneList.h"

namespace testing_support {

class HomeTestBed {
 public:
  /// `introWon`: a returning player ("FirstGame" and "IntroGame" set: the
  /// home view stays, the first values are not written) who collected
  /// today's calendar gift. `levels`: the
  /// levels whose scenes are in the build (a stand-in each), besides those
  /// whose maps the asset tree `assets` holds.
  explicit HomeTestBed(bool introWon = true, std::initializer_list<int> levels = {1, 2, 3, 4, 5},
                       std::string assets = SourceAssets())
      : bed(std::move(assets)) {
    engine::Runtime& rt = world().runtime();
    game::Notification::Ensure(rt);
    auto& scenes = rt.scenes();
    auto standIn = [](engine::SceneLoad&) {};
    scenes.Add(game::SceneList::LevelPosition(0), game::SceneList::LevelName(0), standIn);
    for (int level : levels)
      scenes.Add(game::SceneList::LevelPosition(level), game::SceneList::LevelName(level), standIn);
    scenes.Add(game::SceneList::kTryRoom, "Try Room", standIn);
    game::SceneList::Register(rt);
    if (!introWon) return;
    store().SetString(game::ProgressKeys::FirstGame, game::ProgressKeys::kFirstGameDone);
    store().SetString(game::ProgressKeys::IntroGame, "intro");
    // Today's calendar gift was collected, so the calendar does not come up over the screen.
    store().SetInt(game::DailyGift::stringStReceived, 1);
    store().SetInt(game::DailyGift::stringNumberDayReceived, 1);
    store().SetString(game::DailyGift::stringDayEnd, game::StoredDateTime::Now(rt.clock()));
  }

  /// Opens the home scene and lets its first frames run.
  void Open() {
    world().runtime().scenes().LoadScene(game::SceneList::kHome);
    world().Step(3);
  }

  TestWorld& world() { return bed.world; }
  engine::Store& store() { return bed.store(); }
  std::string Active() { return world().runtime().scenes().active()->name(); }
  game::HomeScreenManager& home() { return *game::HomeScreenManager::current; }
  game::PopupManager& popups() { return *game::PopupManager::current; }
  game::LoadoutManager& loadout() { return *game::LoadoutManager::current; }
  std::string Notice() { return game::Notification::Instance()->text(); }

  /// The active object called `name` anywhere in the home scene.
  engine::Object* Find(const std::string& name) { return world().scene().Find(name); }
  /// A finger taps the middle of `control`.
  void Tap(engine::Object& control) {
    engine::ui::RectTransform& rect = engine::ui::RectOf(control);
    world().Tap(7, rect.canvas()->CanvasToScreen(rect.CanvasBounds().center()));
    world().Step();
  }
  void Tap(const std::string& name) {
    engine::Object* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    Tap(*o);
  }
  void Back() {
    world().runtime().device().PressBack();
    world().Step();
  }
  static bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }

  ProgressTestBed bed;
};

}  // namespace testing_support
