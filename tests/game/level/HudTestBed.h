#pragma once
// A small level with its real HUD for the HUD's and the victory's tests: the
// progress store, the shipped data, skeletons and templates, a floor, the
// level flow, the level camera and LevelHud's canvas with its level session
// and character. The HUD has finished its entry when the bed is made.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonCache.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/ScreenTransition.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/base/GameLayers.h"
#include "game/data/LoadDataManager.h"
#include "game/level/GameScreenManager.h"
#include "game/level/LevelHud.h"
#include "game/level/StateControl.h"
#include "game/level/UIGameScreenManager.h"
#include "game/player/PlayerController.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/ProgressTestBed.h"
#include "game/rewards/Notification.h"
#include "game/scenes/LevelClasses.h"
#include "game/services/corehub/CorehubTicker.h"
#include "game/stage/CameraManager.h"
#include "game/templates/TemplateCatalog.h"

namespace testing_support {

class HudTestBed {
 public:
  /// A level `level` (1..15, 0 the intro, -1 the try room) in `mode`, its
  /// store holding `gems` and `coins` and whatever `prepare` writes before
  /// the level is built.
  explicit HudTestBed(int level = 3, int mode = 1, int gems = 0, int coins = 0,
                      const std::function<void(engine::Store&)>& prepare = {}) {
    game::GameContext::isTryRoom = level < 0;
    if (level >= 0) game::GameContext::currentLevel = level;
    game::GameContext::isSceneIntro = level == 0;
    game::GameContext::numHard = mode;
    store().SetInt(game::ProgressKeys::TotalGem, gems);
    store().SetInt(game::ProgressKeys::TotalCoin, coins);
    if (prepare) prepare(store());
    engine::Runtime& rt = world().runtime();
    game::GameLayers::Apply(rt);
    rt.SetService(std::make_unique<engine::SkeletonCache>(engine::AssetReader(SourceAssets()), rt.log()));
    game::RegisterAllTemplates(rt, catalog);
    game::Notification::Ensure(rt);
    engine::Scene& s = scene();
    s.CreateObject("Loader").AddComponent<game::LoadDataManager>();
    s.CreateObject("Corehub").AddComponent<game::Corehub::CorehubTicker>();
    engine::PhysicsWorld::Of(s);
    engine::Object& floor = s.CreateObject("Floor");
    floor.SetTag("Ground");
    floor.SetLayer(game::GameLayers::Ground);
    floor.transform().SetPosition({0, -0.5f});
    floor.AddComponent<engine::BoxCollider>(engine::Vec2{200, 1});
    engine::Object& spawn = s.CreateObject("PlayerSpawn");
    spawn.transform().SetPosition({0, 0.05f});
    layout.playerSpawn = &spawn;
    s.CreateObject("StateControl").AddComponent<game::StateControl>();
    engine::Object& camera = s.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<engine::CameraRig>();
    camera.AddComponent<engine::ScreenTransition>();
    camera.AddComponent<game::CameraManager>();
    hud = &game::LevelHud::Build(s, layout, &camera);
    session = game::GameScreenManager::current;
    world().StepSeconds(1.5);  // the screen is revealed and the HUD has come in
  }

  ~HudTestBed() {
    for (const auto& line : world().log().Lines())
      if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "logged: " << line.text;
  }

  TestWorld& world() { return bed.world; }
  engine::Scene& scene() { return bed.world.scene(); }
  engine::Store& store() { return bed.store(); }
  engine::Device& device() { return world().runtime().device(); }
  game::PlayerController& player() { return *session->playerController; }

  /// The back key pressed during the next tick.
  void Back() {
    device().PressBack();
    world().Step();
  }
  static bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }
  static std::string TextOf(const engine::ui::Text* text) { return text ? text->text : std::string(); }
  /// Where `control`'s centre is on the screen (pixels).
  static engine::Vec2 ScreenPoint(engine::Object& control) {
    engine::ui::RectTransform& rect = engine::ui::RectOf(control);
    return rect.canvas()->CanvasToScreen(rect.CanvasBounds().center());
  }
  /// A finger taps `button` (down on it, up on it).
  void Tap(engine::ui::Button* button) {
    ASSERT_NE(button, nullptr);
    world().Tap(7, ScreenPoint(button->object()));
  }

  ProgressTestBed bed;
  game::TemplateCatalog catalog;
  game::LevelLayout layout;
  game::UIGameScreenManager* hud = nullptr;
  game::GameScreenManager* session = nullptr;
};

}  // namespace testing_support
