#pragma once
// Moves the ad service on with real time, once per tick; it lives on the
// persistent scene so that results arrive on every screen.

#include "engine/core/Component.h"

namespace game::Corehub {

class CorehubTicker : public engine::Component {
 public:
  void Update() override;
};

}  // namespace game::Corehub
