#pragma once
// Moves its object back and forth between two markers at a steady speed,
// turning round on arriving exactly at each.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class MoveToPos : public engine::Component {
 public:
  engine::Object* posLeft = nullptr;
  engine::Object* posRight = nullptr;
  bool isMoveLeft = false;
  float speed = 1;  ///< units per second
  bool isEnable = true;

  void Update() override;

  static const FieldTable<MoveToPos>& Fields();
};

}  // namespace game
