// The elevator car: its shutters follow the door tweens the elevator plays,
// the camera is held on the car while its doorways are walled up, and the
// level's limits and open doorways come back when the ride is over.
#include <gtest/gtest.h>

#include "engine/camera/CameraBoundaries.h"
#include "engine/camera/CameraRig.h"
#include "engine/render/Camera.h"
#include "game/level/Elevator.h"
#include "game/level/ElevatorCar.h"
#include "game/stage/CameraManager.h"
#include "harness/TestWorld.h"

namespace {

TEST(ElevatorCarTest, HoldsTheCameraWhileWalledUpAndOpensBothWaysWhenTheRideEnds) {
  testing_support::TestWorld world;
  auto& s = world.scene();
  engine::Object& camera = s.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<engine::CameraRig>();  // it moves the limits on their way
  auto& bounds = camera.AddComponent<engine::CameraBoundaries>();
  bounds.limits.useLeft = bounds.limits.useRight = true;
  bounds.limits.left = 0;
  bounds.limits.right = 200;
  camera.AddComponent<game::CameraManager>();
  auto& elevator = s.CreateObject("elevator").AddComponent<game::Elevator>();
  elevator.boundaryLeft = &s.CreateObject("doorway left");
  elevator.boundaryRight = &s.CreateObject("doorway right");
  elevator.boundaryLeft->SetActive(false);
  elevator.boundaryRight->SetActive(false);
  engine::Object& carObject = s.CreateObject("car");
  carObject.transform().SetPosition({107, 2.6f});
  auto& car = carObject.AddComponent<game::ElevatorCar>();
  car.size = {18, 5.2f};
  car.elevator = &elevator;
  world.Step();
  EXPECT_FALSE(car.holdingCamera());

  // A door tween played forwards opens its shutter, backwards shuts it.
  s.tweens().Restart(game::Elevator::kDoorLeft);
  s.tweens().PlayForward(game::Elevator::kDoorLeft);
  world.StepSeconds(game::ElevatorCar::kDoorSeconds + 0.1);
  EXPECT_FLOAT_EQ(car.leftOpen(), 1.0f);
  EXPECT_FLOAT_EQ(car.rightOpen(), 0.0f);
  s.tweens().PlayBackwards(game::Elevator::kDoorLeft);
  world.StepSeconds(game::ElevatorCar::kDoorSeconds + 0.1);
  EXPECT_FLOAT_EQ(car.leftOpen(), 0.0f);

  // Walled up: the camera's limits close on the car's posts.
  elevator.boundaryLeft->SetActive(true);
  elevator.boundaryRight->SetActive(true);
  world.StepSeconds(1.0);
  EXPECT_TRUE(car.holdingCamera());
  EXPECT_NEAR(bounds.limits.left, 107 - 9 - 0.5f, 1e-3);
  EXPECT_NEAR(bounds.limits.right, 107 + 9 + 0.5f, 1e-3);

  // The ride is over: the level's limits come back and both shutters open.
  elevator.boundaryLeft->SetActive(false);
  elevator.boundaryRight->SetActive(false);
  world.StepSeconds(1.0);
  EXPECT_FALSE(car.holdingCamera());
  EXPECT_NEAR(bounds.limits.left, 0, 1e-3);
  EXPECT_NEAR(bounds.limits.right, 200, 1e-3);
  EXPECT_FLOAT_EQ(car.leftOpen(), 1.0f);
  EXPECT_FLOAT_EQ(car.rightOpen(), 1.0f);
}

}  // namespace
