#pragma once
// The timed mine: stepped on, it starts its fuse (`exp`: it blinks faster
// and swells) and lets the player go; at the animation's event "box" its
// damage box comes back as the blast, hurting a player still inside, and at
// "Explore" it explodes and is gone. Shot first, it bursts harmlessly.

#include <string>

#include "game/pickups/Traps.h"

namespace engine {
class BoxCollider;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class TrapExpTime : public Traps {
 public:
  int startHealth = 0;
  bool startexp = false;  ///< the fuse is burning
  engine::Object* healthBar = nullptr;
  engine::BoxCollider* box = nullptr;  ///< the damage box (the blast once the fuse ends)
  engine::SkeletonAnimation* _ske = nullptr;
  std::string idle = "idle", exp = "exp";  ///< animations

  TrapExpTime();
  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void TakeDamage(int d) { ShotDown(d, startHealth, healthBar); }

  static const FieldTable<TrapExpTime>& Fields() { return TrapFields<TrapExpTime>(); }

 private:
  void OnEvent(const std::string& name);
  bool blasted_ = false;  ///< the blast has hurt the player once
};

}  // namespace game
