#pragma once
// A marker that starts extra spawners inside a section.

#include <vector>

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class SpawEnemy;

class SubWay : public engine::Component {
 public:
  std::vector<SpawEnemy*> arrEnemys;
  static const FieldTable<SubWay>& Fields() {
    static const auto table = FieldTable<SubWay>().Add("arrEnemys", &SubWay::arrEnemys);
    return table;
  }
};

}  // namespace game
