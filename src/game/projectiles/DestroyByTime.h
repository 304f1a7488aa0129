#pragma once
// Gives a pooled effect a lifetime: `time` seconds after it is shown it is
// hidden (`userSetActive`) or returned to "ObjectPool".

#include "engine/core/Component.h"

namespace game {

class DestroyByTime : public engine::Component {
 public:
  float time = 1;
  /// Hide instead of returning to the pool.
  bool userSetActive = false;
  /// The lifetime is still to be scheduled for this showing.
  bool needDestroy = true;

  DestroyByTime();
  void OnEnable() override;
  void Update() override;
  void DespawEffect();
};

}  // namespace game
