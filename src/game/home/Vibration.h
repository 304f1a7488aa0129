#pragma once
// The game's vibrations: a short buzz when the player is hit, a stronger one
// at a grenade's blast and a long one when a boss dies. Each is asked of the
// device unless the player turned vibration off in the settings
// ("StateVibration" 2; anything else, a new store included, is on).

namespace engine {
class Device;
}

namespace game {

class Vibration {
 public:
  static void PlayerHit(engine::Device& device);
  static void GrenadeBlast(engine::Device& device);
  static void BossDeath(engine::Device& device);
  /// False once the player turned vibration off.
  static bool IsOn();
};

}  // namespace game
