#pragma once
// A particle effect that plays when it comes into view and is removed
// `setTime` seconds later (back to "EffectPool", or hidden); with
// `healthBox` its contact box is switched off after `setTimehealth` seconds.

#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class DestroyEffect : public engine::Component {
 public:
  engine::ParticleEmitter* particle = nullptr;
  bool particlePool = false;
  float setTime = 1;
  bool healthBox = false;
  float setTimehealth = 0.1f;

  DestroyEffect();
  void OnBecameVisible() override;
  void DestroyObj();
  void DisableObj();
  void DestroyHealthBox();
};

}  // namespace game
