// The camera rig: weighted follow with smoothing, numeric and trigger
// boundaries, cinematic sequences that hand the view back, shake presets and
// screen transitions with their end notices.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraBoundaries.h"
#include "engine/camera/CameraCinematics.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/CameraTriggerBoundary.h"
#include "engine/camera/ScreenTransition.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "harness/TestWorld.h"

namespace {

using engine::Vec2;

struct RigFixture : ::testing::Test {
  testing_support::TestWorld world;
  engine::Object* cameraObject = nullptr;
  engine::Camera* camera = nullptr;
  engine::CameraRig* rig = nullptr;

  void SetUp() override {
    world.runtime().device().SetScreenSize(1600, 900);  // 16:9: half width 8.89 at size 5
    cameraObject = &world.scene().CreateObject("Main Camera");
    camera = &cameraObject->AddComponent<engine::Camera>();
    rig = &cameraObject->AddComponent<engine::CameraRig>();
  }
  engine::Object& Target(const char* name, Vec2 at) {
    auto& o = world.scene().CreateObject(name);
    o.transform().SetPosition(at);
    return o;
  }
  Vec2 View() const { return cameraObject->transform().position(); }
};

void ExpectNear(Vec2 a, Vec2 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

TEST_F(RigFixture, FollowJumpsToItsFirstTargetThenGlidesAfterIt) {
  auto& player = Target("Player", {3, 1});
  rig->AddFollowTarget(player);
  world.Step();
  ExpectNear(View(), {3, 1});
  player.transform().SetPosition({8, 1});
  world.Step();
  EXPECT_GT(View().x, 3.0f);
  EXPECT_LT(View().x, 8.0f);
  world.StepSeconds(2);
  ExpectNear(View(), {8, 1});
  // Paused game: the view holds even when the target is moved.
  world.time().SetTimeScale(0);
  player.transform().SetPosition({20, 1});
  world.Step(30);
  ExpectNear(View(), {8, 1});
}

TEST_F(RigFixture, LookAheadLeadsTheWayTheTargetGoesAndCentresWhenItStops) {
  rig->lookAheadShare = 1.0f / 3.0f;
  const float lead = camera->ViewHalfWidth() / 3;  // a third of the width in from the side it comes from
  auto& player = Target("Player", {0, 1});
  rig->AddFollowTarget(player);
  world.Step();
  // Walk right, stop, walk left, stop: the view leads the way it walks.
  const struct {
    float speed;  // units a second
    float seconds;
    float viewMinusPlayer;
  } legs[] = {{4, 3, lead}, {0, 3, 0}, {-4, 4, -lead}, {0, 3, 0}};
  for (const auto& leg : legs) {
    for (int tick = 0; tick < static_cast<int>(leg.seconds * 60); ++tick) {
      player.transform().Translate({leg.speed / 60, 0});
      world.Step();
    }
    const float ahead = View().x - player.transform().position().x;
    if (leg.speed == 0)
      EXPECT_NEAR(ahead, 0, 0.05f);
    else  // on the move the follow's smoothing trails a little behind the lead
      EXPECT_GT(ahead / leg.viewMinusPlayer, 0.7f) << "speed " << leg.speed;
  }
}

TEST_F(RigFixture, WeightsAndOffsetsShapeTheFollowedPoint) {
  auto& a = Target("A", {0, 0});
  auto& b = Target("B", {8, 6});
  rig->AddFollowTarget(a, 1, 1, {0, 2});
  rig->AddFollowTarget(b, 3, 0);  // pulls on x only
  ExpectNear(*rig->FollowPoint(), {6, 2});
  rig->AddFollowTarget(b, 1, 1);  // updated in place, not added twice
  EXPECT_EQ(rig->followTargets().size(), 2u);
  ExpectNear(*rig->FollowPoint(), {4, 4});
  world.scene().Destroy(b);
  world.Step();
  ExpectNear(*rig->FollowPoint(), {0, 2});  // a destroyed target no longer counts
  rig->RemoveFollowTarget(a);
  EXPECT_FALSE(rig->FollowPoint());
}

TEST_F(RigFixture, NumericBoundariesKeepTheViewInsideAndCentreANarrowRoom) {
  auto& bounds = cameraObject->AddComponent<engine::CameraBoundaries>();
  bounds.limits = {true, true, true, true, -20, 20, 10, -5};
  auto& player = Target("Player", {-30, 0});
  rig->AddFollowTarget(player);
  world.Step();
  ExpectNear(View(), {-20 + 8.888889f, 0});  // the left edge of the view on the left limit
  player.transform().SetPosition({0, -40});
  world.StepSeconds(3);
  ExpectNear(View(), {0, 0});                               // the bottom edge on the bottom limit
  bounds.limits = {true, true, false, false, 0, 10, 0, 0};  // narrower than the view
  world.Step();
  EXPECT_NEAR(View().x, 5, 1e-3f);
}

TEST_F(RigFixture, TriggerBoundaryFencesTheRoomTheTargetEntersWithoutAJump) {
  auto& bounds = cameraObject->AddComponent<engine::CameraBoundaries>();
  auto& room = world.scene().CreateObject("Boss Room");
  room.transform().SetPosition({50, 0});
  auto& trigger = room.AddComponent<engine::CameraTriggerBoundary>();
  trigger.size = {10, 10};
  trigger.limits = {true, true, false, false, -6, 6, 0, 0};  // relative to the room, narrower than the view
  trigger.transitionDuration = 1;
  auto& player = Target("Player", {40, 0});
  rig->smoothTimeX = 0;
  rig->AddFollowTarget(player);
  world.Step();
  EXPECT_FALSE(trigger.isInside());
  player.transform().SetPosition({47, 0});  // inside the trigger, 3 left of the room's centre
  world.Step();
  EXPECT_TRUE(trigger.isInside());
  EXPECT_TRUE(bounds.isTransitioning());
  // The new fence closes in from the view's edges: no jump on the first tick.
  EXPECT_NEAR(View().x, 47, 0.05f);
  world.StepSeconds(0.5);
  EXPECT_GT(View().x, 47.1f);  // gliding to the room's centre
  EXPECT_LT(View().x, 49.9f);
  world.StepSeconds(0.6);
  EXPECT_FALSE(bounds.isTransitioning());
  EXPECT_FLOAT_EQ(bounds.limits.left, 44);
  EXPECT_NEAR(View().x, 50, 1e-3f);
  player.transform().SetPosition({70, 0});
  world.Step();
  EXPECT_NEAR(View().x, 50, 1e-3f);
}

TEST_F(RigFixture, CinematicMovesInHoldsZoomsAndHandsTheViewBack) {
  auto& cine = cameraObject->AddComponent<engine::CameraCinematics>();
  auto& player = Target("Player", {0, 0});
  auto& boss = Target("Boss", {10, 0});
  rig->smoothTimeX = rig->smoothTimeY = 0;
  rig->AddFollowTarget(player);
  cine.AddCinematicTarget(boss, 1, 5, 1.5f, engine::Ease::OutQuad);
  int started = 0, finished = 0;
  cine.onStarted.push_back([&] { ++started; });
  cine.onFinished.push_back([&] { ++finished; });
  world.Step();
  cine.Play();
  cine.RemoveCinematicTarget(boss);  // the sequence already has its copy
  world.StepSeconds(0.5);
  EXPECT_GT(View().x, 5.0f);  // eased out: more than half-way at half time
  EXPECT_LT(View().x, 10.0f);
  world.StepSeconds(0.6);
  ExpectNear(View(), {10, 0});
  EXPECT_NEAR(camera->zoom, 1.5f, 1e-4f);
  EXPECT_NEAR(camera->ViewHalfHeight(), 5 / 1.5f, 1e-4f);
  boss.transform().SetPosition({12, 1});  // held on the target while it moves
  world.StepSeconds(4.8);
  ExpectNear(View(), {12, 1});
  EXPECT_TRUE(cine.isPlaying());
  world.StepSeconds(0.6);  // the hold ended at 6 s: the view glides back
  EXPECT_TRUE(cine.isPlaying());
  EXPECT_GT(View().x, 0.5f);
  EXPECT_LT(View().x, 11.5f);
  world.StepSeconds(0.6);
  EXPECT_FALSE(cine.isPlaying());
  ExpectNear(View(), {0, 0});
  EXPECT_FLOAT_EQ(camera->zoom, 1.0f);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(finished, 1);
  player.transform().SetPosition({3, 0});
  world.Step();
  ExpectNear(View(), {3, 0});  // the follow has it again
}

TEST_F(RigFixture, CinematicSkipsADestroyedTargetAndStopHandsBackAtOnce) {
  auto& cine = cameraObject->AddComponent<engine::CameraCinematics>();
  auto& first = Target("First", {-10, 0});
  auto& second = Target("Second", {10, 0});
  cine.AddCinematicTarget(first, 0.5f, 1);
  cine.AddCinematicTarget(second, 0.5f, 1);
  cine.endDuration = 0.5f;
  world.Step();
  cine.Play();
  world.scene().Destroy(first);
  world.StepSeconds(0.6);
  ExpectNear(View(), {10, 0});
  int finished = 0;
  cine.onFinished.push_back([&] { ++finished; });
  cine.Stop();
  EXPECT_EQ(finished, 1);
  world.Step();
  EXPECT_FALSE(cine.isPlaying());
}

TEST_F(RigFixture, ShakePresetsMoveTheViewNotTheCameraAndFadeOut) {
  auto& shake = cameraObject->AddComponent<engine::CameraShake>();
  world.Step();
  EXPECT_FALSE(rig->Shake(7));
  auto largest = [&](int preset) {
    EXPECT_TRUE(rig->Shake(preset));
    float most = 0;
    for (int i = 0; i < 60; ++i) {
      world.Step();
      ExpectNear(View(), {0, 0});
      most = std::max(most, camera->shakeOffset.Length());
      EXPECT_LE(std::fabs(camera->shakeOffset.x), shake.presets[preset].strength.x + 1e-4f);
    }
    EXPECT_FALSE(shake.isShaking());
    EXPECT_EQ(camera->shakeOffset, Vec2{});
    return most;
  };
  float shot = largest(0), explosion = largest(1);
  EXPECT_GT(shot, 0.0f);
  EXPECT_GT(explosion, 3 * shot);
  shake.presets.clear();
  EXPECT_FALSE(rig->Shake(0));
}

TEST_F(RigFixture, TransitionsCoverAndRevealOnRealTimeAndSayWhenTheyEnd) {
  auto& transition = cameraObject->AddComponent<engine::ScreenTransition>();
  transition.exitDuration = 0.5f;
  transition.entryDuration = 0.5f;
  std::vector<std::string> journal;
  transition.onExitEnded.push_back([&] { journal.push_back("exit listener"); });
  world.time().SetTimeScale(0);  // a frozen game still gets its transition
  transition.PlayExit([&] { journal.push_back("exit done"); });
  world.StepSeconds(0.25);
  EXPECT_GT(transition.coverage(), 0.2f);
  EXPECT_LT(transition.coverage(), 0.8f);
  EXPECT_TRUE(journal.empty());
  world.StepSeconds(0.3);
  EXPECT_EQ(journal, (std::vector<std::string>{"exit done", "exit listener"}));
  EXPECT_FLOAT_EQ(transition.coverage(), 1.0f);
  world.StepSeconds(1);  // stays covered
  EXPECT_FLOAT_EQ(transition.coverage(), 1.0f);
  transition.PlayEntry([&] { journal.push_back("entry done"); });
  world.StepSeconds(0.6);
  EXPECT_EQ(journal.back(), "entry done");
  EXPECT_FLOAT_EQ(transition.coverage(), 0.0f);
  engine::DrawList list;
  transition.Draw(list);
  EXPECT_TRUE(list.commands().empty());
}

TEST_F(RigFixture, CircleWipeCoversTheEdgesFirstAndDrawsOverTheScreen) {
  engine::RendererSettings settings;
  settings.assetTree = SALVO_ASSET_TREE;
  settings.width = 320;
  settings.height = 180;
  std::string error;
  auto& renderer = world.runtime().SetService(engine::Renderer::Create(settings, error));
  world.runtime().device().SetScreenSize(320, 180);
  camera->background = engine::Color{1, 1, 1, 1};
  auto& transition = cameraObject->AddComponent<engine::ScreenTransition>();
  transition.color = engine::Color{0, 0, 0, 1};
  transition.exitDuration = 1;
  transition.exitEase = engine::Ease::Linear;
  transition.PlayExit();
  world.StepSeconds(0.5);
  renderer.RenderFrame(world.runtime());
  engine::Image half = renderer.Capture();
  EXPECT_GT(half.ColorAt(160, 90).r, 0.9f);  // the middle still shows the scene
  EXPECT_LT(half.ColorAt(2, 2).r, 0.1f);     // the corners are covered
  world.StepSeconds(0.6);
  renderer.RenderFrame(world.runtime());
  EXPECT_LT(renderer.Capture().ColorAt(160, 90).r, 0.1f);
}

}  // namespace
