// "Stage 1-1" built from its shipped map through the real level scene: the
// character stands in the level, the HUD comes in with the stored counters,
// and fingers and keys drive the character through the HUD's controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/anim/SkeletonCache.h"
#include "engine/core/Pools.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/base/GameLayers.h"
#include "game/data/LoadDataManager.h"
#include "game/level/GameScreenManager.h"
#include "game/level/UIGameScreenManager.h"
#include "game/player/PlayerController.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/ProgressTestBed.h"
#include "game/scenes/LevelScene.h"
#include "game/templates/TemplateCatalog.h"

namespace {

using game::GameContext;
using game::ProgressKeys;

// Compares the shapes' fill colours only, in order and exactly; pictures that differ in any other
// way still count as the same.
bool SameFills(const engine::ui::Picture& a, const engine::ui::Picture& b) {
  if (a.shapes.size() != b.shapes.size()) return false;
  for (std::size_t i = 0; i < a.shapes.size(); ++i) {
    const engine::Color &p = a.shapes[i].fill, &q = b.shapes[i].fill;
    if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
  }
  return true;
}

// Loads the real level scene before each test and keeps its session and HUD. Hold plays a finger
// through the input system, so the tests steer the character by screen positions and read the
// result from the session, the pools and the character's position.
class HudSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Runtime& rt = world().runtime();
    game::GameLayers::Apply(rt);
    rt.SetService(std::make_unique<engine::SkeletonCache>(
        engine::AssetReader(testing_support::SourceAssets()), rt.log()));
    game::RegisterAllTemplates(rt, rt.SetService(std::make_unique<game::TemplateCatalog>()));
    // This is static state that outlives a test, so it is set each time before the level is
    // loaded.
    GameContext::currentLevel = 1;
    // The four counters get different values, so a label showing the wrong one is caught.
    bed.store().SetInt(ProgressKeys::TotalCoin, 250);
    bed.store().SetInt(ProgressKeys::TotalGem, 12);
    bed.store().SetInt(ProgressKeys::TotalGrenade, 3);
    bed.store().SetInt(ProgressKeys::TotalHP, 2);
    world()
        .scene()
        .CreateObject("Loader")
        .AddComponent<game::LoadDataManager>();  // the data files, as at launch
    // The scene has to be registered before it can be loaded by name, and the stored counters are
    // written before that as well.
    game::LevelScene::Register(rt);
    rt.scenes().LoadScene("Stage 1-1");
    world().Step(2);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use session
    // and hud without checking them again.
    ASSERT_EQ(rt.scenes().active()->name(), "Stage 1-1");
    session = game::GameScreenManager::current;
    hud = game::UIGameScreenManager::current;
    ASSERT_NE(session, nullptr);
    ASSERT_NE(hud, nullptr);
    world().StepSeconds(1.5);  // the screen opens and the HUD comes in
  }

  testing_support::TestWorld& world() { return bed.world; }
  // Dereferences playerTransform unchecked, so it needs a session that already has its character.
  engine::Object& player() { return *session->playerTransform; }
  float playerX() { return player().transform().position().x; }
  // The bounds are in canvas units while touches are given in screen pixels, hence the conversion
  // through the control's own canvas.
  static engine::Vec2 ScreenPoint(engine::Object& control) {
    engine::ui::RectTransform& rect = engine::ui::RectOf(control);
    return rect.canvas()->CanvasToScreen(rect.CanvasBounds().center());
  }
  /// Holds a finger at `from` moved to `to` for `ticks` ticks; returns the
  /// most player bullets in the air at once.
  int Hold(engine::Vec2 from, engine::Vec2 to, int ticks) {
    auto& input = world().input();
    input.TouchDown(3, from);
    // The press gets a tick of its own at `from`, so that the move is a drag from there and not a
    // landing at `to`.
    world().Step();
    input.TouchMove(3, to);
    int most = 0;
    for (int i = 0; i < ticks; ++i) {
      world().Step();
      // Sampled every tick because bullets can go back to the pool during the hold; a count taken
      // at the end could miss them.
      most = std::max(most, world().scene().pools().CountSpawned("ObjectPool", "Bullet M"));
    }
    input.TouchUp(3, to);
    // Lets the release be handled before the caller goes on; these ticks are not sampled.
    world().Step(2);
    return most;
  }

  testing_support::ProgressTestBed bed;
  // Not owned: both are taken from the static `current` pointers once the scene is active.
  game::GameScreenManager* session = nullptr;
  game::UIGameScreenManager* hud = nullptr;
};

