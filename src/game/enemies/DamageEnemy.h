#pragma once
// The contact hurt box of the data-driven enemies (a spider's body, a
// weapon): when the player's hurt box ("HealPlayer") touches it, the player
// takes the base damage scaled by difficulty at that moment, and with
// `takeKnockBack` is thrown towards the far edge of the view.

#include "engine/core/Component.h"

namespace game {

class DamageEnemy : public engine::Component {
 public:
  int _damage = 10;      ///< the damage of the last hit (the template's base until then)
  int damageStart = 10;  ///< base damage; the owning enemy may hand over its own
  bool takeKnockBack = false;

  /// How far inside the view edge a knocked-back player lands.
  static constexpr float kKnockBackInset = 1.5f;

  void Awake() override { damageStart = _damage; }
  void OnTriggerEnter2D(engine::Collider& other) override;
};

}  // namespace game
