#pragma once
// A marker that turns the Go arrow when the player reaches it.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"
#include "game/level/StateControl.h"

namespace game {

class DirectionWay : public engine::Component {
 public:
  using Direction = StateControl::Way::Direction;
  Direction wayDirection = Direction::Right;
  static const FieldTable<DirectionWay>& Fields() {
    static const auto table = FieldTable<DirectionWay>().Add("wayDirection", &DirectionWay::wayDirection);
    return table;
  }
};

}  // namespace game
