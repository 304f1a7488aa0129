#pragma once
// Meii: her skill fires an energy shot from a special gun in slow motion. The
// shot bursts after a short flight (or on contact) into a field that hurts
// every enemy inside it once a second for the skill's duration.

#include "engine/core/Routine.h"
#include "game/player/Player.h"

namespace engine {
class Object;
}

namespace game {

class PlayerMeii : public Player {
 public:
  /// Game seconds of slow motion before the shot leaves the gun.
  static constexpr float kChargeSeconds = 0.1f;
  /// Time scale while the shot charges.
  static constexpr float kChargeTimeScale = 0.5f;
  /// Game seconds the skill gun stays in hand after the shot.
  static constexpr float kHoldSeconds = 0.05f;

  /// The charge effect shown while the skill fires.
  engine::Object* effectHoldSkill2 = nullptr;
  engine::Object* effectSkill2 = nullptr;  ///< kept for the templates; not used
  engine::Object* posBullet = nullptr;     ///< kept for the templates; not used

  void OnDisable() override;

  /// The skill: aims, shows the skill gun and fires the energy shot.
  void ActiveSkill2();
  /// Blocks the player, shows the charge and starts the slow motion.
  void SpawBulletSkill2();

 private:
  engine::Routine DelaySpawBullet();
  engine::Routine DelayChangeGun();
  void ShootSkillBullet();
  void EndSkill();
  bool charging_ = false;  ///< the slow motion of the charge is on
};

}  // namespace game