TEST_F(HudSceneTest, TheCharacterStandsInTheLevelAndTheHudShowsTheCounters) {
  // Fatal, because player() below dereferences this pointer.
  ASSERT_NE(session->playerTransform, nullptr);
  EXPECT_TRUE(player().activeInHierarchy());
  EXPECT_EQ(player().name(), "Meii");
  EXPECT_NE(session->playerController, nullptr);

  engine::Object* safe = world().scene().Find("Safe");
  ASSERT_NE(safe, nullptr);
  EXPECT_EQ(safe->GetComponent<engine::ui::Group>()->alpha, 1) << "the entry animation has played";
  EXPECT_EQ(session->textCoin->text, "250");
  EXPECT_EQ(session->textGem->text, "12");
  EXPECT_EQ(session->textNumberBomb->text, "3");
  EXPECT_EQ(session->textNumberHP->text, "2");
  EXPECT_EQ(session->textGun->text, "M");
  EXPECT_TRUE(session->iconInfinity->activeInHierarchy());
  // About 1.5 s have run since the level was loaded, and the clock shows whole seconds.
  EXPECT_EQ(hud->textTime->text, "0:01");
  // activeSelf shows that the button itself is switched off, not merely one of its parents.
  EXPECT_FALSE(session->imgBtnBomb->object().activeSelf()) << "level 1 teaches the grenade later";
}

TEST_F(HudSceneTest, DraggingTheFireStickMakesTheCharacterFire) {
  engine::Object& stick = session->joystickFire->object();
  engine::Vec2 centre = ScreenPoint(stick);
  // A drag of 200 pixels straight right, which corresponds to the angle 0 expected below.
  int bullets = Hold(centre, centre + engine::Vec2{200, 0}, 40);
  EXPECT_GT(bullets, 0);
  EXPECT_EQ(session->playerController->angle, 0) << "aimed where the stick points";
}

TEST_F(HudSceneTest, TheMoveStickTheMoveButtonsAndTheKeysAllWalkTheCharacter) {
  // The free stick: a thumb lands anywhere in its area and pushes right.
  engine::Vec2 area = ScreenPoint(session->joystickMove->object());
  float x = playerX();
  Hold(area, area + engine::Vec2{120, 0}, 40);
  EXPECT_GT(playerX(), x + 0.5f) << "the move stick";

  // The D key drives the same stick.
  world().Step(30);
  // The start is read again after 30 idle ticks, so the distance walked with the stick does not
  // count for the key.
  x = playerX();
  world().input().KeyDown(engine::Key::D);
  world().Step(40);
  world().input().KeyUp(engine::Key::D);
  EXPECT_GT(playerX(), x + 0.5f) << "the D key";

  // The second scheme: three buttons; the right one walks right and shows pressed.
  hud->OnMoveScheme(true);
  // Gives the character time to stop after the key and the HUD time to change schemes before the
  // button's position is read.
  world().Step(30);
  EXPECT_FALSE(session->joystickMove->object().activeSelf());
  engine::Vec2 right = ScreenPoint(session->imgBtnRight->object());
  auto& input = world().input();
  x = playerX();
  input.TouchDown(4, right);
  world().Step(40);
  // Has to be checked before TouchUp, while the finger still holds the button.
  EXPECT_TRUE(SameFills(session->imgBtnRight->picture, session->sprBtnRightClick)) << "pressed while held";
  input.TouchUp(4, right);
  world().Step();
  EXPECT_GT(playerX(), x + 0.5f) << "the right move button";
}

}  // namespace
