// The level camera's own code: aspect ratios, the view metrics and edge
// objects, the shake requests, the field-of-view zooms and the boss intro run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera/CameraCinematics.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/CameraShake.h"
#include "engine/render/Camera.h"
#include "game/stage/AspectRatio.h"
#include "game/stage/CameraManager.h"
#include "game/stage/CameraZoom.h"
#include "game/stage/MoveCamera.h"
#include "game/stage/SetPositionObjectFollowSizeCamera.h"
#include "game/progress/GameContext.h"
#include "harness/TestWorld.h"

namespace {

using game::GameContext;

// Checks the camera components one at a time on a bare camera, then together in the boss intro
// run. Components are added to one camera object, the world is stepped at 60 frames a second, and
// positions, flags or log lines are read back. Much of the state is static in GameContext, so the
// fixture resets it around each test. Timed events are read shortly before and shortly after they
// are due.
TEST(AspectRatio, FindsTheSmallestWholePair) {
  struct Case {
    int width, height;
    float w, n;
  };
  // Both sides are divided by their greatest common divisor: 2340 and 1080 share 180, giving 13:6,
  // and 2560 and 1080 share 40, giving 64:27. 1000 and 7 share nothing and stay as they are. A
  // zero or negative side gives 1:1.
  const Case cases[] = {
      {1920, 1080, 16, 9}, {1280, 720, 16, 9},   {2340, 1080, 13, 6}, {2400, 1080, 20, 9}, {1600, 1200, 4, 3},
      {1080, 1080, 1, 1},  {2560, 1080, 64, 27}, {1000, 7, 1000, 7},  {0, 1080, 1, 1},     {1920, -5, 1, 1},
  };
  for (const auto& c : cases) {
    engine::Vec2 r = game::AspectRatio::GetAspectRatio(c.width, c.height);
    EXPECT_FLOAT_EQ(r.x, c.w) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(r.y, c.n) << c.width << "x" << c.height;
  }
}

// A 1920 by 1080 screen and a half height of 5 make the half width 5 * 16 / 9 = 8.888889, the
// number the edge checks build on.
struct LevelCameraFixture : ::testing::Test {
  testing_support::TestWorld world;
  engine::Object* cameraObject = nullptr;
  engine::Camera* camera = nullptr;

