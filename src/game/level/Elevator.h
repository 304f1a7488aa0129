#pragma once
// The elevator of the elevator level: the car rides floor after floor; at each
// stop a section of enemies comes through the opening doors, and once it is
// cleared the doors close and the car moves on.

#include <vector>

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class Elevator : public engine::Component {
 public:
  static constexpr const char* kDoorLeft = "CLOSE_LEFT_ELEVATOR";
  static constexpr const char* kDoorRight = "CLOSE_RIGHT_ELEVATOR";
  static constexpr const char* kGear = "GEAR";

  int numberFloor = 0;                ///< floors to ride
  std::vector<int> numberFloorMove;   ///< per floor: segments to pass before the car stops
  std::vector<int> stDirectionEnemy;  ///< per floor: 1 left door, 2 right door, 3 both, other none
  float timeMove = 5;
  engine::Object* boundaryLeft = nullptr;
  engine::Object* boundaryRight = nullptr;
  engine::Object* endWayCamera = nullptr;

  // state
  bool isStart = false;
  bool isMove = false;
  int floor = 0;     ///< floors reached so far
  int demFloor = 0;  ///< segments passed since the car last moved off
  bool waitingToMove = false;
  bool finished = false;

  /// Boards: the car starts 2 s later (CheckStartElevator calls it).
  void StartElevator();
  /// A shaft segment passed the car.
  void CountSegment() { ++demFloor; }
  void Update() override;

  /// Plays the door tweens of `which` (1 left, 2 right, 3 both) forwards from the start.
  void OpenDoors(int which);
  /// Plays both door tweens backwards.
  void CloseDoors();

  static const FieldTable<Elevator>& Fields();

 private:
  void SetBoundaries(bool shown);
  void MoveOn();
  engine::Routine StartMovingAfter(float seconds);
  engine::Routine NextSectionAfter(float seconds);
};

}  // namespace game
