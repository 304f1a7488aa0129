#pragma once
// An explosion effect: its emitters play when it is shown (fire, smoke,
// flash), and it returns to "ObjectPool" once all of them have burnt out
// (the end of its animation).

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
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
};

}  // namespace game