  void SetUp() override {
    GameContext::SetInitialValues();
    // Set before the tests add their components, since the edge component publishes the screen's
    // ratio as soon as it is added, ahead of the first step.
    world.runtime().device().SetScreenSize(1920, 1080);
    cameraObject = &world.scene().CreateObject("Main Camera");
    camera = &cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
  }
  // Clears flags such as playerDie, which are static and would otherwise reach the next test.
  void TearDown() override { GameContext::SetInitialValues(); }
};

TEST_F(LevelCameraFixture, ViewMetricsArePublishedAndEdgeObjectsStandAtTheEdges) {
  cameraObject->transform().SetPosition({2, 0});
  auto& right = world.scene().CreateObject("Right Edge");
  right.transform().SetPosition({0, 3});
  auto& left = world.scene().CreateObject("Left Edge");
  auto& edges = cameraObject->AddComponent<game::SetPositionObjectFollowSizeCamera>();
  edges.arrObjectRight = {right.ref()};
  // Offsets pair with objects by index. A positive one moves a right-hand object outwards, 2 +
  // 8.888889 + 1 = 11.888889, but a left-hand one inwards, 2 - 8.888889 + 0.5 = -6.388889.
  edges.arrPosXRight = {1};
  edges.arrObjectLeft = {left.ref()};
  edges.arrPosXLeft = {0.5f};
  EXPECT_EQ(game::SetPositionObjectFollowSizeCamera::current, &edges);
  EXPECT_FLOAT_EQ(GameContext::ratioCam, 16.0f / 9.0f);
  world.Step();  // Start
  EXPECT_FLOAT_EQ(GameContext::orthorgrhicValue, 5);
  EXPECT_NEAR(GameContext::sizeBoundCam, 8.888889f, 1e-5f);
  EXPECT_NEAR(right.transform().position().x, 2 + 9.888889f, 1e-4f);
  EXPECT_FLOAT_EQ(right.transform().position().y, 3);  // x only
  EXPECT_NEAR(left.transform().position().x, 2 - (8.888889f - 0.5f), 1e-4f);

  // Later placement: two seconds after asking, from where the camera is then.
  cameraObject->transform().SetPosition({10, 0});
  edges.SetDefaulPositionBoundary();
  world.StepSeconds(1.9);
  // Still the old place, although the camera already stands at x 10; the new one is 10 + 9.888889
  // = 19.888889.
  EXPECT_NEAR(right.transform().position().x, 11.888889f, 1e-4f);
  world.StepSeconds(0.2);
  EXPECT_NEAR(right.transform().position().x, 10 + 9.888889f, 1e-4f);
}

TEST_F(LevelCameraFixture, ShakeRequestsUseThePresetsOrSayWhichIsMissing) {
  auto& rig = cameraObject->AddComponent<engine::CameraRig>();
  auto& shake = cameraObject->AddComponent<engine::CameraShake>();
  auto& manager = cameraObject->AddComponent<game::CameraManager>();
  EXPECT_EQ(game::CameraManager::current, &manager);
  EXPECT_EQ(manager.mainCam, camera);
  EXPECT_EQ(manager.rig(), &rig);
  manager.Shake();
  EXPECT_TRUE(shake.isShaking());
  world.Step(60);
  manager.ShakeExplosion();
  EXPECT_TRUE(shake.isShaking());
  // Has to be asked before the presets are cut down, because the log keeps the complaints that
  // follow.
  EXPECT_FALSE(world.log().Contains("ShakePresets"));

  shake.presets.resize(1);  // no explosion preset
  manager.ShakeExplosion();
  EXPECT_TRUE(world.log().Contains("ShakePresets explosion is null"));
  shake.presets.clear();
  manager.Shake();
  // The earlier explosion message does not contain this text, so only the plain shake's own
  // complaint can satisfy the check.
  EXPECT_TRUE(world.log().Contains("ShakePresets is null"));
  cameraObject->RemoveComponent(manager);
  // The static pointer is cleared with the component, so nobody is left holding a removed manager.
  EXPECT_EQ(game::CameraManager::current, nullptr);
}

TEST_F(LevelCameraFixture, FieldOfViewZoomsEaseTowardsTheirGoals) {
  auto& manager = cameraObject->AddComponent<game::CameraManager>();
  world.Step();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
  manager.needZoom = true;
  world.Step();
  // One frame: lerp(60, 20, 5/60).
  EXPECT_NEAR(camera->fieldOfView, 60 + (20 - 60) * (5.0f / 60), 1e-3f);
  // Each frame closes a twelfth of the remaining gap, so the view nears 20 without a fixed end
  // time. After 180 frames far less than the 0.1 tolerance is left of the original 40 degrees.
  world.StepSeconds(3);
  EXPECT_NEAR(camera->fieldOfView, 20, 0.1f);
  EXPECT_LT(camera->ViewHalfHeight(), 2.0f);  // the narrow view is a real zoom-in
  // Dropped before CameraZoom joins: both components drive the same fieldOfView, and a standing
  // request for 20 would pull against the other's normal.
  manager.needZoom = false;

  auto& zoom = cameraObject->AddComponent<game::CameraZoom>();
  world.StepSeconds(3);
  EXPECT_NEAR(camera->fieldOfView, zoom.normal, 0.1f);
  zoom.isZoomed = true;
  world.Step();
  // About 56.667 after one frame. The zoom starts from an eased value near 60, not from 60
  // exactly.
  EXPECT_NEAR(camera->fieldOfView, 60 + (20 - 60) * (5.0f / 60), 0.05f);
  world.StepSeconds(3);
  EXPECT_NEAR(camera->fieldOfView, zoom.zoom, 0.1f);
}

// Adds the cast of the intro to the level camera: an anchor that runs, a figure riding on it, and
// a player, boss and ready sign that the run switches on.
struct IntroRunFixture : LevelCameraFixture {
  engine::Object* anchor = nullptr;
  engine::Object* player = nullptr;
  engine::Object* figure = nullptr;
  engine::Object* boss = nullptr;
  engine::Object* ready = nullptr;
  game::MoveCamera* run = nullptr;
  engine::CameraCinematics* cinematics = nullptr;

