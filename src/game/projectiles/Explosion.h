#pragma once
// An explosion effect: its layers play when it is shown (flash, fireball,
// smoke, debris, the pressure ring and the scorch on the ground), and it
// returns to "ObjectPool" once all of them have burnt out (the end of its
// animation).

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace game {
class BlastMark;
}

namespace game {

class Explosion : public engine::Component {
 public:
  void Awake() override;
  void LateUpdate() override;
  /// Returns an active explosion to its pool.
  void DespawEffect();

 private:
  std::vector<engine::ParticleEmitter*> emitters_;
  std::vector<BlastMark*> marks_;
};

}  // namespace game
