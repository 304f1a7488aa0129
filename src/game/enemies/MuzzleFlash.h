#pragma once
// A muzzle flash that shows for a moment each time it is shown: it hides
// itself `seconds` after being enabled, so showing it again restarts it.

#include "engine/core/Component.h"

namespace game {

class MuzzleFlash : public engine::Component {
 public:
  float seconds = 0.08f;

  MuzzleFlash();
  void OnEnable() override;
};

}  // namespace game
