#pragma once
// The spider's arena trigger: the first time it comes into view it releases
// the movement stick, starts the boss (`StartActionBoss`) and hides the Go
// arrow. It sees the view through a VisibilityBox on its object.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class CheckStartBossGeneral : public engine::Component {
 public:
  engine::Object* boss = nullptr;
  bool check = false;  ///< triggered

  void OnBecameVisible() override;

  static const FieldTable<CheckStartBossGeneral>& Fields();
};

}  // namespace game
