/*
 * Scrolls a shaft segment while the elevator runs, with the segments working as a relay. One that
 * comes into view places and switches on its successor above itself, reports to the elevator when
 * it drops below the car's point, and switches itself off below the lower point.
 */
#include "game/level/MoveElevatorFloor.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/level/Elevator.h"

namespace game {

void MoveElevatorFloor::Update() {
  if (!elevator || !elevator->isMove) return;
  transform().Translate(direction * (speed * time().deltaTime()));
  float y = transform().position().y;
  // The flag limits this to one count per pass. Both height checks expect downward travel, so the
  // default sideways direction has to be replaced for them to fire.
  if (!counted && carPoint && y < carPoint->transform().position().y) {
    counted = true;
    elevator->CountSegment();
  }
  if (offPoint && y < offPoint->transform().position().y) object().SetActive(false);
}

void MoveElevatorFloor::OnBecameVisible() {
  if (successor) {
    successor->transform().SetPosition(transform().position() + engine::Vec2{0, kSegmentHeight});
    // OnEnable clears the flag only when the segment is switched on, so a successor that is still
    // active needs it cleared here.
    if (auto* next = successor->GetComponent<MoveElevatorFloor>()) next->counted = false;
    successor->SetActive(true);
  }
  if (elevator && elevator->isMove) elevator->CloseDoors();
}

const FieldTable<MoveElevatorFloor>& MoveElevatorFloor::Fields() {
  static const auto table = FieldTable<MoveElevatorFloor>()
                                .Add("speed", &MoveElevatorFloor::speed)
                                .Add("direction", &MoveElevatorFloor::direction)
                                .Add("elevator", &MoveElevatorFloor::elevator)
                                .Add("carPoint", &MoveElevatorFloor::carPoint)
                                .Add("offPoint", &MoveElevatorFloor::offPoint)
                                .Add("successor", &MoveElevatorFloor::successor);
  return table;
}

}  // namespace game
