#pragma once
// The feral girl's wake-up volume: when the player's hurt box enters it,
// `feral` is sent "TakePlayer" (true).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class CheckPlayerFeral : public engine::Component {
 public:
  engine::ObjectRef feral;

  void OnTriggerEnter2D(engine::Collider& other) override;
};

}  // namespace game
