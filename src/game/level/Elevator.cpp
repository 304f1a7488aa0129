/*
 * Steps an elevator ride through its floors with a few flags. StartElevator leads to MoveOn after
 * a delay; while the car moves, CountSegment raises demFloor until Update finds enough for this
 * floor, opens the doors and schedules the next section. StateControl's isEndFloor then reports
 * the stop as cleared, and Update either closes the doors for another ride or ends it. The door
 * and gear tweens are reached by name and registered by ElevatorCar.
 */
#include "game/level/Elevator.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/level/CheckPoint.h"
#include "game/level/StateControl.h"

namespace game {

void Elevator::StartElevator() {
  if (isStart) return;
  isStart = true;
  StartRoutine("StartMoving", StartMovingAfter(2.0f));
}

engine::Routine Elevator::StartMovingAfter(float seconds) {
  co_await engine::WaitSeconds(seconds);
  MoveOn();
}

// Clears isEndFloor along with the segment count, or the flag of the last stop would make the next
// one look cleared on arrival.
void Elevator::MoveOn() {
  isMove = true;
  waitingToMove = false;
  demFloor = 0;
  if (StateControl::current) StateControl::current->isEndFloor = false;
  scene().tweens().Restart(kGear);
}

engine::Routine Elevator::NextSectionAfter(float seconds) {
  co_await engine::WaitSeconds(seconds);
  if (StateControl::current) StateControl::current->isEndFloor = false;
  if (CheckPoint::current) CheckPoint::current->ActiveWay();
}

void Elevator::Update() {
  if (!isStart || finished) return;
  bool floorsLeft = floor < numberFloor;
  if (isMove) {
    std::size_t i = static_cast<std::size_t>(floor);
    // With numberFloorMove {3, 5} the first ride stops at 3 segments and the second at 5. A floor
    // without an entry needs 0, so the car stops at the next update.
    int needed = i < numberFloorMove.size() ? numberFloorMove[i] : 0;
    if (floorsLeft && demFloor >= needed) {
      // Arrived: the car stops and the section of this floor comes in.
      scene().tweens().Pause(kGear);
      isMove = false;
      int door = i < stDirectionEnemy.size() ? stDirectionEnemy[i] : 0;
      floor += 1;
      OpenDoors(door);
      // floor has already been raised, so the section comes 1 s after the first stop, 2 s after
      // the second and so on.
      StartRoutine("NextSection", NextSectionAfter(static_cast<float>(floor)));
    }
    return;
  }
  bool cleared = StateControl::current && StateControl::current->isEndFloor;
  if (!cleared || waitingToMove) return;
  if (floor < numberFloor) {
    // isEndFloor stays true until MoveOn clears it timeMove seconds later; without this flag each
    // update in between would start the routine again.
    waitingToMove = true;  // once per stop
    CloseDoors();
    StartRoutine("StartMoving", StartMovingAfter(timeMove));
  } else {
    finished = true;
    // ElevatorCar watches the left boundary, and its going inactive makes the car open both doors
    // and release the camera.
    SetBoundaries(false);
    if (endWayCamera) endWayCamera->SetActive(true);
  }
}

void Elevator::OpenDoors(int which) {
  auto& tweens = scene().tweens();
  if (which == 1 || which == 3) {
    // CloseDoors played these tweens backwards, so the direction is set again along with the
    // rewind.
    tweens.Restart(kDoorLeft);
    tweens.PlayForward(kDoorLeft);
  }
  if (which == 2 || which == 3) {
    tweens.Restart(kDoorRight);
    tweens.PlayForward(kDoorRight);
  }
}

void Elevator::CloseDoors() {
  scene().tweens().PlayBackwards(kDoorLeft);
  scene().tweens().PlayBackwards(kDoorRight);
}

void Elevator::SetBoundaries(bool shown) {
  if (boundaryLeft) boundaryLeft->SetActive(shown);
  if (boundaryRight) boundaryRight->SetActive(shown);
}

const FieldTable<Elevator>& Elevator::Fields() {
  static const auto table = FieldTable<Elevator>()
                                .Add("numberFloor", &Elevator::numberFloor)
                                .Add("numberFloorMove", &Elevator::numberFloorMove)
                                .Add("stDirectionEnemy", &Elevator::stDirectionEnemy)
                                .Add("timeMove", &Elevator::timeMove)
                                .Add("boundaryLeft", &Elevator::boundaryLeft)
                                .Add("boundaryRight", &Elevator::boundaryRight)
                                .Add("endWayCamera", &Elevator::endWayCamera);
  return table;
}

}  // namespace game
