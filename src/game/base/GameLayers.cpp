/*
 * Gives the game's physics layers their names and switches off collisions between chosen pairs. It
 * changes only the settings belonging to the runtime passed in.
 */
#include "game/base/GameLayers.h"

#include "engine/physics/PhysicsSettings.h"

namespace game {

void GameLayers::Apply(engine::Runtime& runtime) {
  auto& s = engine::PhysicsSettings::Of(runtime);
  s.SetLayerName(Ground, "Ground");
  s.SetLayerName(OneWay, "OneWay");
  s.SetLayerName(Player, "Player");
  s.SetLayerName(Enemy, "Enemy");
  s.SetLayerName(PlayerBullet, "PlayerBullet");
  s.SetLayerName(EnemyBullet, "EnemyBullet");
  s.SetLayerName(Marker, "Marker");
  s.SetLayerName(Pickup, "Pickup");
  // Who does not meet whom; every other pair meets.
  const int kApart[][2] = {
      {PlayerBullet, Player},
      {PlayerBullet, PlayerBullet},
      {PlayerBullet, EnemyBullet},
      {PlayerBullet, Marker},
      {EnemyBullet, Enemy},
      {EnemyBullet, EnemyBullet},
      {EnemyBullet, Marker},
      {EnemyBullet, Pickup},
      {Enemy, Enemy},
      {Enemy, Marker},
      {Enemy, Pickup},
      {Marker, Marker},
      {Marker, Ground},
      {Marker, OneWay},
      {Pickup, Pickup},
  };
  // Pairs are only ever switched off here, so deleting a row does not turn its pair back on in a
  // runtime already set up. Among the named layers, Marker is left meeting just Player and Pickup.
  for (const auto& pair : kApart) s.SetLayerCollision(pair[0], pair[1], false);
}

}  // namespace game
