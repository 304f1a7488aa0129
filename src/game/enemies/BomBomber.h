#pragma once
// The bomber's bomb ("BomBomber" in "BulletEnemyPool"): lobbed at creation on
// the arc of LobArc (apex 3 above the start) onto where the player stood,
// stepped with the physics; explodes on the player's hurt box (hurting it)
// and on the ground. A `bomMove` bomb does not fly the arc and explodes on
// the jump markers instead of the ground.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/enemies/LobArc.h"

namespace game {

class BomBomber : public engine::Component {
 public:
  static constexpr float kApex = 3, kGravity = 9.8f;
  /// Seconds past the landing time after which a bomb that met nothing stops.
  static constexpr float kOvertime = 10;

  int damage = 10;  ///< base damage
  bool bomMove = false;
  engine::Vec2 Target;
  bool flag = false;  ///< has been on screen
  // Held for the template authors; the arc above is what the bomb flies.
  float lobHeight = 2, lobTime = 2, xForce = 32, yForce = 170;

  /// Starts the lob from here onto `target`.
  void Launch(engine::Vec2 target);
  void FixedUpdate() override;
  void OnBecameVisible() override { flag = true; }
  void OnTriggerEnter2D(engine::Collider& other) override;
  void Explode();

  const LobArc& arc() const { return arc_; }
  bool flying() const { return flying_; }

 private:
  void Done();
  LobArc arc_;
  float t_ = 0;
  bool flying_ = false;
};

}  // namespace game
