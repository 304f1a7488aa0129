#pragma once
// The physics layers of the game and which of them meet. Terrain that blocks
// is on Ground; jump-through platforms on OneWay; the player's body and hurt
// box on Player; enemy hurt boxes on Enemy; shots on PlayerBullet and
// EnemyBullet; level markers, pits, the exit and other pure triggers on
// Marker; things to pick up on Pickup. `layerWall` fields of the Parts mean
// Ground (and OneWay where a probe must also see platforms).

#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Runtime;
}

namespace game {

class GameLayers {
 public:
  static constexpr int Default = 0;
  static constexpr int Ground = 8;
  static constexpr int OneWay = 9;
  static constexpr int Player = 10;
  static constexpr int Enemy = 11;
  static constexpr int PlayerBullet = 12;
  static constexpr int EnemyBullet = 13;
  static constexpr int Marker = 14;
  static constexpr int Pickup = 15;

  /// Blocking terrain of every kind.
  static constexpr engine::LayerMask kTerrain = engine::LayerBit(Ground) | engine::LayerBit(OneWay);

  /// Names the layers and sets the collision matrix of `runtime` (once at launch; idempotent).
  static void Apply(engine::Runtime& runtime);
};

}  // namespace game
