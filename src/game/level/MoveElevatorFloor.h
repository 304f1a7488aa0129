#pragma once
// A shaft segment of the elevator level: it scrolls past while the car moves,
// counts itself once it passes the car and places the next segment above.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class Elevator;

class MoveElevatorFloor : public engine::Component {
 public:
  float speed = 2;
  engine::Vec2 direction{1, 0};
  Elevator* elevator = nullptr;
  engine::Object* carPoint = nullptr;   ///< the car's reference point: passing below it counts a segment
  engine::Object* offPoint = nullptr;   ///< below it the segment switches itself off
  engine::Object* successor = nullptr;  ///< the next segment, placed 10.6 units above when this one shows
  bool counted = false;

  static constexpr float kSegmentHeight = 10.6f;

  void OnEnable() override { counted = false; }
  void Update() override;
  void OnBecameVisible() override;
  static const FieldTable<MoveElevatorFloor>& Fields();
};

}  // namespace game
