#pragma once
// The contact mine: it blows up under the player who touches it (damage and
// "Explosion1") and is gone. The player can shoot it first: its bar shows
// the hit points left, and at 0 it bursts harmlessly ("Explosion3").

#include "game/pickups/Traps.h"

namespace game {

class TrapExp : public Traps {
 public:
  int startHealth = 0;  ///< `healthTrap` as the trap started
  bool startexp = false;
  engine::Object* healthBar = nullptr;  ///< its horizontal scale shows the hit points left

  TrapExp();
  void Start() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void TakeDamage(int d) { ShotDown(d, startHealth, healthBar); }

  static const FieldTable<TrapExp>& Fields() { return TrapFields<TrapExp>(); }
};

}  // namespace game
