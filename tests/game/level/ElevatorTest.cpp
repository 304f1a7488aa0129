// The elevator level: boarding, floors, sections at each stop, the end of the ride.
#include <gtest/gtest.h>

#include "game/level/CheckPoint.h"
#include "game/level/CheckStartElevator.h"
#include "game/level/Elevator.h"
#include "game/level/MoveElevatorFloor.h"
#include "game/level/StateControl.h"
#include "game/progress/GameContext.h"
#include "harness/TestWorld.h"

namespace {

// Drives the elevator by hand through boarding, two stops and the end of the ride, then checks one
// scrolling segment by itself. Segments report to the elevator through CountSegment, and at each
// stop the elevator starts a section, seen here in the StateControl's currentWay and the
// CheckPoint's countTrigger. The section's end is signalled back through isEndFloor. The elevator
// acts on these during a step, so the tests step the world before they read the outcome.
TEST(ElevatorTest, RidesFloorByFloorWithASectionAtEachStop) {
  game::GameContext::SetInitialValues();
  testing_support::TestWorld world;
  auto& s = world.scene();
  auto& state = s.CreateObject("StateControl").AddComponent<game::StateControl>();
  state.ways.resize(2);
  auto& probe = s.CreateObject("probe").AddComponent<game::CheckPoint>();
  auto& elevator = s.CreateObject("car").AddComponent<game::Elevator>();
  elevator.numberFloor = 2;
  // Segments to pass before each stop: two for the first, three for the second.
  elevator.numberFloorMove = {2, 3};
  elevator.stDirectionEnemy = {1, 3};
  elevator.timeMove = 5;
  elevator.boundaryLeft = &s.CreateObject("left");
  elevator.boundaryRight = &s.CreateObject("right");
  elevator.endWayCamera = &s.CreateObject("end camera");
  for (auto* o : {elevator.boundaryLeft, elevator.boundaryRight, elevator.endWayCamera}) o->SetActive(false);
  engine::Object& leftDoor = s.CreateObject("left door");
  // The elevator plays its doors by tween name, so this door follows it without being handed over.
  s.tweens().AddNamedMove(leftDoor, game::Elevator::kDoorLeft, {0, 0}, {0, 3}, 0.5f);
  auto& boarding = s.CreateObject("boarding").AddComponent<game::CheckStartElevator>();
  boarding.elevator = &elevator;
  world.Step();

  boarding.Board();
  boarding.Board();  // only the first entry counts
  EXPECT_TRUE(elevator.boundaryLeft->activeSelf());
  world.StepSeconds(1.9);
  EXPECT_FALSE(elevator.isMove);
  world.StepSeconds(0.2);
  ASSERT_TRUE(elevator.isMove) << "the car moves 2 s after boarding";

  // Two segments pass: the car stops at floor 1, the left door opens, and a
  // second later (the floor's number) the first section starts.
  elevator.CountSegment();
  world.Step();
  EXPECT_TRUE(elevator.isMove);
  elevator.CountSegment();
  world.Step();
  EXPECT_FALSE(elevator.isMove);
  EXPECT_EQ(elevator.floor, 1);
  // Long enough for the 0.5 s door tween, yet short of the 1 s wait before the section.
  world.StepSeconds(0.5);
  EXPECT_NEAR(leftDoor.transform().localPosition().y, 3, 1e-3) << "the left door opened";
  EXPECT_EQ(probe.countTrigger, 0);
  world.StepSeconds(0.6);
  EXPECT_EQ(probe.countTrigger, 1);
  EXPECT_EQ(state.currentWay, 1);

  // Section cleared: doors close and timeMove later the car moves on.
  state.isEndFloor = true;
  world.StepSeconds(0.6);
  EXPECT_NEAR(leftDoor.transform().localPosition().y, 0, 1e-3) << "doors close at once";
  // 4.6 s since the section was cleared, short of timeMove's 5; the next half second takes it to
  // 5.1.
  world.StepSeconds(4.0);
  EXPECT_FALSE(elevator.isMove);
  world.StepSeconds(0.5);
  ASSERT_TRUE(elevator.isMove);
  EXPECT_FALSE(state.isEndFloor);

  for (int i = 0; i < 3; ++i) elevator.CountSegment();
  world.Step();
  EXPECT_EQ(elevator.floor, 2);
  // The second stop waits 2 s, again the floor's number.
  world.StepSeconds(2.1);
  EXPECT_EQ(state.currentWay, 2);
  state.isEndFloor = true;
  // One step is enough here: after the last floor there is no timeMove wait.
  world.Step();
  EXPECT_TRUE(elevator.finished);
  EXPECT_FALSE(elevator.boundaryLeft->activeSelf());
  EXPECT_TRUE(elevator.endWayCamera->activeSelf()) << "the last floor cleared ends the ride";
}

TEST(ElevatorTest, SegmentsScrollCountOnceAndPlaceTheirSuccessor) {
  testing_support::TestWorld world;
  auto& s = world.scene();
  auto& elevator = s.CreateObject("car").AddComponent<game::Elevator>();
  // Set directly to skip boarding and its 2 s wait.
  elevator.isStart = elevator.isMove = true;
  elevator.numberFloor = 1;
  // Far more than this one segment can count, so the car does not stop during the test.
  elevator.numberFloorMove = {99};
  engine::Object& car = s.CreateObject("car point");
  car.transform().SetPosition({0, 0});
  engine::Object& off = s.CreateObject("off point");
  off.transform().SetPosition({0, -12});
  auto& segment = s.CreateObject("segment").AddComponent<game::MoveElevatorFloor>();
  segment.transform().SetPosition({0, 1});
  segment.direction = {0, -1};
  segment.elevator = &elevator;
  segment.carPoint = &car;
  segment.offPoint = &off;
  engine::Object& next = s.CreateObject("next");
  next.AddComponent<game::MoveElevatorFloor>();
  next.SetActive(false);
  segment.successor = &next;

  // Called by hand in place of a camera bringing the segment into view. It switches the successor
  // on and sets it 10.6 above this one, at y 11.6.
  segment.OnBecameVisible();
  EXPECT_TRUE(next.activeSelf());
  EXPECT_NEAR(next.transform().position().y, 1 + 10.6f, 1e-4);
  // From y 1 to about -1, across the car point at 0.
  world.StepSeconds(1.0);  // 2 units down: past the car point once
  EXPECT_EQ(elevator.demFloor, 1);
  world.StepSeconds(2.0);
  EXPECT_EQ(elevator.demFloor, 1) << "a segment counts once";
  // Seven seconds in all bring it to about y -13, below the off point at -12.
  world.StepSeconds(4.0);
  EXPECT_FALSE(segment.object().activeSelf()) << "below its off point it switches itself off";
}

}  // namespace
