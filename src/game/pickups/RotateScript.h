#pragma once
// Turns its object about the view axis at a steady rate.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class RotateScript : public engine::Component {
 public:
  float speed = 1;  ///< degrees per second, counter-clockwise

  void Update() override;

  static const FieldTable<RotateScript>& Fields();
};

}  // namespace game