  void SetUp() override {
    // Must come first, as it creates the camera object the next lines add to.
    LevelCameraFixture::SetUp();
    cameraObject->AddComponent<engine::CameraRig>();
    cinematics = &cameraObject->AddComponent<engine::CameraCinematics>();
    auto& scene = world.scene();
    player = &scene.CreateObject("Player");
    boss = &scene.CreateObject("Boss");
    boss->SetActive(false);
    ready = &scene.CreateObject("Ready");
    ready->SetActive(false);
    auto& bossMark = scene.CreateObject("Boss Entry");
    bossMark.transform().SetPosition({30, 1});
    cinematics->AddCinematicTarget(*player, 1, 5, 1.5f);
    anchor = &scene.Build("Camera Anchor", nullptr, [&](engine::Object& a) {
      a.transform().SetPosition({0, 0});
      // A child of the anchor, so it travels with the run.
      figure = &scene.CreateObject("Figure Meii", &a);
      auto& m = a.AddComponent<game::MoveCamera>();
      // From x 0 at 2 units a second, the stop at 10 is reached after 5 s, and the boss shows 6
      // units before it, at x 4 after 2 s.
      m.speed = 2;
      m.xIntro = 10;
      m.xBoss = 6;
      m.playerintro = {figure->ref()};
      m.player = player->ref();
      m.boss = boss->ref();
      m.posBoss = bossMark.ref();
      m.canvasReady = ready->ref();
      m.cam = cameraObject->ref();
      run = &m;
    });
  }
};

TEST_F(IntroRunFixture, RunShowsTheBossThenHandsOverAndStopsTurned) {
  // The boss shows at x 4 (2 s in), the hand-over 2 s later, the stop at x 10 (5 s).
  world.Step();
  EXPECT_FLOAT_EQ(run->xStop, 10);
  EXPECT_FLOAT_EQ(run->xSpawBoss, 4);
  EXPECT_FALSE(player->activeSelf());
  EXPECT_TRUE(figure->activeSelf());
  world.StepSeconds(1.9);
  EXPECT_FALSE(boss->activeSelf());
  world.StepSeconds(0.2);
  EXPECT_TRUE(boss->activeSelf());
  EXPECT_EQ(boss->transform().position(), (engine::Vec2{30, 1}));
  world.StepSeconds(1.8);
  EXPECT_FALSE(player->activeSelf());
  // About 4.1 s in, with the anchor near x 8.2, so the hand-over comes while the run is still
  // moving.
  world.StepSeconds(0.2);  // 2 s after the boss showed: the hand-over
  EXPECT_TRUE(cinematics->isPlaying());
  EXPECT_TRUE(ready->activeSelf());
  EXPECT_TRUE(player->activeSelf());
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_NEAR(player->transform().position().x, anchor->transform().position().x, 0.25f);  // where the figure was
  EXPECT_TRUE(cinematics->targets().empty());
  EXPECT_GT(figure->transform().localScale().x, 0);  // not turned yet
  world.StepSeconds(1.1);  // at the stop: the figure turns
  EXPECT_NEAR(anchor->transform().position().x, 10, 0.05f);
  // The sign of the x scale is the way the figure faces.
  EXPECT_LT(figure->transform().localScale().x, 0);
  float stopped = anchor->transform().position().x;
  world.StepSeconds(1);
  EXPECT_FLOAT_EQ(anchor->transform().position().x, stopped);
  // Sent by name, this sets the stopped anchor going again at the same speed, past its stop.
  anchor->SendMessage("StartMove");
  world.StepSeconds(1);
  EXPECT_NEAR(anchor->transform().position().x, stopped + 2, 0.05f);
}

TEST_F(IntroRunFixture, TheRunHoldsWhileThePlayerIsDeadAndGoesOnAfterARevive) {
  world.StepSeconds(1);
  float x = anchor->transform().position().x;
  GameContext::playerDie = true;
  world.StepSeconds(2);
  EXPECT_FLOAT_EQ(anchor->transform().position().x, x);
  GameContext::playerDie = false;
  world.StepSeconds(1);
  // Only the second after the revive counts: 2 units, not the 6 it would be if the held time were
  // made up.
  EXPECT_NEAR(anchor->transform().position().x, x + 2, 0.05f);
}

}  // namespace
