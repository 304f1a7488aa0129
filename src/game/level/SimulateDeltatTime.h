#pragma once
// Keeps a particle effect moving on real time: each frame it advances the
// effect by whatever real time the effect's own (game-time) step missed, so
// the effect animates at full speed in slow motion and goes on while the time
// scale is 0 (a heal glow under the pause dialog).

#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class SimulateDeltatTime : public engine::Component {
 public:
  /// The effect; the emitter on the same object when not set.
  engine::ParticleEmitter* particle = nullptr;

  void Awake() override;
  void Update() override;
};

}  // namespace game
