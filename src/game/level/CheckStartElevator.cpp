/*
 * Replays the elevator's two door tweens when this object comes into view, and starts the ride
 * when a collider tagged "HealPlayer" enters its trigger. The callback only filters by tag; Board
 * does the work and lets it happen once.
 */
#include "game/level/CheckStartElevator.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/level/Elevator.h"
#include "game/level/StateControl.h"

namespace game {

void CheckStartElevator::OnBecameVisible() {
  scene().tweens().Restart(Elevator::kDoorLeft);
  scene().tweens().Restart(Elevator::kDoorRight);
}

void CheckStartElevator::OnTriggerEnter2D(engine::Collider& other) {
  if (other.object().CompareTag("HealPlayer")) Board();
}

void CheckStartElevator::Board() {
  // Without an elevator, boarded stays false, so a later contact can still start the ride once one
  // is set.
  if (boarded || !elevator) return;
  boarded = true;
  if (StateControl::current) StateControl::current->isEndFloor = false;
  elevator->StartElevator();
  elevator->CloseDoors();
  if (elevator->boundaryLeft) elevator->boundaryLeft->SetActive(true);
  if (elevator->boundaryRight) elevator->boundaryRight->SetActive(true);
}

const FieldTable<CheckStartElevator>& CheckStartElevator::Fields() {
  static const auto table = FieldTable<CheckStartElevator>().Add("elevator", &CheckStartElevator::elevator);
  return table;
}

}  // namespace game
