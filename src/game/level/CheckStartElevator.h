#pragma once
// The elevator's boarding trigger: when it comes into view the doors close;
// the first time the player's body enters, the ride begins.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class Elevator;

class CheckStartElevator : public engine::Component {
 public:
  Elevator* elevator = nullptr;
  bool boarded = false;
  void OnBecameVisible() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  /// The player's body came in (the trigger's reaction, also for tests).
  void Board();
  static const FieldTable<CheckStartElevator>& Fields();
};

}  // namespace game
