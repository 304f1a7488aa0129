#pragma once
// The trigger volume before the flying boss's arena: when the player's hurt
// box walks in, the movement stick is released, the level's controls are
// hidden for the boss's intro, the boss wakes up and the volume goes away.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class CheckActiveFlyBoss : public engine::Component {
 public:
  engine::Object* boss = nullptr;
  engine::Object* uiGame = nullptr;

  void OnTriggerEnter2D(engine::Collider& other) override;

  static const FieldTable<CheckActiveFlyBoss>& Fields();
};

}  // namespace game
